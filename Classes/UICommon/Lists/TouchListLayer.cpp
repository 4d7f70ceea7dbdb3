/*
 * Stacks touch buttons in one centred column inside a list rectangle and slides them in and out.
 * createList builds a new holder and container each time it has buttons, places them from the top
 * down and only then starts listening to scrolls. Refreshing and sliding in both go through it,
 * after resetting the exposure flags when a new array is given. Scroll checks and the slides share
 * those flags, which keep a button from being reported twice by the slides. Without a scroll
 * layer, reading the offset gives zero.
 */
#include "TouchListLayer.h"

#include <algorithm>

#include "CCLog.h"
#include "ListSupport.h"
#include "TouchMaskLayer.h"
#include "TouchSprite.h"

using listsupport::buttonAt;

namespace {

constexpr int kSlideInFrames = 8, kSlideOutFrames = 6, kOutCallbackFrames = 10;

}  // namespace

TouchListLayer::~TouchListLayer() {
    if (ScrollLayer* scroll = getScrollLayer()) scroll->setDidScrollDelegate(nullptr);
}

TouchListLayer* TouchListLayer::create(CCLayer* parent) {
    auto* list = new TouchListLayer();
    if (list->init(parent)) {
        list->autorelease();
        return list;
    }
    list->release();
    return nullptr;
}

TouchListLayer* TouchListLayer::create() { return create(nullptr); }

bool TouchListLayer::init(CCLayer* parent) {
    if (!CCLayer::init()) return false;
    m_parent = parent;
    return true;
}

void TouchListLayer::setButtons(CCArray* buttons) {
    m_buttons = buttons;
    listsupport::fitFlags(m_exposed, buttons, false);
}

TouchMaskLayer* TouchListLayer::getTouchMaskLayer() {
    return dynamic_cast<TouchMaskLayer*>(getChildByTag(kMaskTag));
}

ScrollLayer* TouchListLayer::getScrollLayer() { return dynamic_cast<ScrollLayer*>(getChildByTag(kHolderTag)); }

// One margin on top and one below each button: three buttons 100 high with a margin of 10 make
// 340. Empty slots add nothing, just as createList skips them, so this height and the layout
// agree.
float TouchListLayer::totalHeight() {
    float total = m_margin;
    if (!m_buttons) return total;
    for (unsigned int i = 0; i < m_buttons->count(); ++i)
        if (TouchSprite* b = buttonAt(m_buttons.get(), i)) total += b->getTouchSize().height + m_margin;
    return total;
}

float TouchListLayer::containerHeight() { return std::max(totalHeight(), m_listRect.size.height); }

void TouchListLayer::createList(bool scrollBar) {
    if (!m_buttons || m_buttons->count() == 0) return;
    // The buttons outlive the old holder because m_buttons retains them.
    for (int tag : {kHolderTag, kMaskTag})
        if (CCNode* old = getChildByTag(tag)) removeChild(old, true);
    const float x = m_listRect.origin.x, y = m_listRect.origin.y;
    const float W = m_listRect.size.width, H = m_listRect.size.height;
    const float total = totalHeight();
    const bool scrolls = total > H;

    CCLayer* container = CCLayer::create();
    if (!container) return;
    container->setContentSize(CCSize(W, std::max(total, H)));
    CCNode* holder = nullptr;
    if (scrolls) {
        ScrollLayer* scroll = listsupport::makeScrollHolder(m_listRect, container, m_parent);
        if (scroll) {
            scroll->setScrollBarVisible(scrollBar);
            // A pending offset is passed on as given, with no limit against the height applied
            // here. m_initialOffset then records what the scroll layer reports, whichever way it
            // was set.
            if (m_pendingOffsetSet) scroll->setScrollViewOffset(m_pendingOffset);
            m_initialOffset = scroll->getScrollViewOffset();
        }
        holder = scroll;
    } else {
        holder = listsupport::makeStillHolder(m_listRect, container, m_isClipping);
    }
    if (!holder) {
        CCLogError("TouchListLayer", "no holder for a list of %u buttons", m_buttons->count());
        return;
    }
    addChild(holder, 0, kHolderTag);
    m_pendingOffsetSet = false;
    if (TouchMaskLayer* mask = listsupport::makeMask(m_listRect, m_maskTouchPriority)) addChild(mask, 0, kMaskTag);

    const float height = container->getContentSize().height;
    const float shift = scrollBar ? kScrollBarShift : 0;
    float cursor = m_margin;
    for (unsigned int i = 0; i < m_buttons->count(); ++i) {
        TouchSprite* button = buttonAt(m_buttons.get(), i);
        if (!button) continue;
        const CCSize& size = button->getTouchSize();
        // In a scroll holder places count from the container, in a still one from the list's own
        // space, hence x and y added there. With the list at y 50, a height of 400 and a margin of
        // 10, the first button goes to 440 and, being 100 high, the next to 330.
        const CCPoint at = scrolls ? CCPoint(W / 2 - size.width / 2 - shift, height - cursor)
                                   : CCPoint(x + W / 2 - size.width / 2, height + y - cursor);
        button->setPositionByFlashPos(at, true);
        // A rebuild takes the buttons over from the container of before.
        if (button->getParent()) button->removeFromParentAndCleanup(false);
        container->addChild(button);
        cursor += size.height + m_margin;
    }
    // Only now: scrolls while building would check buttons that are not in place yet.
    if (ScrollLayer* scroll = getScrollLayer(); scroll && m_wasExposedDelegate) scroll->setDidScrollDelegate(this);
}

