/*
 * Gives the bonus popups their shared mechanics: loading the animation, playing its scenes and
 * drawing a reward sheet into numbered symbols. A subclass calls initPopup first, because the
 * scene and sheet methods look the animation up by its tag and return without effect when it is
 * absent. Scenes then run through showScene, and the end callback of the closing scene leads to
 * notifyClosed, which calls the handler stored by addCloseHandler.
 */
#include "BonusPopupLayer.h"

#include "CCArray.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCTouchDispatcher.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "LoginBonusItem.h"

bool BonusPopupLayer::initPopup(CCNode* parent, const char* animation, int touchPriority) {
    if (!CCLayer::init()) return false;
    m_parentLayer = parent;
    CCFlashPlayer* player = CCFlashPlayer::create(animation);
    if (!player) {
        CCLogError("BonusPopupLayer", "the animation '%s' cannot be loaded", animation);
        return false;
    }
    // No separate pointer is kept: the child list owns the player, and getPlayer finds it by this
    // tag.
    addChild(player, 0, kPlayerTag);
    setKeypadEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    return true;
}

void BonusPopupLayer::addCloseHandler(CCObject* target, SEL_CallFunc handler) {
    m_closeTarget = target;
    m_closeHandler = handler;
}

CCFlashPlayer* BonusPopupLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kPlayerTag)); }

bool BonusPopupLayer::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void BonusPopupLayer::notifyClosed() {
    if (m_closeTarget && m_closeHandler) (m_closeTarget->*m_closeHandler)();
}

void BonusPopupLayer::showScene(int scene, SEL_CallFuncN end) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // Registered ahead of the scene change, so the callback is in place from the scene's first
    // frame.
    if (end) player->setEndCallbackOnce(this, end);
    if (player->setSceneForIndex(static_cast<unsigned int>(scene)) < 0)
        CCLogError("BonusPopupLayer", "animation scene %d is missing", scene);
}

void BonusPopupLayer::fillSheet(CCArray* items, int firstSymbol, int places, int stampedDays) {
    CCFlashPlayer* player = getPlayer();
    if (!player || !items) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    int position = 0;
    for (CCObject* o : *items) {
        if (position >= places) {
            CCLogError("BonusPopupLayer", "the sheet has %d places; item %d and later are not shown", places,
                       position);
            break;
        }
        // Symbols count down while positions count up: with firstSymbol 17 and 7 places, position
        // 0 uses symbol 17 and position 6 uses symbol 11.
        const int symbol = firstSymbol - position;
        auto* item = dynamic_cast<LoginBonusItem*>(o);
        if (item && FlashSymbol::at(player, symbol, "fillSheet")) {
            showIcon(symbol, item->getIconFilePath());
            if (position < stampedDays) {
                // The sheet is filled again on later scenes, so the old stamp goes first;
                // otherwise two would lie on one place under the same tag.
                removeTagged(player, kFirstStampTag + position);
                if (CCFlashPlayer* stamp = CCFlashPlayer::create(kStampAnimation)) {
                    stamp->setSceneForIndex(0);
                    flash->setFlashPlayerOnFlashPlayer(player, symbol, stamp);
                    stamp->setTag(kFirstStampTag + position);
                }
            }
        }
        // Also advances past an item that could not be drawn, so the following days keep their own
        // places.
        ++position;
    }
}

void BonusPopupLayer::removeStamps(int places) {
    if (CCFlashPlayer* player = getPlayer())
        for (int i = 0; i < places; ++i) removeTagged(player, kFirstStampTag + i);
}

void BonusPopupLayer::removeTagged(CCNode* node, int tag) {
    if (CCNode* child = node ? node->getChildByTag(tag) : nullptr) child->removeFromParentAndCleanup(true);
}

void BonusPopupLayer::showIcon(int symbol, const std::string& picture) {
    if (picture.empty()) return;
    FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(getPlayer(), symbol, picture);
}
