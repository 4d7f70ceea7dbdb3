/*
 * Runs the ten pull from request to return button, mostly through callbacks that each start the
 * next stage. onEnter sends the request, endRequest stores the cards, and showSouls builds a
 * hidden soul and a disabled touch area for each. endAnimeIn then swaps in the menu animation and
 * lays the souls out. From there goNext moves m_index on and kicks one soul at a time, called back
 * by the soul or by its card dialog, until the cards run out and the gems and return button
 * appear. A card's position in m_cards also gives its soul's tag, its touch area's tag and its
 * place on screen.
 */
#include "RareTenSummonEffectLayer.h"

#include <cstdio>

#include "AmfLoader.h"
#include "CCActionInstant.h"
#include "CCFlashPlayer.h"
#include "CCMovieClip.h"
#include "CCLog.h"
#include "CCTextureCache.h"
#include "CharacterDetailLayer.h"
#include "CommonFunctions.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "GemGachaCampaignInfos.h"
#include "MainScene.h"
#include "MyCharacterDictionary.h"
#include "MyGemGacha.h"
#include "PlayerInfo.h"
#include "RareTenSoulParts.h"
#include "ShowNewCardDialog.h"
#include "SoundManager.h"
#include "SummonRules.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "RareTenSummonEffectLayer";
constexpr const char* kReturnPicture = "png/button/btn_return.png";
constexpr int kCancelSound = 8;
constexpr int kTagGemsLabel = 311;
// The state arrives as a pointer to an int, so null is ruled out before it is read.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
int totalGems() {
    PlayerInfo* p = UserInfo::getHubPlayerInfo();
    return p ? p->getTotalGem() : 0;
}

}  // namespace

