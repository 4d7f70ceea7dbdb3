/*
 * Runs the youkai menu as three scenes of one flash animation: in, waiting and out, the end
 * callback of the first leading to the second. The waiting scene gets a group of five buttons, and
 * a tap on one opens a popup under a single tag, with the main scene's marker switched until
 * closeFinishCallback puts it back. Running bonuses are collected in animeIn and then played one
 * after another on the compose button, each effect's end starting the next. m_closing stops these
 * chains once the screen is leaving.
 */
#include "DeckLayer.h"

#include "CCActionInstant.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "ComposeLayer.h"
#include "CommonFunctions.h"
#include "EvolveLayer.h"
#include "FlashManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "MyPartyArray.h"
#include "PartyMakeLayer.h"
#include "SpecialPeriodInfos.h"
#include "TouchSprite.h"
#include "TouchSpriteGroup.h"
#include "YoukaiListLayer.h"
#include "YoukaiSaleSelectLayer.h"

namespace {

constexpr const char* kTag = "DeckLayer";
const char* const kButtonFiles[] = {"png/button/btn_form001.png", "png/button/btn_form002.png",
                                    "png/button/btn_form003.png", "png/button/btn_form004.png",
                                    "png/button/btn_form005.png", nullptr};

// Gives an empty rectangle when the player or the symbol is missing, so the effect's placement
// needs no null checks.
CCRect boxOf(CCFlashPlayer* player, int index) {
    CCNode* symbol = player ? player->getObjectFromIndex(static_cast<unsigned int>(index)) : nullptr;
    return symbol ? symbol->boundingBox() : CCRect();
}

}  // namespace

DeckLayer* DeckLayer::create(MainScene* scene) {
    auto* layer = new DeckLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool DeckLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' cannot be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* DeckLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
TouchSpriteGroup* DeckLayer::getButtons() { return dynamic_cast<TouchSpriteGroup*>(getChildByTag(kTagButtons)); }
PopupLayer* DeckLayer::getPopup() { return dynamic_cast<PopupLayer*>(getChildByTag(kTagPopup)); }

// Called after each scene change here, since the place symbols are wanted for their position and
// not to be seen.
void DeckLayer::removeSymbols() {
    CCFlashPlayer* player = getPlayer();
    for (int symbol : kRemovedSymbols) FlashManager::sharedFlashManager()->removeFlashObject(player, symbol);
}

void DeckLayer::animeIn() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setEndCallbackOnce(this, callfuncN_selector(DeckLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
    // Both boxes must be measured before removeSymbols: the effect's symbol 9 is one of those it
    // takes away.
    m_composeBox = boxOf(player, kComposeSymbol);
    m_effectBox = boxOf(player, kEffectSymbol);
    checkSpecialSynthBonus();
    removeSymbols();
}

// Rebuilds the list from the start and rewinds the turn, so m_shownEffect stays a valid index
// whenever the list is not empty.
void DeckLayer::checkSpecialSynthBonus() {
    m_effects.clear();
    m_shownEffect = 0;
    SpecialPeriodInfos* periods = GameManager::sharedGameManager()->getSpecialPeriodInfos();
    if (!periods) return;
    // Only effects the effect animation has a scene for can be played.
    CCFlashPlayer* effects = CCFlashPlayer::create(kEffectAnimation);
    // An effect number is used directly as a scene index, so with 4 scenes only 0 to 3 pass. If
    // the animation cannot be loaded the count is 0 and no effect is kept.
    const unsigned int scenes = effects ? effects->getSceneCount() : 0;
    for (int effect : periods->getYoukaiSpecialEffects()) {
        if (effect >= 0 && static_cast<unsigned int>(effect) < scenes)
            m_effects.push_back(effect);
        else
            CCLogError(kTag, "special bonus effect %d: '%s' has %u scenes; not shown", effect, kEffectAnimation, scenes);
    }
}

void DeckLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player || m_closing) return;
    player->setSceneForIndex(kSceneWait);
    removeSymbols();
    // A group left from an earlier run goes first, so that getButtons finds the new one under the
    // tag.
    removeChildIfAny(this, kTagButtons);
    TouchSpriteGroup* group = TouchSpriteGroup::create(kTagButtons);
    if (!group || !group->init(player, getPartsTouchPriority(1), kButtonFiles,
                               kTagParty, this, callfuncND_selector(DeckLayer::onButtonCallBack)))
        return;
    group->setPositions(player, kButtonSymbols);
    addChild(group, 1, kTagButtons);
    if (!m_effects.empty()) playEffect();
}