void TouchListLayer::refresh(CCArray* buttons, bool scrollBar) {
    removeAllChildrenWithCleanup(true);
    m_buttons = buttons;
    listsupport::fitFlags(m_exposed, buttons, true);
    createList(scrollBar);
    if (m_wasExposedDelegate) checkExposure();
}

void TouchListLayer::scrollViewDidScroll(CCScrollView*) {
    if (m_wasExposedDelegate) checkExposure();
}

// The callbacks use the delegate without a test, so callers check it first.
void TouchListLayer::checkExposure() {
    listsupport::checkExposure(
        m_buttons.get(), m_exposed, m_listRect, getScrollLayer(),
        [this](TouchSprite* b, int i) { m_wasExposedDelegate->touchSpriteWasExposed(this, b, i); },
        [this](TouchSprite* b, int i) { m_wasExposedDelegate->touchSpriteWasHidden(this, b, i); });
}

void TouchListLayer::reportExposed(TouchSprite* button, int index) {
    if (!m_wasExposedDelegate || static_cast<std::size_t>(index) >= m_exposed.size() || m_exposed[index]) return;
    m_exposed[index] = true;
    m_wasExposedDelegate->touchSpriteWasExposed(this, button, index);
}

void TouchListLayer::animeIn(CCArray* buttons, CCObject* target, SEL_CallFunc selector, bool scrollBar) {
    if (buttons) {
        removeAllChildrenWithCleanup(true);
        m_buttons = buttons;
        listsupport::fitFlags(m_exposed, buttons, true);
    }
    if (m_buttons && m_buttons->count() > 0) {
        createList(scrollBar);
        const float top = m_listRect.getMaxY();
        // The last start leaves room for a full slide: with m_inFrameNum at 20 the cap is 12, so a
        // button at j 15 starts at 12 and ends at 20, with the callback. Below 8 frames the cap is
        // 0 and all start together.
        const int cap = std::max(0, m_inFrameNum - kSlideInFrames);
        int j = 0;
        for (unsigned int i = 0; i < m_buttons->count() && j < m_initDisplayCount; ++i) {
            TouchSprite* button = buttonAt(m_buttons.get(), i);
            // Buttons scrolled past the top are skipped and use up none of m_initDisplayCount;
            // those beyond the count stay at their laid-out places.
            if (!button || getButtonRect(button).origin.y > top) continue;
            reportExposed(button, static_cast<int>(i));
            button->setPositionX(button->getPositionX() + listsupport::kSlideDistance);
            listsupport::slide(button, static_cast<float>(std::min(j, cap)), -listsupport::kSlideDistance,
                               kSlideInFrames);
            ++j;
        }
    }
    // Outside the test, so an empty list tells its target too.
    listsupport::callAfterFrames(this, static_cast<float>(m_inFrameNum), target, selector);
}

void TouchListLayer::animeIn(CCObject* target, SEL_CallFunc selector) { animeIn(nullptr, target, selector, true); }