RareTenSummonEffectLayer* RareTenSummonEffectLayer::create(MainScene* scene) {
    auto* layer = new RareTenSummonEffectLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool RareTenSummonEffectLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    GameManager* hub = GameManager::sharedGameManager();
    const std::string& id = hub->getSelectedCampaignId();
    // With no campaign selected m_campaign stays null, and sendRequest then passes an empty id.
    if (!id.empty() && hub->getGemGachaCampaignInfos())
        m_campaign = hub->getGemGachaCampaignInfos()->getGemGachaCampaignInfoById(id);
    CCFlashPlayer* player = CCFlashPlayer::create(summon::kSoulAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", summon::kSoulAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* RareTenSummonEffectLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
RareTenSoulParts* RareTenSummonEffectLayer::getSoul(int index) {
    // Tags run on from the first soul: index 0 is tag 1 and index 10 is tag 11. Index 11 would
    // reach tag 12, a touch area, which the cast turns into null.
    return dynamic_cast<RareTenSoulParts*>(getChildByTag(kTagFirstSoul + index));
}

void RareTenSummonEffectLayer::onEnter() {
    MainLayer::onEnter();
    // A node can enter the stage more than once; the flag keeps a later entry from asking for
    // another pull.
    if (m_requested) return;
    m_requested = true;
    sendRequest();
}

void RareTenSummonEffectLayer::sendRequest() {
    AmfLoader::sharedAmfLoader()->requestRareTenGacha(this, callfuncO_selector(RareTenSummonEffectLayer::endRequest),
                                                      m_campaign ? m_campaign->getid() : std::string());
}

bool RareTenSummonEffectLayer::takeReply(ServerObject* reply) {
    auto* gacha = dynamic_cast<MyGemGacha*>(reply);
    CCDictionary* characters = gacha ? gacha->getCharacterDic() : nullptr;
    std::vector<CardData> cards;
    for (const std::string& key : summon::keysOf(characters)) {
        CardData card;
        if (!summon::readCard(characters, key, &card)) continue;
        // Every youkai the reply brings joins the box, even past the eleven the screen has places for.
        card.isNew = summon::addToBox(characters, key);
        cards.push_back(card);
    }
    // Without a single readable card nothing is stored here, and endRequest treats the reply as a
    // refusal.
    if (cards.empty()) return false;
    // Soul tags and kSoulPlaces have room for eleven; a twelfth soul would take tag 12, which
    // belongs to the first touch area.
    if (cards.size() > static_cast<std::size_t>(kDraws)) cards.resize(kDraws);
    summon::takeGemReply(gacha);
    m_cards = std::move(cards);
    return true;
}

void RareTenSummonEffectLayer::endRequest(CCObject* object) {
    auto* reply = dynamic_cast<ServerObject*>(object);
    // A null object or one of another type counts as no reply; a reply with a failing status or no
    // usable cards is a refusal.
    if (!reply) {
        showNoReply();
        return;
    }
    if (reply->getStatus() != ServerObject::kStatusCodeSuccess || !takeReply(reply)) {
        showRefusal(reply);
        return;
    }
    showSouls();
}

void RareTenSummonEffectLayer::showSouls() {
    bool rare = false;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        const CardData& card = m_cards[i];
        // One card of rarity 2 or more is enough to change the voice cue: rarities 1, 1, 2 give
        // the rare one.
        rare = rare || card.rarity >= 2;
        RareTenSoulParts* soul = RareTenSoulParts::create();
        if (!soul) continue;
        soul->setIsNew(card.isNew);
        soul->setIsBon(card.bonusCount > 0);
        // The index has to be set before the rarity, because setCardRarity uses it to draw the
        // gold change.
        soul->setIndex(static_cast<int>(i));
        soul->setCardRarity(card.rarity);
        soul->setCardID(card.imageId);
        addChild(soul, kZSoul, kTagFirstSoul + static_cast<int>(i));
        TouchSprite* area = TouchSprite::create(CCSize(kSoulTouchSize, kSoulTouchSize), this,
                                                callfuncND_selector(RareTenSummonEffectLayer::buttonChara),
                                                kTagFirstSoulTouch + static_cast<int>(i), 1.0f);
        if (area) {
            // The card's index is stored in the pointer itself, and buttonChara converts it back.
            area->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
            // A lower number is asked first, so the area gets a touch ahead of this layer.
            area->setTouchPriority(getTouchPriority() - 1);
            area->setMultiPush(true);
            // The areas stay hidden and disabled until endAcquiredStoneIn, so no detail can be
            // opened while the souls are still opening.
            area->setVisible(false);
            area->setTouchDisable();
            addChild(area, kZSoulTouch, kTagFirstSoulTouch + static_cast<int>(i));
        }
    }
    m_index = -1;
    m_state = kStateSouls;
    if (CCFlashPlayer* player = getPlayer()) {
        for (std::size_t i = 0; i < m_cards.size(); ++i) {
            char from[32];
            // Picture names count from one with two digits: index 0 replaces summon_soul_01.png
            // and index 10 summon_soul_11.png.
            std::snprintf(from, sizeof from, "summon_soul_%02d.png", static_cast<int>(i) + 1);
            player->setChangeImageData(from, summon::tenSoulPicture(m_cards[i].rarity, m_cards[i].bonusCount).c_str());
        }
        player->setSoundCallback(this, callfuncND_selector(RareTenSummonEffectLayer::onSound));
        player->setEndCallbackOnce(this, callfuncN_selector(RareTenSummonEffectLayer::endAnimeIn));
        player->setSceneForIndex(kSoulsScene);
    }
    SoundManager* sound = SoundManager::GetInstance();
    sound->PlayVoice(summon::kNaviVoice, rare ? summon::kNaviCueRare : summon::kNaviCuePlain, nullptr, nullptr, false);
    sound->PlaySE(summon::kSoulSound);
    // This area covers the screen so that a tap can cut the falling souls short and go straight to
    // the layout.
    TouchSprite* area = TouchSprite::create(CCSize(640, 1096), this, callfuncND_selector(RareTenSummonEffectLayer::button),
                                            kTagTouch, 1.0f);
    if (area) {
        area->setAnchorPoint(CCPoint(0, 0));
        area->setPosition(CCPoint(0, 0));
        area->setTouchPriority(getTouchPriority() - 1);
        addChild(area, kZTouch, kTagTouch);
    }
}

void RareTenSummonEffectLayer::onSound(CCNode*, void* number) {
    const auto value = static_cast<int>(reinterpret_cast<uintptr_t>(number));
    if (value > 0) SoundManager::GetInstance()->PlaySE(value);
}

void RareTenSummonEffectLayer::button(CCNode*, void* state) {
    if (!isTap(state) || m_state != kStateSouls) return;
    PopupLayer::playSESelect();
    endAnimeIn(nullptr);
}

void RareTenSummonEffectLayer::endAnimeIn(CCNode*) {
    // Both the animation's end and a tap lead here; whichever comes second finds the state changed
    // and does nothing, so the souls are laid out once.
    if (m_state != kStateSouls) return;
    m_state = kStateOpening;
    if (CCNode* area = getChildByTag(kTagTouch)) area->setVisible(false);
    if (auto* area = dynamic_cast<TouchSprite*>(getChildByTag(kTagTouch))) area->setTouchDisable();
    // The first animation must go before the menu is added under the same tag, or getPlayer could
    // still find the old one.
    removeChildIfAny(this, kTagPlayer);
    CCFlashPlayer* menu = CCFlashPlayer::create("y_gacha_menu");
    if (!menu) {
        CCLogError(kTag, "the acquired souls' animation could not be loaded");
        return;
    }
    addChild(menu, 0, kTagPlayer);
    // The place symbols are looked up with this scene set; the entry scene starts only after the
    // souls are positioned.
    menu->setSceneForIndex(kSceneAcquired);
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        CCNode* place = menu->getObjectFromIndex(static_cast<unsigned int>(kSoulPlaces[i]));
        RareTenSoulParts* soul = getSoul(static_cast<int>(i));
        if (!place || !soul) continue;
        const CCRect box = place->boundingBox();
        // A bounding box is in its parent's coordinates, while the souls are children of this
        // layer, so the centre is converted through world space.
        const CCPoint centre = place->getParent() ? convertToNodeSpace(place->getParent()->convertToWorldSpace(
                                                        CCPoint(box.getMidX(), box.getMidY())))
                                                  : CCPoint(box.getMidX(), box.getMidY());
        soul->setPosition(centre);
        soul->show();
        if (CCNode* area = getChildByTag(kTagFirstSoulTouch + static_cast<int>(i))) area->setPosition(centre);
    }
    menu->setEndCallbackOnce(this, callfuncN_selector(RareTenSummonEffectLayer::endAcquiredIn));
    menu->setSceneForIndex(kSceneAcquiredIn);
}