void DeckLayer::playEffect() {
    TouchSpriteGroup* group = getButtons();
    // The group is indexed from its first tag: 103 - 102 gives 1, the second button.
    TouchSprite* compose = group ? group->getChildObj(kTagCompose - kTagParty) : nullptr;
    if (!compose || m_effects.empty()) return;
    CCFlashPlayer* effect = dynamic_cast<CCFlashPlayer*>(compose->getChildByTag(kTagEffect));
    if (!effect) {
        effect = CCFlashPlayer::create(kEffectAnimation);
        if (!effect) return;
        // The effect is a child of the button, so its position is counted from the button's
        // corner: the button's middle plus the distance between the two measured centres. On a
        // button 200 wide, with the effect's centre 30 to the right of the compose symbol's, x is
        // 130.
        const CCSize& size = compose->getContentSize();
        // Where the effect's place lies from the compose button's, on the button.
        effect->setPosition(CCPoint(size.width / 2 + m_effectBox.getMidX() - m_composeBox.getMidX(),
                                    size.height / 2 + m_effectBox.getMidY() - m_composeBox.getMidY()));
        compose->addChild(effect, 1, kTagEffect);
    }
    // The effect node is reused from turn to turn, and the callback is good for one end only, so
    // it is set again before every scene.
    effect->setEndCallbackOnce(this, callfuncN_selector(DeckLayer::endEffect));
    effect->setSceneForIndex(static_cast<unsigned int>(m_effects[static_cast<std::size_t>(m_shownEffect)]));
}

void DeckLayer::endEffect(CCNode*) {
    if (m_effects.empty() || m_closing) return;
    // Three effects run 0, 1, 2, 0; a single one gives (0 + 1) % 1 = 0 and simply repeats.
    m_shownEffect = (m_shownEffect + 1) % static_cast<int>(m_effects.size());
    playEffect();
}

// Null data counts as tag 0, which matches no button and ends in the branch without a popup.
void DeckLayer::onButtonCallBack(CCNode*, void* data) {
    const int tag = data ? *static_cast<int*>(data) : 0;
    MainScene* scene = getMainScene();
    TouchSpriteGroup* group = getButtons();
    if (tag == kTagHome) {
        PopupLayer::playSECancel();
        if (scene) scene->prepareMainLayer(MainScene::kLayerMyPage);
        return;
    }
    MyPartyArray* parties = GameManager::sharedGameManager()->getMyParties();
    PopupLayer* popup = nullptr;
    switch (tag) {
        case kTagParty:
            if (PartyMakeLayer* building = PartyMakeLayer::create()) {
                // An over-cost party greets the player with the warning on its page.
                building->setInitialAlert(true);
                popup = building;
            }
            break;
        case kTagCompose: popup = ComposeLayer::create(); break;
        case kTagEvolve: popup = EvolveLayer::create(); break;
        case kTagSale:
            if (YoukaiSaleSelectLayer* sale = YoukaiSaleSelectLayer::create()) {
                sale->setMemberList(parties ? parties->getFullMember() : CCArray::create());
                sale->setLeaderList(parties ? parties->getFullLeader() : CCArray::create());
                popup = sale;
            }
            break;
        case kTagList:
            if (YoukaiListLayer* list = YoukaiListLayer::create()) {
                list->setMemberList(parties ? parties->getFullMember() : CCArray::create());
                popup = list;
            }
            break;
        default: break;
    }
    // Without a popup no closeFinishCallback will come, so the buttons have to be enabled again
    // here.
    if (!popup) {
        if (group) group->setTouchEnable();
        return;
    }
    // A closed popup stays a child until the next frame; removing it now keeps the tag for the new
    // one.
    removeChildIfAny(this, kTagPopup);
    addChild(popup, kZPopup, kTagPopup);
    PopupLayer::playSESelect();
    if (scene) scene->setCurrentLayer(kPopupMarker);
    popup->animeIn();
}

void DeckLayer::closeFinishCallback(CCNode* node) {
    if (node && node == getChildByTag(kTagPopup)) {
        // The popup's own call is still on the stack: it goes at the next frame.
        node->runAction(CCCallFunc::create(node, callfunc_selector(CCNode::removeFromParent)));
    }
    if (TouchSpriteGroup* group = getButtons()) group->setTouchEnable();
    MainScene* scene = getMainScene();
    if (scene) {
        scene->setFooterEnabled(true, false);
        // The marker is put back only if it still says popup, so that a screen set in the meantime
        // is not overwritten.
        if (scene->getCurrentLayer() == kPopupMarker) scene->setCurrentLayer(kScreen);
    }
}

void DeckLayer::animeOut() {
    if (m_closing) return;
    // Set before anything else, so that a late endAnimeIn or endEffect cannot bring the buttons or
    // the effect back during the out scene.
    m_closing = true;
    if (PopupLayer* popup = getPopup()) {
        popup->setCallbackCancel(true);
        popup->animeOut();
    }
    CCFlashPlayer* player = getPlayer();
    removeChildIfAny(this, kTagButtons);
    if (!player) return;
    player->setEndCallbackOnce(this, callfuncN_selector(DeckLayer::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
    removeSymbols();
}

void DeckLayer::endAnimeOut(CCNode*) {}
