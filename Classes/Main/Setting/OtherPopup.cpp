/*
 * Drives a popup through three scenes of one flash animation: in, wait and out. initPopup must
 * succeed first; animeIn then plays the opening, and its end callback adds the buttons. animeOut
 * removes them, plays the closing scene and ends with the popup taking itself off its parent and
 * calling the close handler. m_closing guards the steps against each other, and m_shown is true
 * only while the popup waits for input.
 */
#include "OtherPopup.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "DialogFrame.h"
#include "FlashManager.h"
#include "GameTrace.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "OtherPopup";
}

// The three numbers are scene indices in the animation. False means the popup has no player and
// must not be used.
bool OtherPopup::initPopup(CCNode* owner, const char* animation, int in, int wait, int out) {
    if (!CCLayer::init()) return false;
    m_owner = owner;
    m_animation = animation;
    m_in = in;
    m_wait = wait;
    m_out = out;
    m_buttons = CCArray::create();
    CCFlashPlayer* player = CCFlashPlayer::create(animation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", animation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(DialogFrame::priorityBelow(owner));
    setTouchEnabled(true);
    return true;
}

CCFlashPlayer* OtherPopup::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

// Gives the first button with the tag, or null. releaseButtons empties the array, so nothing is
// found once closing has begun.
TouchSprite* OtherPopup::getButton(int tag) const {
    for (unsigned int i = 0; i < m_buttons->count(); ++i)
        if (auto* b = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(i)); b && b->getTag() == tag) return b;
    return nullptr;
}

// Nothing under the popup is touched while it is up.
bool OtherPopup::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void OtherPopup::animeIn() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    GameTrace::dialog(ccClassName(*this), 0);
    // The end timer is armed when the scene starts, so the callback goes first.
    player->setEndCallbackOnce(this, callfuncN_selector(OtherPopup::endAnimeIn));
    player->setSceneForIndex(static_cast<unsigned int>(m_in));
}

void OtherPopup::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    // The popup may have been told to close while the opening still played; adding buttons now
    // would put them on a closing popup.
    if (!player || m_closing) return;
    player->setSceneForIndex(static_cast<unsigned int>(m_wait));
    buildWaitScene();
    m_shown = true;
}

void OtherPopup::animeOut() {
    CCFlashPlayer* player = getPlayer();
    // A second call does nothing, so the closing scene is not restarted and the close handler is
    // not run twice.
    if (m_closing || !player) return;
    m_closing = true;
    m_shown = false;
    // The buttons go before the closing scene starts, so none can be tapped while it plays.
    releaseButtons();
    closing();
    player->setEndCallbackOnce(this, callfuncN_selector(OtherPopup::endAnimeOut));
    player->setSceneForIndex(static_cast<unsigned int>(m_out));
}

void OtherPopup::endAnimeOut(CCNode*) {
    // Target and handler are copied first, so the call at the end does not read members of the
    // popup after its removal.
    CCObject* target = m_closeTarget;
    SEL_CallFunc handler = m_closeHandler;
    // Removed on the next frame: this runs from the player's own end callback.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
    // Called last, when the popup has already left its parent, so the handler no longer finds it
    // there by tag.
    if (target && handler) (target->*handler)();
}

TouchSprite* OtherPopup::addButton(int symbol, const std::string& picture, SEL_CallFuncND callback, int tag) {
    // In cocos2d-x the lower number is asked first. One less than the popup's own priority lets
    // the button get the touch before ccTouchBegan of the popup takes it.
    TouchSprite* b = FlashManager::sharedFlashManager()->addTouchSpriteToFlashSprite(
        getPlayer(), symbol, picture, this, callback, tag, getTouchPriority() - 1, kPressScale);
    // Only a button that was made is recorded, so the loops over m_buttons need not expect a
    // failed one.
    if (b) m_buttons->addObject(b);
    return b;
}

void OtherPopup::setButtonsEnabled(bool enabled) {
    for (unsigned int i = 0; i < m_buttons->count(); ++i)
        if (auto* b = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(i))) {
            if (enabled)
                b->setTouchEnable();
            else
                b->setTouchDisable();
        }
}

void OtherPopup::releaseButtons() {
    for (unsigned int i = 0; i < m_buttons->count(); ++i)
        if (auto* b = dynamic_cast<CCNode*>(m_buttons->objectAtIndex(i))) b->removeFromParentAndCleanup(true);
    m_buttons->removeAllObjects();
}
