/*
 * Builds a horizontal scroll view from an artwork layout and the caller's buttons, and keeps one
 * button current. While the view moves, its offset is clamped to the selectable range. When it
 * stops, the offset is turned into an index and passed to setButtonIndex, which scrolls, switches
 * touches and calls the handler. The spacing measured while building is shared by clamping,
 * snapping and scrolling, so all three agree on where a button lies.
 */
#include "AreaScrollLayer.h"

#include <cmath>

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCScrollView.h"
#include "FlashManager.h"
#include "MainLayer.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "AreaScrollLayer";
}

AreaScrollLayer* AreaScrollLayer::create(MainLayer* owner, CCArray* buttons) {
    // The new object starts with one reference: autorelease hands it to the pool on success, and
    // release destroys it when init fails.
    auto* layer = new AreaScrollLayer();
    if (layer->init(owner, buttons)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool AreaScrollLayer::init(MainLayer* owner, CCArray* buttons) {
    if (!CCLayer::init()) return false;
    m_owner = owner;
    // A null array becomes an empty one, so later loops and counts need no null check.
    m_buttons = buttons ? buttons : CCArray::create();
    createLayer();
    // createLayer returns nothing; a missing view is how its failure is noticed.
    return getScrollView() != nullptr;
}

CCScrollView* AreaScrollLayer::getScrollView() { return dynamic_cast<CCScrollView*>(getChildByTag(kTagScrollView)); }

void AreaScrollLayer::createLayer() {
    CCFlashPlayer* layout = CCFlashPlayer::create(kAnimation);
    if (!layout) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return;
    }
    layout->setSceneForIndex(kLayoutScene);
    CCNode* bounds = layout->getObjectFromIndex(kSymbolBounds);
    // Without the bounds symbol the height is 0, which leaves a view just kExtraHeight (20) high.
    const CCSize size = bounds ? bounds->boundingBox().size : CCSize(kViewWidth, 0);
    layout->setContentSize(size);
    const int count = static_cast<int>(m_buttons->count());
    for (int i = 0; i < count; ++i) {
        auto* button = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(static_cast<unsigned int>(i)));
        CCNode* place = layout->getObjectFromIndex(static_cast<unsigned int>(kSymbolFirstButton + i));
        if (!button) continue;
        if (place) button->setPosition(place->getPosition());
        else CCLogError(kTag, "no place for area button %d in scene %d", i, kLayoutScene);
        // Every button starts off; setButtonIndex(0) below then turns on the first one alone.
        button->setTouchDisable();
        layout->addChild(button);
        // Lines join neighbours, so the last button gets none: four buttons use line symbols 1, 2
        // and 3.
        if (i + 1 < count)
            FlashManager::sharedFlashManager()->changeDisplayFrameOfFlashSprite(layout, kSymbolFirstLine + i, kLinePicture);
    }
    CCNode* first = layout->getObjectFromIndex(kSymbolFirstButton);
    CCNode* second = layout->getObjectFromIndex(kSymbolFirstButton + 1);
    // If the artwork lacks either of the first two places, a button takes a whole page of 640.
    m_spacing = first && second ? second->getPosition().x - first->getPosition().x : kViewWidth;
    const float height = size.height + kExtraHeight;
    CCLayer* container = CCLayer::create();
    // Sized so that the last button can reach its own offset: 4 buttons at spacing 200 give 600 +
    // 640 = 1240, and 640 - 1240 = -600 = -200 × 3.
    container->setContentSize(CCSize(m_spacing * static_cast<float>(count > 0 ? count - 1 : 0) + kViewWidth, height));
    layout->setPosition(CCPoint(kViewWidth / 2, 5 + size.height / 2));
    container->addChild(layout);
    CCScrollView* view = CCScrollView::create(CCSize(kViewWidth, height), container);
    if (!view) return;
    view->setDirection(CCScrollViewDirection::Horizontal);
    view->setDelegate(this);
    view->setPosition(CCPoint(0, kViewBottom));
    // Lower values are offered touches first, so the view comes before buttons at the owner's
    // priority - 1.
    view->setTouchPriority(m_owner ? m_owner->getTouchPriority() - 9 : -9);
    view->setContentOffset(CCPoint(0, 0));
    // Must precede setButtonIndex, which finds the view by this tag.
    addChild(view, 0, kTagScrollView);
    if (count > 0) setButtonIndex(0);
}

// With spacing 200 and selectable index 2 the lowest offset is -400: -450 becomes -400, 30 becomes
// 0 and -250 stays.
float AreaScrollLayer::clampOffset(float offsetX, float spacing, int selectableIndex) {
    if (offsetX > 0) return 0;
    const float lowest = -spacing * static_cast<float>(selectableIndex);
    return offsetX < lowest ? lowest : offsetX;
}

// With spacing 200, button 1 owns offsets above -300 up to and including -100, so -99 still
// belongs to button 0.
int AreaScrollLayer::snapIndex(float offsetX, float spacing, int count) {
    for (int i = 0; i < count; ++i)
        if (-spacing * (static_cast<float>(i) + 0.5f) < offsetX && offsetX <= -spacing * (static_cast<float>(i) - 0.5f))
            return i;
    return 0;
}

void AreaScrollLayer::scrollViewDidScroll(CCScrollView* view) {
    if (!view) return;
    const CCPoint offset = view->getContentOffset();
    const float kept = clampOffset(offset.x, m_spacing, m_selectableIndex);
    // Written only on a difference. If the view reports this write back here, the clamped value
    // compares equal and the exchange ends.
    if (kept != offset.x) view->setContentOffset(CCPoint(kept, offset.y), false);
}

void AreaScrollLayer::scrollViewEndScroll(CCScrollView* view) {
    if (!view) return;
    setButtonIndex(snapIndex(view->getContentOffset().x, m_spacing, static_cast<int>(m_buttons->count())));
}

void AreaScrollLayer::addIndexChangedHandler(CCObject* target, SEL_CallFunc selector) {
    // There is one handler; a second call replaces the first.
    m_handlerTarget = target;
    m_handler = selector;
}

void AreaScrollLayer::setButtonIndex(int index) {
    // Stored first because the handler takes no argument and reads the index through
    // getCurrentIndex. The handler runs even when the index is unchanged, so it must compare for
    // itself.
    m_currentIndex = index;
    if (CCScrollView* view = getScrollView())
        view->setContentOffset(CCPoint(-m_spacing * static_cast<float>(index), view->getContentOffset().y), true);
    for (unsigned int i = 0; i < m_buttons->count(); ++i)
        if (auto* button = dynamic_cast<TouchSprite*>(m_buttons->objectAtIndex(i))) {
            if (static_cast<int>(i) == index) button->setTouchEnable();
            else button->setTouchDisable();
        }
    if (m_handlerTarget && m_handler) (m_handlerTarget->*m_handler)();
}

void AreaScrollLayer::setScrollViewTouchEnabled(bool enabled) {
    if (CCScrollView* view = getScrollView()) view->setTouchEnabled(enabled);
}