void TouchListLayer::animeOut(CCObject* target, SEL_CallFunc selector) {
    if (m_buttons) {
        const float top = m_listRect.getMaxY();
        const int cap = std::max(0, m_outFrameNum - kSlideOutFrames);
        int j = 0;
        for (unsigned int i = 0; i < m_buttons->count(); ++i) {
            TouchSprite* button = buttonAt(m_buttons.get(), i);
            if (!button) continue;
            const bool shown = getButtonRect(button).origin.y <= top;
            if (shown && j < m_initDisplayCount) {
                reportExposed(button, static_cast<int>(i));
                listsupport::slide(button, static_cast<float>(std::min(j, cap)), listsupport::kSlideDistance,
                                   kSlideOutFrames);
            } else {
                // Buttons above the list or beyond the display count jump the same distance
                // without a slide, so the whole column ends up moved alike.
                button->setPositionX(button->getPositionX() + listsupport::kSlideDistance);
            }
            if (shown) ++j;
        }
    }
    // Fixed at 10 frames, whatever m_outFrameNum allows for the delays above.
    listsupport::callAfterFrames(this, kOutCallbackFrames, target, selector);
}

CCPoint TouchListLayer::getScrollViewOffset() {
    ScrollLayer* scroll = getScrollLayer();
    return scroll ? scroll->getScrollViewOffset() : CCPointZero;
}

void TouchListLayer::setScrollViewOffset(const CCPoint& offset) {
    if (ScrollLayer* scroll = getScrollLayer()) scroll->setScrollViewOffset(offset);
}

// At the top this equals the view height, however tall the content is: -600 + 1000 and -800 + 1200
// both give 400. A place read before a rebuild can thus be set again after the number of buttons
// changes.
CCPoint TouchListLayer::getScrollViewOffsetFromTop() {
    ScrollLayer* scroll = getScrollLayer();
    if (!scroll) return CCPointZero;
    const CCPoint offset = scroll->getScrollViewOffset();
    return CCPoint(offset.x, offset.y + scroll->getScrollViewSize().height);
}

// The inverse of the getter. The limit of 0 is the offset that shows the bottom: 700 from the top
// in a content of 600 would be 100 and becomes 0.
void TouchListLayer::setScrollViewOffsetFromTop(const CCPoint& offset) {
    ScrollLayer* scroll = getScrollLayer();
    if (!scroll) return;
    scroll->setScrollViewOffset(
        CCPoint(offset.x, std::min(0.f, offset.y - scroll->getScrollViewSize().height)));
}

void TouchListLayer::setScrollViewOffsetByIndex(int index) {
    ScrollLayer* scroll = getScrollLayer();
    if (!scroll || !m_buttons || m_buttons->count() == 0) return;
    const int last = static_cast<int>(m_buttons->count()) - 1;
    if (index < 0 || index > last) {
        CCLogError("TouchListLayer", "setScrollViewOffsetByIndex: index %d outside 0..%d; limited", index, last);
        index = std::clamp(index, 0, last);
    }
    float through = m_margin;
    for (int i = 0; i < index; ++i)
        if (TouchSprite* b = buttonAt(m_buttons.get(), static_cast<unsigned int>(i)))
            through += b->getTouchSize().height + m_margin;
    // Past the first button, one margin is left in view above the chosen one. With a list 400
    // high, ten buttons of 100 and a margin of 10, the total is 1110; index 3 gives through 340
    // and y -380, while index 9 gives 280, limited to 0, the bottom.
    const float y = m_listRect.size.height - totalHeight() + through - (index != 0 ? m_margin : 0);
    scroll->setScrollViewOffset(CCPoint(scroll->getScrollViewOffset().x, std::min(0.f, y)));
}

void TouchListLayer::setInitialScrollViewOffset(const CCPoint& offset) {
    m_pendingOffset = offset;
    m_pendingOffsetSet = true;
}

void TouchListLayer::setScrollViewTouchEnabled(bool enabled) {
    if (ScrollLayer* scroll = getScrollLayer()) scroll->setScrollViewTouchEnabled(enabled);
}

CCRect TouchListLayer::getButtonRect(TouchSprite* button) {
    return listsupport::buttonRect(button, getScrollLayer());
}