void RareTenSummonEffectLayer::endAcquiredIn(CCNode*) {
    if (CCFlashPlayer* menu = getPlayer()) menu->setSceneForIndex(kSceneAcquired);
    // After half a second the first goNext takes m_index from -1 to 0 and kicks the first soul.
    scheduleOnce(schedule_selector(RareTenSummonEffectLayer::goNextLater), kNextDelay);
}

void RareTenSummonEffectLayer::goNextLater(float) { goNext(); }

void RareTenSummonEffectLayer::kick(int index) {
    if (RareTenSoulParts* soul = getSoul(index)) soul->kick();
}

void RareTenSummonEffectLayer::goNext() {
    if (CCNode* dialog = getChildByTag(kTagDialog)) {
        // The dialog may be the caller, from its own endAnimeOut. Retain and autorelease keep it
        // alive until that call has returned.
        dialog->retain();
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
    }
    ++m_index;
    // With eleven cards the twelfth call brings m_index to 11, which ends the openings and starts
    // the gem scene.
    if (m_index < static_cast<int>(m_cards.size())) {
        kick(m_index);
        return;
    }
    setCommonParts(true, true);
    if (CCFlashPlayer* menu = getPlayer()) {
        menu->setEndCallbackOnce(this, callfuncN_selector(RareTenSummonEffectLayer::endAcquiredStoneIn));
        menu->setSceneForIndex(kSceneStoneIn);
        // The label hangs on a symbol of the menu, so it is put in again after each change to a
        // scene that shows the gems.
        putGems();
    }
}

void RareTenSummonEffectLayer::putGems() {
    CCFlashPlayer* menu = getPlayer();
    auto* clip = menu ? dynamic_cast<CCMovieClip*>(menu->getObjectFromIndex(kSymbolGems)) : nullptr;
    if (!clip) return;
    // Removing the earlier label lets a repeated call replace the number and not stack a second
    // one on it.
    if (clip->getChildByTag(kTagGemsLabel)) clip->removeChildByTag(kTagGemsLabel, true);
    FontManager::sharedFontManager()->addBMFontToFlash(clip, 0, std::to_string(totalGems()), FontManager::kBMFont24, 1,
                                                        kTagGemsLabel);
}

