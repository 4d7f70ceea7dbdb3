/*
 * Plays one animation through its in, wait and out scenes and owns the buttons laid over the wait
 * scene. animeIn starts the in scene with endAnimeIn as its end callback; that switches to the
 * wait scene, lets the subclass add its buttons and only then marks the screen as shown. animeOut
 * undoes this in the opposite order. init must have succeeded first, since it creates both the
 * button group and the player.
 */
#include "OtherScreen.h"

#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "DialogFrame.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "MainScene.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "OtherScreen";
}

bool OtherScreen::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    m_buttons = CCArray::create();
    CCFlashPlayer* player = CCFlashPlayer::create(animationName());
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", animationName());
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* OtherScreen::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

TouchSprite* OtherScreen::getButton(int tag) const {
    for (unsigned int i = 0; m_buttons && i < m_buttons->count(); ++i)
        if (auto* b = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(i)); b && b->getTag() == tag) return b;
    return nullptr;
}

void OtherScreen::playScene(int scene, SEL_CallFuncN end) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // The end timer is armed when the scene starts, so the callback goes first.
    if (end) player->setEndCallbackOnce(this, end);
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    // Comes after the scene is set, so the subclass dresses the symbols of the new scene and not
    // those of the last one.
    dressScene(scene);
}

void OtherScreen::animeIn() {
    setButtonsEnabled(false);
    playScene(sceneIn(), callfuncN_selector(OtherScreen::endAnimeIn));
}

void OtherScreen::endAnimeIn(CCNode*) {
    // Empties the group before buildWaitScene fills it, so a repeated run does not leave two
    // buttons with one tag.
    releaseButtons();
    playScene(sceneWait(), nullptr);
    buildWaitScene();
    m_shown = true;
    setButtonsEnabled(true);
}

void OtherScreen::animeOut() {
    setButtonsEnabled(false);
    releaseButtons();
    m_shown = false;
    playScene(sceneOut(), callfuncN_selector(OtherScreen::endAnimeOut));
}

bool OtherScreen::canDateChanged() {
    MainScene* scene = getMainScene();
    return !scene || !scene->getDialog();
}

TouchSprite* OtherScreen::addButton(int symbol, const std::string& picture, SEL_CallFuncND callback, int tag,
                                    int priorityType) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return nullptr;
    auto* sprite = FlashSymbol::as<CCFlashSprite>(player, symbol, "OtherScreen::addButton");
    TouchSprite* button = createButtonForTouch(sprite, picture, this, callback, tag, getPartsTouchPriority(priorityType));
    if (!button) return nullptr;
    player->addChild(button);
    m_buttons->addObject(button);
    sprite->setVisible(false);
    return button;
}

// The array still holds each button while it is detached from its parent, so it is emptied only
// after the loop.
void OtherScreen::releaseButtons() {
    for (unsigned int i = 0; i < m_buttons->count(); ++i)
        if (auto* b = dynamic_cast<CCNode*>(m_buttons->objectAtIndex(i))) b->removeFromParentAndCleanup(true);
    m_buttons->removeAllObjects();
}

void OtherScreen::setButtonsEnabled(bool enabled) { setAllTouchEnabled(m_buttons, enabled, false); }

// The first phase has already disabled the buttons when the tap arrives, so a handler that stays
// on this screen has to enable them again.
bool OtherScreen::tapped(void* state) {
    if (state && *static_cast<int*>(state) == TouchSprite::kCallbackReleased) {
        setButtonsEnabled(false);
        return false;
    }
    return DialogFrame::isTap(state);
}

void OtherScreen::goTo(int screen) {
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(screen, false);
}
