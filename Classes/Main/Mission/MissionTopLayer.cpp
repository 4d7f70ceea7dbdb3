/*
 * Loads the mission progress, then plays the menu animation and opens a group's detail screen from
 * it. animeIn sends the request, and its reply handler stores the status and counts and sets
 * m_loaded, on failure too. update waits for that flag and starts the in scene once; its end
 * callback, endAnimeIn, moves on to the wait scene, where showScene builds the touch buttons and
 * badges. A tapped window leaves a MissionArgument with the MainScene before asking it for the
 * next screen. The buttons exist only during the wait scene.
 */
#include "MissionTopLayer.h"

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CTwTool.h"
#include "DialogLayer.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "MissionArgument.h"
#include "MissionDetailLayer.h"
#include "MissionButtons.h"
#include "NewInformation.h"
#include "PopupLayer.h"
#include "ServerObject.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "MissionTopLayer";
constexpr int kCentre = 1;
// Relies on the bonus window being the fourth row of kWindows; reordering that table would make
// the in and out scenes remove another window's symbol.
constexpr int kBonusSymbol = MissionTopLayer::kWindows[3].symbol;

FlashManager* flash() { return FlashManager::sharedFlashManager(); }

}  // namespace

MissionTopLayer* MissionTopLayer::create(MainScene* scene) {
    auto* layer = new MissionTopLayer();
    // Only a layer whose init succeeded is autoreleased. A failed one is released here, which
    // drops the reference from new, and the caller gets null.
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool MissionTopLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    m_buttons = CCArray::create();
    // update polls for the reply every frame, so without this the in scene would never start.
    scheduleUpdate();
    return true;
}

CCFlashPlayer* MissionTopLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

bool MissionTopLayer::bonusShown() { return CTwTool::Instance()->GetButtonSwitch() == 1; }

void MissionTopLayer::setButtonsEnabled(bool enabled) { setAllTouchEnabled(m_buttons, enabled, false); }

// --- entering: the progress first ----------------------------------------------------------------------------

void MissionTopLayer::animeIn() {
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestGetMissionStatus(
        this, callfuncO_selector(MissionTopLayer::endRequestGetMissionStatus));
}

void MissionTopLayer::endRequestGetMissionStatus(CCObject* object) {
    auto* reply = dynamic_cast<MissionStatusAll*>(object);
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess) {
        // Held in a member so that the reply outlives this callback: windowPressed passes it on to
        // the detail screen later.
        m_status = reply;
        if (NewInformation* news = GameManager::sharedGameManager()->getMyNewInformation())
            news->setmission(reply->getClearedMissionCount());
        // The slots follow the group number minus one, the index that showScene and
        // getClearedCount use. Changing the order here would put a count on the wrong window.
        m_cleared[0] = reply->getClearedMainMissionCount();
        m_cleared[1] = reply->getClearedDailyMissionCount();
        m_cleared[2] = reply->getClearedWeeklyMissionCount();
        m_cleared[3] = reply->getClearedBonusMissionCount();
    } else if (DialogLayer* dialog = DialogLayer::create(this)) {
        addChild(dialog, kZDialog, kTagDialog);
        dialog->animeIn(dynamic_cast<ServerObject*>(object), getMainScene(), this,
                        callfuncND_selector(MissionTopLayer::errorClosed),
                        callfuncND_selector(MissionTopLayer::errorClosed));
    }
    // Set after a failure as well, so the windows still come in behind the error dialog.
    m_loaded = true;
    setButtonsEnabled(true);
}

void MissionTopLayer::errorClosed(CCNode*, void* state) {
    // Both dialog callbacks lead here, so either answer closes the dialog and goes back to My
    // Page. States other than a tap are ignored.
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    removeChildByTag(kTagDialog, true);
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(MainScene::kLayerMyPage);
}

void MissionTopLayer::update(float) {
    // m_started makes this a one-time step; without it the in scene would restart on every frame.
    if (!m_loaded || m_started) return;
    m_started = true;
    // The end timer is armed when the scene starts, so the callback goes first.
    if (CCFlashPlayer* player = getPlayer())
        player->setEndCallbackOnce(this, callfuncN_selector(MissionTopLayer::endAnimeIn));
    showScene(kSceneIn);
}

void MissionTopLayer::endAnimeIn(CCNode*) {
    // The scene change comes first because it creates the buttons that the next line enables.
    showScene(kSceneWait);
    setButtonsEnabled(true);
}