void RareTenSummonEffectLayer::endAcquiredStoneIn(CCNode*) {
    CCFlashPlayer* menu = getPlayer();
    if (!menu) return;
    menu->setSceneForIndex(kSceneStoneShown);
    putGems();
    for (int i = 0; i < static_cast<int>(m_cards.size()); ++i)
        if (auto* area = dynamic_cast<TouchSprite*>(getChildByTag(kTagFirstSoulTouch + i))) {
            area->setVisible(true);
            area->setTouchEnable();
        }
    // From here on the pointer is set, which also lets the back key and leaveAfterRefusal leave
    // the screen.
    m_returnButton = FlashManager::sharedFlashManager()->addTouchSpriteToFlashSprite(
        menu, kSymbolReturn, kReturnPicture, this, callfuncND_selector(RareTenSummonEffectLayer::onReturnButton), -1,
        getTouchPriority() - 1, 1.05f);
}

void RareTenSummonEffectLayer::onReturnButton(CCNode*, void* state) {
    if (!isTap(state) || getChildByTag(kTagDetail)) return;
    leave();
}

void RareTenSummonEffectLayer::leave() {
    SoundManager::GetInstance()->PlaySE(kCancelSound);
    setCommonParts(true, true);
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(nextScreen());
}

int RareTenSummonEffectLayer::nextScreen() const {
    PlayerInfo* player = UserInfo::getHubPlayerInfo();
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    // A missing box or player counts as zero cards or zero places.
    return summon::screenAfterPull(true, m_campaign.get(), totalGems(), box ? box->getTotalCardCount() : 0,
                                   player ? player->getMaxCharacter() : 0);
}

void RareTenSummonEffectLayer::animeOut() {
    // Clearing the pointer stops the back key from leaving a second time while the screen goes
    // out.
    m_returnButton = nullptr;
    // Before the opening state the player still holds the first animation, to which the menu's
    // scene numbers do not apply.
    if (CCFlashPlayer* menu = getPlayer(); menu && m_state == kStateOpening) {
        menu->setSceneForIndex(kSceneOut);
        putGems();
    }
}

void RareTenSummonEffectLayer::buttonChara(CCNode* node, void* state) {
    if (!isTap(state) || getChildByTag(kTagDetail) || !node) return;
    const auto i = static_cast<std::size_t>(reinterpret_cast<intptr_t>(node->getUserData()));
    // A negative index would become a huge unsigned value, so this one comparison covers both ends
    // of the range.
    if (i >= m_cards.size()) return;
    CharacterDetailLayer* detail = CharacterDetailLayer::create();
    if (!detail) return;
    detail->setCardNo(m_cards[i].cardNo);
    detail->setNewChecIsBookList(true);
    detail->initTouchPriority(getTouchPriority() - PopupLayer::kPriorityStep);
    addChild(detail, kZDetail, kTagDetail);
    detail->animeIn();
    setCommonParts(true, true);
}

void RareTenSummonEffectLayer::closeFinishCallback(CCNode* node) {
    // Only a direct child is removed, and it is kept alive until the autorelease pool drains
    // because it may be the one calling.
    if (node && node->getParent() == this) {
        node->retain();
        node->autorelease();
        node->removeFromParentAndCleanup(true);
    }
}

void RareTenSummonEffectLayer::openCharacterDialog() {
    // The card is that of the soul being opened; before the first goNext or after the last soul
    // there is none.
    if (m_index < 0 || m_index >= static_cast<int>(m_cards.size())) return;
    const CardData& card = m_cards[static_cast<std::size_t>(m_index)];
    ShowNewCardDialog* dialog = ShowNewCardDialog::create(kDialogPriority);
    if (!dialog) {
        // No dialog means nothing will report a closing, so the pull has to move on from here.
        goNext();
        return;
    }
    dialog->setCardID(card.imageId);
    dialog->setCardRarity(card.rarity);
    dialog->setCardAttribute(card.attribute);
    dialog->setCardName(card.name);
    dialog->setCardRuby(card.reading);
    dialog->setIsNew(card.isNew);
    removeChildIfAny(this, kTagDialog);
    addChild(dialog, kZDialog, kTagDialog);
    // The dialog must already be a child: if its animation cannot be made, animeIn ends at once
    // and looks for this layer through getParent.
    dialog->animeIn();
}

void RareTenSummonEffectLayer::onClickKeyBackCallBack() {
    // Null until the gem scene, so the back key does nothing during the pull; an open detail
    // blocks it as it does the return button.
    if (!m_returnButton || getChildByTag(kTagDetail)) return;
    leave();
}

// --- failures ------------------------------------------------------------------------------------------------

void RareTenSummonEffectLayer::leaveAfterRefusal() {
    // Before the souls the screen has no way back of its own: the header and footer lead on.
    if (m_returnButton) leave();
}

