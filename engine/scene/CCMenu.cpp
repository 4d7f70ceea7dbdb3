/*
 * Follows one touch at a time through two states, waiting and tracking. A touch that begins on an
 * item is claimed and highlights it, moves carry the highlight to whatever item lies under the
 * finger, and lifting activates the item highlighted then. Cancelling, or leaving the stage, ends
 * tracking without activation.
 */
#include "CCMenu.h"

#include "CCDirector.h"
#include "CCLog.h"
#include "CCMenuItem.h"
#include "CCTouch.h"

#include <cstdarg>

CCMenu* CCMenu::create() { return createWithArray(nullptr); }

// The list must end with a null pointer, which is what stops the loop; a null first item gives an
// empty menu.
CCMenu* CCMenu::create(CCMenuItem* item, ...) {
    CCRefPtr<CCArray> items = CCArray::create();
    va_list args;
    va_start(args, item);
    for (CCMenuItem* i = item; i; i = va_arg(args, CCMenuItem*)) items->addObject(i);
    va_end(args);
    return createWithArray(items);
}

CCMenu* CCMenu::createWithItem(CCMenuItem* item) { return create(item, nullptr); }

CCMenu* CCMenu::createWithArray(CCArray* items) {
    CCMenu* menu = new CCMenu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    menu->release();
    return nullptr;
}

bool CCMenu::init() { return initWithArray(nullptr); }

bool CCMenu::initWithArray(CCArray* items) {
    if (!CCLayer::init()) return false;
    setTouchPriority(kCCMenuHandlerPriority);
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    m_bEnabled = true;
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setContentSize(win);
    // As the anchor is ignored for positioning, the menu's origin lands at the window's centre: in
    // a 480 x 320 window an item at (0, 0) appears at (240, 160).
    setPosition(CCPoint(win.width / 2, win.height / 2));
    if (items) {
        int z = 0;
        for (CCObject* o : *items) {
            auto* item = dynamic_cast<CCMenuItem*>(o);
            if (!item) {
                CCLogError("CCMenu", "initWithArray: object %u is not a menu item; skipped", o->m_uID);
                continue;
            }
            // z grows only for accepted objects, so items stack in array order without gaps.
            addChild(item, z++);
        }
    }
    m_eState = kCCMenuStateWaiting;
    return true;
}

void CCMenu::onExit() {
    // CCLayer::onExit unregisters the menu, so the end of this touch would not arrive. Left in the
    // tracking state, the menu would refuse every later touch.
    if (m_eState == kCCMenuStateTrackingTouch) {
        CCRefPtr<CCMenuItem> item = m_pSelectedItem;
        m_pSelectedItem = nullptr;
        m_eState = kCCMenuStateWaiting;
        if (item && item->getParent() == this) item->unselected();
    }
    CCLayer::onExit();
}

CCMenuItem* CCMenu::itemForTouch(CCTouch* touch) {
    if (!touch || !m_pChildren) return nullptr;
    const CCPoint location = touch->getLocation();
    CCArray* children = getChildren();
    // Last drawn is on top, so it is hit first.
    for (unsigned int i = children->count(); i-- > 0;) {
        auto* item = dynamic_cast<CCMenuItem*>(children->objectAtIndex(i));
        // Hidden and disabled items are passed over, so a touch can reach an enabled item beneath
        // them.
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space accounts for its position, scale and rotation.
        const CCPoint local = item->convertToNodeSpace(location);
        const CCSize size = item->getContentSize();
        if (CCRect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool CCMenu::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // A second finger is turned away here while the first is tracked.
    if (m_eState != kCCMenuStateWaiting || !m_bVisible || !m_bEnabled) return false;
    // A hidden ancestor hides the menu without changing the menu's own flag, so the whole chain is
    // checked.
    for (CCNode* p = m_pParent; p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    m_pSelectedItem = itemForTouch(touch);
    if (!m_pSelectedItem) return false;
    m_eState = kCCMenuStateTrackingTouch;
    m_pSelectedItem->selected();
    return true;
}

void CCMenu::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (m_eState != kCCMenuStateTrackingTouch) return;
    // Null between items. Sliding from item A over a gap to item B unselects A, leaves nothing
    // selected, then selects B; the touch stays claimed throughout.
    CCMenuItem* current = itemForTouch(touch);
    if (current == m_pSelectedItem.get()) return;
    CCRefPtr<CCMenuItem> previous = m_pSelectedItem;
    m_pSelectedItem = current;
    // An item removed from the menu during the touch is still held here, but is no longer told
    // anything.
    if (previous && previous->getParent() == this) previous->unselected();
    if (m_pSelectedItem) m_pSelectedItem->selected();
}

void CCMenu::ccTouchEnded(CCTouch*, CCEvent*) {
    if (m_eState != kCCMenuStateTrackingTouch) return;
    m_eState = kCCMenuStateWaiting;
    // Activation may remove the item or the whole menu; both stay alive until it returns.
    CCRefPtr<CCMenu> keepMenu(this);
    CCRefPtr<CCMenuItem> item = m_pSelectedItem;
    // State and selection are reset before the item's callbacks run, so if activation takes the
    // menu off the stage, onExit finds no touch to undo. A finger lifted off every item leaves a
    // null item, and nothing is activated.
    m_pSelectedItem = nullptr;
    if (!item || item->getParent() != this) return;
    item->unselected();
    item->activate();
}

void CCMenu::ccTouchCancelled(CCTouch*, CCEvent*) {
    if (m_eState != kCCMenuStateTrackingTouch) return;
    m_eState = kCCMenuStateWaiting;
    CCRefPtr<CCMenuItem> item = m_pSelectedItem;
    m_pSelectedItem = nullptr;
    if (item && item->getParent() == this) item->unselected();
}