void MissionTopLayer::animeOut() {
    setButtonsEnabled(false);
    showScene(kSceneOut);
}

void MissionTopLayer::endAnimeOut(CCNode*) {}

// --- the scenes --------------------------------------------------------------------------------------------------

void MissionTopLayer::showScene(int scene) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The buttons belong to the scene being left, so they are let go before the player switches to
    // the new one.
    mission::releaseButtons(m_buttons.get());
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    // The in and out scenes take no touches: they only get the return picture, and lose the bonus
    // window when it is switched off.
    if (scene != kSceneWait) {
        flash()->changeDisplayFrameOfFlashSprite(player, kSymbolReturn, kReturnPicture);
        if (!bonusShown()) flash()->removeFlashObject(player, kBonusSymbol);
        return;
    }
    auto addButton = [&](int symbol, const char* picture, SEL_CallFuncND callback, int tag) {
        auto* sprite = FlashSymbol::as<CCFlashSprite>(player, symbol, "MissionTopLayer::showScene");
        TouchSprite* button =
            createButtonForTouch(sprite, picture, this, callback, tag, getPartsTouchPriority(1));
        if (!button) return;
        player->addChild(button);
        m_buttons->addObject(button);
        // The button takes the place of the animation's own sprite, which would otherwise be drawn
        // as well. When no button could be made, the early return leaves the sprite visible.
        sprite->removeFromParentAndCleanup(true);
    };
    addButton(kSymbolReturn, kReturnPicture, callfuncND_selector(MissionTopLayer::returnPressed), kTagReturn);
    for (const Window& w : kWindows) {
        const int group = static_cast<int>(w.group);
        if (w.group == MissionTypes::Bonus && !bonusShown()) {
            flash()->removeFlashObject(player, w.symbol);
            continue;
        }
        // windowPressed gets the group back by subtracting kTagFirstWindow, so tag 102 means group
        // 2. The return button has tag 100, which stays distinct because group numbers start at 1.
        addButton(w.symbol, w.picture, callfuncND_selector(MissionTopLayer::windowPressed), kTagFirstWindow + group);
        const int count = m_cleared[group - 1];
        // With counts of 0, 2, 0 and 0 only the daily window gets a badge, reading "2".
        if (count <= 0) continue;
        CCFlashPlayer* badge = CCFlashPlayer::create(FlashManager::kPartsAnimation);
        if (!badge) continue;
        badge->setSceneForIndex(kBadgeScene);
        FontManager::sharedFontManager()->setBMFontToFlash(badge, kBadgeCountSymbol, std::to_string(count), kBadgeFont,
                                                           kCentre, 0);
        flash()->setFlashPlayerOnFlashPlayer(player, w.badgeSymbol, badge);
    }
}

// --- buttons -------------------------------------------------------------------------------------------------------

void MissionTopLayer::windowPressed(CCNode* node, void* state) {
    // A release only blocks further presses; the screen changes on the tap state below. The null
    // check matters because state is dereferenced here.
    if (state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased) {
        setButtonsEnabled(false);
        return;
    }
    if (!DialogFrame::isTap(state) || !node) return;
    PopupLayer::playSESelect();
    MissionArgument* argument = MissionArgument::create();
    argument->setMissionType(static_cast<MissionTypes>(node->getTag() - kTagFirstWindow));
    argument->setMissionStatusAll(m_status.get());
    GameManager::sharedGameManager()->setPrevScrollOffset(1);
    if (MainScene* scene = getMainScene()) {
        // The argument is handed over before the screen is requested, so that it is in place when
        // the detail screen is prepared.
        scene->setMissionArgs(argument);
        scene->prepareMainLayer(MissionDetailLayer::kScreen);
    }
}

void MissionTopLayer::returnPressed(CCNode*, void* state) {
    if (state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased) {
        setButtonsEnabled(false);
        return;
    }
    if (!DialogFrame::isTap(state)) return;
    // The button shares the back key's path, so both play the same sound and lead to My Page.
    onClickKeyBackCallBack();
}

void MissionTopLayer::onClickKeyBackCallBack() {
    PopupLayer::playSECancel();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(MainScene::kLayerMyPage);
}

bool MissionTopLayer::canDateChanged() {
    MainScene* scene = getMainScene();
    // Answers no only while the main scene has a dialog open; without a scene the answer is yes.
    return !scene || !scene->getDialog();
}
