/*
 * Runs one gem pull from request to exit as a chain of states, moved on by the server's reply, by
 * animation end callbacks and by taps. onEnter sends the request, endRequest stores the youkai in
 * m_card and starts the soul, and the card then plays its in, shown and out scenes. m_state guards
 * these steps, so a late or repeated callback does nothing. After the out scene a new youkai, or
 * the lesson, opens the detail; closing it, or having nothing to show, leads to the next screen.
 */
#include "RareOneSummonEffectLayer.h"

#include "AmfLoader.h"
#include "CCActionInstant.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCTextureCache.h"
#include "CCTransitionFade.h"
#include "CharacterDetailLayer.h"
#include "CommonFunctions.h"
#include "DialogLayer.h"
#include "GameManager.h"
#include "GemGachaCampaignInfos.h"
#include "MainScene.h"
#include "MyCharacterDictionary.h"
#include "MyGemGacha.h"
#include "PlayerInfo.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "SummonRules.h"
#include "TouchSprite.h"
#include "TutorialPopup.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "RareOneSummonEffectLayer";
constexpr float kLessonFadeSeconds = 1.0f;
// The state arrives as an untyped pointer to an int; null counts as no tap.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }

}  // namespace

RareOneSummonEffectLayer* RareOneSummonEffectLayer::create(MainScene* scene) {
    auto* layer = new RareOneSummonEffectLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool RareOneSummonEffectLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    // The effects are large: what the screens before left behind goes first.
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    GameManager* hub = GameManager::sharedGameManager();
    const std::string& id = hub->getSelectedCampaignId();
    // Without a selected id the campaign stays null, and sendRequest then sends an empty id.
    if (!id.empty() && hub->getGemGachaCampaignInfos())
        m_campaign = hub->getGemGachaCampaignInfos()->getGemGachaCampaignInfoById(id);
    // Loaded before onEnter can send the request: when the soul is missing, create returns null
    // and no pull is asked for.
    CCFlashPlayer* player = CCFlashPlayer::create(summon::kSoulAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", summon::kSoulAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

// The soul and the card use the same tag in turn, so this returns whichever of them is on the
// stage, or null between the two.
CCFlashPlayer* RareOneSummonEffectLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

bool RareOneSummonEffectLayer::inLesson() const {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    return settings && settings->getTutorialStep() == kLessonStep;
}

void RareOneSummonEffectLayer::onEnter() {
    MainLayer::onEnter();
    // A node can enter the stage more than once; the flag keeps a second entry from asking for a
    // second pull.
    if (m_requested) return;
    m_requested = true;
    sendRequest();
}

void RareOneSummonEffectLayer::sendRequest() {
    AmfLoader* loader = AmfLoader::sharedAmfLoader();
    // The lesson has a request of its own that carries no campaign. Both requests answer through
    // endRequest.
    if (inLesson()) {
        loader->requestTutorialRareOneGacha(this, callfuncO_selector(RareOneSummonEffectLayer::endRequest));
        return;
    }
    loader->requestRareOneGacha(this, callfuncO_selector(RareOneSummonEffectLayer::endRequest),
                                m_campaign ? m_campaign->getid() : std::string());
}

// Uses the first key of the reply's characters. A reply of another type, or one without a readable
// card, returns false before takeGemReply and addToBox run, so endRequest can refuse it with
// neither of them done.
bool RareOneSummonEffectLayer::takeReply(ServerObject* reply) {
    auto* gacha = dynamic_cast<MyGemGacha*>(reply);
    CCDictionary* characters = gacha ? gacha->getCharacterDic() : nullptr;
    const std::vector<std::string> keys = summon::keysOf(characters);
    if (keys.empty() || !summon::readCard(characters, keys.front(), &m_card)) return false;
    summon::takeGemReply(gacha);
    // Kept for endEnterExit, which opens the detail for a new youkai.
    m_card.isNew = summon::addToBox(characters, keys.front());
    return true;
}

std::string RareOneSummonEffectLayer::soulPicture() const {
    return summon::singleSoulPicture(m_card.rarity, m_card.bonusCount);
}

// Three ways out: an object that is no ServerObject counts as no reply, a bad status or a reply
// without a youkai as a refusal, and the rest starts the soul. takeReply runs only after the
// status has passed.
void RareOneSummonEffectLayer::endRequest(CCObject* object) {
    auto* reply = dynamic_cast<ServerObject*>(object);
    if (!reply) {
        showNoReply();
        return;
    }
    if (reply->getStatus() != ServerObject::kStatusCodeSuccess || !takeReply(reply)) {
        showRefusal(reply);
        return;
    }
    showSoul();
}

void RareOneSummonEffectLayer::showSoul() {
    m_state = kStateSoul;
    CCFlashPlayer* player = getPlayer();
    if (player) {
        player->setChangeImageData(summon::kSoulPicture, soulPicture().c_str());
        // Set before the scene starts, so that the soul's end is not missed.
        player->setEndCallbackOnce(this, callfuncN_selector(RareOneSummonEffectLayer::endAnimeIn));
        player->setSceneForIndex(kSoulScene);
    }
    SoundManager* sound = SoundManager::GetInstance();
    // Rarity 1 gets the plain cue, 2 and above the rare one.
    sound->PlayVoice(summon::kNaviVoice, m_card.rarity > 1 ? summon::kNaviCueRare : summon::kNaviCuePlain, nullptr,
                     nullptr, false);
    sound->PlaySE(summon::kSoulSound);
    TouchSprite* area = TouchSprite::create(CCSize(640, 1096), this,
                                            callfuncND_selector(RareOneSummonEffectLayer::button), kTagTouch, 1.0f);
    if (area) {
        area->setAnchorPoint(CCPoint(0, 0));
        area->setPosition(CCPoint(0, 0));
        // Lower values are asked first in cocos2d-x, so the area gets the touch ahead of the layer
        // itself.
        area->setTouchPriority(getTouchPriority() - 1);
        // One area takes the tap that cuts the soul short and the one that lets the card go.
        area->setMultiPush(true);
        addChild(area, 1, kTagTouch);
    }
}

void RareOneSummonEffectLayer::button(CCNode*, void* state) {
    // Taps while the card is coming in or leaving match neither state below and are dropped.
    if (!isTap(state)) return;
    if (m_state == kStateSoul) {
        PopupLayer::playSESelect();
        endAnimeIn(nullptr);
    } else if (m_state == kStateShown) {
        PopupLayer::playSESelect();
        enterExit();
    }
}

void RareOneSummonEffectLayer::endAnimeIn(CCNode*) {
    // A touch and the soul's own end both lead here; the card comes in once.
    if (m_state != kStateSoul) return;
    // Moved on before the soul is removed, so a late end callback from it stops at the check
    // above.
    m_state = kStateEntering;
    removeChildIfAny(this, kTagPlayer);
    CCFlashPlayer* card = summon::createCardPlayer(m_card);
    // The youkai is already in the records by now, so a card that can't be shown costs only its
    // display and the flow goes on.
    if (!card) {
        gotoSummonLayer();
        return;
    }
    addChild(card, 0, kTagPlayer);
    summon::playCardScene(card, m_card, summon::kCardIn, this, callfuncN_selector(RareOneSummonEffectLayer::endGoconEnter));
    summon::playCardVoice(m_card);
}

void RareOneSummonEffectLayer::endGoconEnter(CCNode*) {
    // Only the in scene's end may make the card touchable; kStateShown is what lets button start
    // the exit.
    if (m_state != kStateEntering) return;
    m_state = kStateShown;
    summon::playCardScene(getPlayer(), m_card, summon::kCardShown, nullptr, nullptr);
}

void RareOneSummonEffectLayer::enterExit() {
    // Set before the out scene starts, so a further tap can't start it again.
    m_state = kStateLeaving;
    summon::playCardScene(getPlayer(), m_card, summon::kCardOut, this,
                          callfuncN_selector(RareOneSummonEffectLayer::endEnterExit));
}

void RareOneSummonEffectLayer::endEnterExit(CCNode*) {
    if (m_state != kStateLeaving) return;
    const bool lesson = inLesson();
    // An already known youkai skips the detail. The lesson opens it even then, because its next
    // step hangs on the detail being closed.
    if (!m_card.isNew && !lesson) {
        gotoSummonLayer();
        return;
    }
    m_state = kStateDetail;
    CharacterDetailLayer* detail = CharacterDetailLayer::create();
    if (!detail) {
        CCLogError(kTag, "the youkai detail could not be made");
        gotoSummonLayer();
        return;
    }
    detail->setCardNo(m_card.cardNo);
    detail->setNewChecIsBookList(true);
    if (lesson) detail->setIsFooterCtrl(false);
    addChild(detail, kZDetail, kTagDetail);
    detail->animeIn();
    setCommonParts(true, !lesson);
    // The area covers the whole screen and would otherwise go on taking touches while the detail
    // is open.
    if (auto* area = dynamic_cast<TouchSprite*>(getChildByTag(kTagTouch))) area->setTouchDisable();
    if (lesson) {
        if (TutorialPopup* popup = TutorialPopup::create()) {
            addChild(popup, kZTutorial, kTagTutorial);
            popup->show("Rgacha1-5", false, false);
        }
    }
}

void RareOneSummonEffectLayer::closeFinishCallback(CCNode* node) {
    if (node && node->getParent() == this) {
        // The node may be the caller itself. Retain with autorelease keeps it alive until the pool
        // is drained, after this call has returned.
        node->retain();
        node->autorelease();
        node->removeFromParentAndCleanup(true);
    }
    if (!inLesson()) {
        gotoSummonLayer();
        return;
    }
    removeChildIfAny(this, kTagTutorial);
    GameManager* hub = GameManager::sharedGameManager();
    // The step goes from 14 to 15 before the new main scene is built, so inLesson is already false
    // for whatever that scene creates.
    if (SettingData* settings = hub->getSettingData()) settings->setTutorialStep(kLessonNextStep);
    // No callback is given: the scene change below does not wait for the server's answer.
    AmfLoader::sharedAmfLoader()->requestUpdateTutorial(this, nullptr, kLessonNextStep);
    // The lesson is over: the main scene starts again in its ordinary form.
    if (CCScene* next = MainScene::scene())
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kLessonFadeSeconds, next));
}

// Reads gems and card count after takeReply has updated the records, so the choice reflects the
// state after this pull. Missing records count as 0.
int RareOneSummonEffectLayer::nextScreen() const {
    PlayerInfo* player = UserInfo::getHubPlayerInfo();
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    return summon::screenAfterPull(false, m_campaign.get(), player ? player->getTotalGem() : 0,
                                   box ? box->getTotalCardCount() : 0, player ? player->getMaxCharacter() : 0);
}

void RareOneSummonEffectLayer::gotoSummonLayer() {
    // goSummon on the start screen hid the common parts before the pull; they come back before the
    // next screen is prepared.
    setCommonParts(true, true);
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(nextScreen());
}

// --- failures ------------------------------------------------------------------------------------------------

void RareOneSummonEffectLayer::leaveAfterRefusal() {
    // No pull was taken in, so this goes to the top without asking nextScreen.
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(summon::kScreenTop);
}

