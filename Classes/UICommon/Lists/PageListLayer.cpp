/*
 * Places buttons side by side, one page width apart, and slides the whole row to show another
 * page. Setup records which buttons accept touches, and that record later decides whether the
 * current page's button is enabled. It must therefore run before any page change, with the
 * buttons' touch state already set.
 */
#include "PageListLayer.h"

#include <algorithm>

#include "CCActionInterval.h"
#include "CCValue.h"
#include "ListSupport.h"
#include "TouchSprite.h"

using listsupport::buttonAt;

bool PageListLayer::init() {
    if (!ClippingCCLayer::init()) return false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    return true;
}

void PageListLayer::setup() {
    // Read once here, so later size changes leave the page spacing alone until setup runs again.
    m_pageWidth = boundingBox().size.width;
    m_touchEnableList = CCArray::create();
    const float height = getContentSize().height;
    const unsigned int n = m_buttons ? m_buttons->count() : 0;
    for (unsigned int i = 0; i < n; ++i) {
        TouchSprite* button = buttonAt(m_buttons.get(), i);
        // Kept in step with the buttons even for an entry that is not one.
        m_touchEnableList->addObject(CCBool::create(button && !button->getTouchDisable()));
        if (!button) continue;
        // With 640-wide pages the centres fall at 320, 960 and 1600.
        button->setPosition(CCPoint(m_pageWidth / 2 + static_cast<float>(i) * m_pageWidth, height / 2));
        // A node can have only one parent. Passing false keeps the button's running actions
        // through the move.
        if (button->getParent()) button->removeFromParentAndCleanup(false);
        addChild(button, getZOrder() + 1);
    }
    m_page = 0;
    setButtonEnable();
}

void PageListLayer::setButtonEnable() {
    if (!m_buttons || !m_touchEnableList) return;
    // Either array can be replaced through its setter, so only indexes present in both are
    // visited.
    const unsigned int n = std::min(m_buttons->count(), m_touchEnableList->count());
    for (unsigned int i = 0; i < n; ++i) {
        TouchSprite* button = buttonAt(m_buttons.get(), i);
        if (!button) continue;
        button->touchAborted();
        if (static_cast<int>(i) != m_page) {
            button->setTouchDisable();
        } else if (auto* enabled = dynamic_cast<CCBool*>(m_touchEnableList->objectAtIndex(i));
                   enabled && enabled->getValue()) {
            button->setTouchEnable();
        }
    }
}

// The page is used as given; the caller keeps it between 0 and the last button.
void PageListLayer::setAndUpdatePagePosition(int page) {
    m_page = page;
    setButtonEnable();
    if (!m_buttons) return;
    const float height = getContentSize().height;
    for (unsigned int i = 0; i < m_buttons->count(); ++i) {
        TouchSprite* button = buttonAt(m_buttons.get(), i);
        if (!button) continue;
        button->stopActionByTag(kMoveActionTag);
        // The target is absolute, so replacing an unfinished move adds no drift. At page 1 with
        // 640-wide pages, buttons 0, 1 and 2 go to -320, 320 and 960.
        const float x = m_pageWidth / 2 - m_pageWidth * static_cast<float>(page) + static_cast<float>(i) * m_pageWidth;
        CCAction* move = CCMoveTo::create(kMoveSeconds, CCPoint(x, height / 2));
        move->setTag(kMoveActionTag);
        button->runAction(move);
    }
}
