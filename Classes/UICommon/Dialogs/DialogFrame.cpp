/*
 * Drives a dialog through its in, wait and out scenes on one animation player. playIn and playOut
 * start a scene through showScene, and the player's end callback moves on to the next step; after
 * each successful change sceneShown lets the subclass fill the new scene. m_closing is set when
 * the out scene is asked for, while the status turns closed only in finishClosing, so the two
 * differ while the out scene plays.
 */
#include "DialogFrame.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameTrace.h"
#include "MainScene.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "Dialog";
}  // namespace

// On false the layer is not usable, and the create functions release it.
bool DialogFrame::initFrame(const char* animation, int touchPriority, bool backKey) {
    if (!CCLayer::init()) return false;
    CCFlashPlayer* player = CCFlashPlayer::create(animation);
    if (!player) {
        CCLogError(kTag, "%s: no animation '%s'", ccClassName(*this).c_str(), animation);
        return false;
    }
    addChild(player, 0, kPlayerTag);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    setKeypadEnabled(backKey);
    return true;
}

// A parent at −10 gives −20, and the dialog's buttons then get −21; a null parent or one that is
// no layer gives −10.
int DialogFrame::priorityBelow(CCNode* parent) {
    auto* layer = dynamic_cast<CCLayer*>(parent);
    return (layer ? layer->getTouchPriority() : 0) - kPriorityStep;
}

CCFlashPlayer* DialogFrame::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kPlayerTag)); }

void DialogFrame::addCloseHandler(CCObject* target, SEL_CallFunc handler) {
    m_closeTarget = target;
    m_closeHandler = handler;
}

bool DialogFrame::ccTouchBegan(CCTouch*, CCEvent*) { return claimsTouch(); }

// Valid indexes run from 0 to the scene count less 1: with three scenes, 3 is refused. A refused
// scene is logged, leaves the player as it was and registers no end callback.
bool DialogFrame::showScene(int scene, SEL_CallFuncN end) {
    CCFlashPlayer* player = getPlayer();
    if (!player || scene < 0 || static_cast<unsigned int>(scene) >= player->getSceneCount()) {
        CCLogError(kTag, "%s: no scene %d to show", ccClassName(*this).c_str(), scene);
        return false;
    }
    if (end) player->setEndCallbackOnce(this, end);
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    return true;
}

// Resets both the status and m_closing, so the same dialog can be opened again after it has
// closed.
void DialogFrame::playIn(int type) {
    m_status = kStatusOpen;
    m_closing = false;
    GameTrace::dialog(ccClassName(*this), type);
    const int scene = inScene();
    if (showScene(scene, callfuncN_selector(DialogFrame::endAnimeIn))) sceneShown(scene);
}

void DialogFrame::endAnimeIn(CCNode*) {
    const int scene = waitScene();
    if (showScene(scene, nullptr)) sceneShown(scene);
}

// The flag is set before the scene changes, so a second call during the out scene returns false
// and does not restart it.
bool DialogFrame::playOut() {
    if (m_closing) return false;
    m_closing = true;
    const int scene = outScene();
    if (showScene(scene, callfuncN_selector(DialogFrame::endAnimeOut))) sceneShown(scene);
    return true;
}

void DialogFrame::endAnimeOut(CCNode*) { closed(); }

void DialogFrame::finishClosing() {
    // Set ahead of the handler, which therefore already sees a closed dialog.
    m_status = kStatusClosed;
    // The member is cleared before the call, so the footer is switched on once for each kept
    // scene.
    if (MainScene* scene = m_scene) {
        m_scene = nullptr;
        scene->setFooterEnabled(true, true);
    }
    // The handler usually removes the dialog, so nothing of the dialog is touched after it.
    if (m_closeTarget && m_closeHandler) (m_closeTarget->*m_closeHandler)();
}

void DialogFrame::putMessage(CCFlashPlayer* player, int symbol, const std::string& text, float fontSize) {
    FontManager::sharedFontManager()->addTTFontToFlash(player, symbol, text, FontManager::kTTFFontSystem, fontSize,
                                                       ccc3(255, 255, 255), 0, kMessageTag, 0);
}

TouchSprite* DialogFrame::addButton(int symbol, const std::string& picture, CCObject* target,
                                    SEL_CallFuncND callback, int tag, bool grouped) {
    TouchSprite* button = FlashManager::sharedFlashManager()->addTouchSpriteToFlashSprite(
        getPlayer(), symbol, picture, target, callback, tag, getTouchPriority() - 1, kButtonPressScale);
    // A button that could not be made is returned as null and never enters the group.
    if (button && grouped) m_buttons->addObject(button);
    return button;
}

// Entries that are not TouchSprites are skipped.
void DialogFrame::setGroupTouchEnabled(bool enabled) {
    for (unsigned int i = 0; i < m_buttons->count(); ++i) {
        auto* button = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(i));
        if (!button) continue;
        if (enabled)
            button->setTouchEnable();
        else
            button->setTouchDisable();
    }
}
