/*
 * Lays touch buttons out as a grid with header rows and keeps it in step with scrolling, folding
 * and slides. createList takes the height from measure, builds or reuses the holder, places the
 * buttons from the top down and notes where each header belongs. checkScroll pins headers against
 * those noted places and setPartitionVisibled shifts them when a partition folds, so both depend
 * on a finished layout. New buttons come in through takeButtons or setButtons; only the first also
 * sorts new partition starts and drops the last layout's results.
 */
#include "TouchBoxListLayer.h"

#include <algorithm>
#include <cmath>

#include "CCLog.h"
#include "ListSupport.h"
#include "TouchMaskLayer.h"
#include "TouchSprite.h"

using listsupport::buttonAt;

namespace {

// The latest slide-in waits 7 frames and runs 5, so it ends at frame 12, when the callback is due;
// the three numbers have to change together.
constexpr int kSlideInFrames = 5, kSlideInCallbackFrames = 12, kSlideOutCallbackFrames = 10;
constexpr int kSlideInMaxDelay = 7;
constexpr float kSlideOutDelayPerRow = 0.5f, kSlideOutMaxDelay = 3.5f;

}  // namespace

// The scroll layer holds this list as a bare pointer and may outlive it. Children are released by
// the base destructor, after this body, so the lookup still works.
TouchBoxListLayer::~TouchBoxListLayer() {
    if (ScrollLayer* scroll = getScrollLayer()) scroll->setDidScrollDelegate(nullptr);
}

TouchBoxListLayer* TouchBoxListLayer::create(CCLayer* parent) {
    auto* list = new TouchBoxListLayer();
    if (list->init(parent)) {
        list->autorelease();
        return list;
    }
    list->release();
    return nullptr;
}

TouchBoxListLayer* TouchBoxListLayer::create() { return create(nullptr); }

bool TouchBoxListLayer::init(CCLayer* parent) {
    if (!CCLayer::init()) return false;
    m_parent = parent;
    return true;
}

void TouchBoxListLayer::setButtons(CCArray* buttons) {
    m_buttons = buttons;
    listsupport::fitFlags(m_exposed, buttons, false);
}

ScrollLayer* TouchBoxListLayer::getScrollLayer() {
    return dynamic_cast<ScrollLayer*>(getChildByTag(kHolderTag));
}

CCNode* TouchBoxListLayer::getContainer() {
    CCNode* holder = getChildByTag(kHolderTag);
    if (!holder) return nullptr;
    if (auto* scroll = dynamic_cast<ScrollLayer*>(holder)) return scroll->getContainer();
    CCArray* children = holder->getChildren();
    return children && children->count() ? static_cast<CCNode*>(children->objectAtIndex(0)) : nullptr;
}

// A binary search, so m_partitionStarts has to be in ascending order; takeButtons sorts it.
bool TouchBoxListLayer::isHeader(unsigned int index) const {
    return std::binary_search(m_partitionStarts.begin(), m_partitionStarts.end(), static_cast<int>(index));
}

// Walks the buttons in the same steps as createList, so both must change together. A row is added
// only when the next row, the next header or the end closes it. With 2 columns, a vertical margin
// of 10, a header 40 high and three cells 100 high, y goes 10, 60, 170 and the result is 280; the
// partition height is 220, without the header's own 50.
float TouchBoxListLayer::measure() {
    m_partitionOpen.clear();
    m_partitionHeights.clear();
    const int columns = std::max(1, m_verticalLength);
    const float my = m_marginY;
    float rowHeight = 0, y = my, partition = 0;
    int column = 0;
    bool firstHeader = true;
    const unsigned int n = m_buttons ? m_buttons->count() : 0;
    for (unsigned int k = 0; k < n; ++k) {
        TouchSprite* button = buttonAt(m_buttons.get(), k);
        if (!button) continue;
        const float h = button->getTouchSize().height;
        if (isHeader(k)) {
            partition += rowHeight;
            if (!firstHeader) {
                m_partitionHeights.push_back(partition);
                m_partitionOpen.push_back(true);
            }
            firstHeader = false;
            partition = 0;
            y += rowHeight + h + my;
            rowHeight = 0;
            column = 0;
        } else {
            if (column % columns == 0) {
                partition += rowHeight;
                y += rowHeight;
                rowHeight = 0;
                column = 0;
            }
            rowHeight = std::max(rowHeight, h + my);
            ++column;
        }
    }
    partition += rowHeight;
    // No later header closes the last partition. Heights and open flags are pushed in pairs, so an
    // index valid for one is valid for both.
    if (!firstHeader) {
        m_partitionHeights.push_back(partition);
        m_partitionOpen.push_back(true);
    }
    return y + rowHeight;
}

void TouchBoxListLayer::createList() {
    if (!m_buttons) return;
    m_headerPositions.clear();
    const float listY = m_listRect.origin.y;
    const float W = m_listRect.size.width, H = m_listRect.size.height;
    const float total = measure();
    const bool scrolls = total > H;
    const CCSize containerSize(W, scrolls ? total : H);

    CCNode* container = nullptr;
    if (getChildByTag(kHolderTag)) {
        if (ScrollLayer* scroll = getScrollLayer()) {
            // Quiet until the buttons are in place (set again below).
            scroll->setDidScrollDelegate(nullptr);
            const CCPoint offset = scroll->getScrollViewOffset();
            scroll->setScrollViewSize(containerSize);
            scroll->setScrollViewOffset(offset);
        }
        container = getContainer();
    } else {
        CCLayer* layer = CCLayer::create();
        if (!layer) return;
        layer->setContentSize(containerSize);
        CCNode* holder = nullptr;
        if (scrolls) {
            ScrollLayer* scroll = listsupport::makeScrollHolder(m_listRect, layer, m_parent);
            if (scroll && m_pendingOffsetSet) {
                // A pending offset that reaches past the top is replaced by the top itself. With H
                // 400 and a total of 1000 the top is at -600: -500 passes, since 1000 > 900, while
                // -700 fails against 1100 and becomes -600.
                scroll->setScrollViewOffset(total > std::fabs(m_pendingOffset.y) + H
                                                ? m_pendingOffset
                                                : CCPoint(m_pendingOffset.x, H - total));
            }
            holder = scroll;
        } else {
            holder = listsupport::makeStillHolder(m_listRect, layer, m_isClipping);
        }
        if (!holder) {
            CCLogError("TouchBoxListLayer", "no holder for a grid of %u buttons", m_buttons->count());
            return;
        }
        addChild(holder, 0, kHolderTag);
        if (TouchMaskLayer* mask = listsupport::makeMask(m_listRect, m_maskTouchPriority))
            addChild(mask, 0, kMaskTag);
        container = layer;
    }
    m_pendingOffsetSet = false;
    if (!container) return;

    // A grid laid out in a still holder is placed in the list's own space, its x inset instead of moved.
    const float top = container->getContentSize().height + (scrolls ? 0 : listY);
    const float inset = scrolls ? 0 : kStillInset;
    const int columns = std::max(1, m_verticalLength);
    // y counts down from the top edge while node positions count up, hence top - y below. In a
    // still container 400 high with the list at y 50, top is 450 and a margin of 10 starts the
    // grid at 440.
    float y = m_marginY, rowHeight = 0, cursorX = m_marginX;
    int column = 0;
    // m_buttons retains the button, so it survives leaving its old parent, and without cleanup its
    // running actions go on. A button already in the container keeps its z order.
    auto adopt = [container](TouchSprite* button, int z) {
        if (button->getParent() == container) return;
        if (button->getParent()) button->removeFromParentAndCleanup(false);
        // The button of the same tag from an earlier array gives its place to this one.
        if (button->getTag() != kCCNodeTagInvalid)
            if (CCNode* old = container->getChildByTag(button->getTag())) old->removeFromParentAndCleanup(true);
        container->addChild(button, z);
    };
    for (unsigned int k = 0; k < m_buttons->count(); ++k) {
        TouchSprite* button = buttonAt(m_buttons.get(), k);
        if (!button) continue;
        const CCSize& size = button->getTouchSize();
        if (isHeader(k)) {
            y += rowHeight;
            button->setPositionByFlashPos(CCPoint(inset, top - y), true);
            // Array order matches the sorted starts, so entry i belongs to partition start i;
            // checkScroll and setPartitionVisibled pair them by index.
            m_headerPositions.push_back(button->getPositionY());
            y += size.height + m_marginY;
            rowHeight = 0;
            column = 0;
            // Headers go one z above the cells, so that cells pass beneath a pinned header.
            adopt(button, 2);
        } else {
            if (column % columns == 0) {
                y += rowHeight;
                rowHeight = 0;
                cursorX = m_marginX;
                column = 0;
            }
            button->setPositionByFlashPos(CCPoint(cursorX + inset, top - y), true);
            adopt(button, 1);
            cursorX += size.width + m_marginX;
            rowHeight = std::max(rowHeight, size.height + m_marginY);
            ++column;
        }
    }
    // Scroll reports, and header pinning with them, begin only if an exposure delegate is set by
    // now; one set later waits for the next createList.
    if (ScrollLayer* scroll = getScrollLayer(); scroll && m_wasExposedDelegate) scroll->setDidScrollDelegate(this);
}

void TouchBoxListLayer::takeButtons(CCArray* buttons, const std::vector<int>& partitionStarts, bool resetFlags) {
    m_buttons = buttons;
    listsupport::fitFlags(m_exposed, buttons, resetFlags);
    m_partitionStarts = partitionStarts;
    std::sort(m_partitionStarts.begin(), m_partitionStarts.end());
    m_partitionOpen.clear();
    m_partitionHeights.clear();
    m_headerPositions.clear();
}

// With full, the missing holder is what makes createList start from scratch. checkScroll is run by
// hand, since scrolls during the layout reach no delegate.
void TouchBoxListLayer::refresh(CCArray* buttons, const std::vector<int>& partitionStarts, bool full) {
    if (full) removeAllChildrenWithCleanup(true);
    takeButtons(buttons, partitionStarts, full);
    createList();
    if (m_wasExposedDelegate) checkScroll();
}

void TouchBoxListLayer::refresh(CCArray* buttons, bool full) { refresh(buttons, {}, full); }

// Null buttons keep the current array and starts and lay them out again. checkScroll is not run;
// animeInOnly reports the buttons in view itself.
void TouchBoxListLayer::animeIn(CCArray* buttons, const std::vector<int>& partitionStarts, CCObject* target,
                                SEL_CallFunc selector) {
    if (buttons) {
        removeAllChildrenWithCleanup(true);
        takeButtons(buttons, partitionStarts, true);
    }
    if (m_buttons && m_buttons->count() > 0) {
        createList();
        animeInOnly(target, selector);
        return;
    }
    // An empty grid still tells its owner the slide is over, or a screen waiting for it never wakes.
    listsupport::callAfterFrames(this, kSlideInCallbackFrames, target, selector);
}

void TouchBoxListLayer::animeIn(CCArray* buttons, CCObject* target, SEL_CallFunc selector) {
    animeIn(buttons, {}, target, selector);
}

void TouchBoxListLayer::animeIn(CCObject* target, SEL_CallFunc selector) {
    animeIn(nullptr, m_partitionStarts, target, selector);
}

void TouchBoxListLayer::scrollViewDidScroll(CCScrollView*) { checkScroll(); }

void TouchBoxListLayer::checkScroll() {
    ScrollLayer* scroll = getScrollLayer();
    if (m_wasExposedDelegate) {
        listsupport::checkExposure(
            m_buttons.get(), m_exposed, m_listRect, scroll,
            [this](TouchSprite* b, int i) { m_wasExposedDelegate->touchSpriteWasExposed(this, b, i); },
            [this](TouchSprite* b, int i) { m_wasExposedDelegate->touchSpriteWasHidden(this, b, i); });
    }
    if (!m_buttons) return;
    m_pinnedHeader = -1;
    m_pinnedShift = 0;
    const float listTop = m_listRect.getMaxY();
    const std::size_t headers = std::min(m_partitionStarts.size(), m_headerPositions.size());
    for (std::size_t i = 0; i < headers; ++i) {
        const int at = m_partitionStarts[i];
        if (at < 0 || static_cast<unsigned int>(at) >= m_buttons->count()) continue;
        TouchSprite* header = buttonAt(m_buttons.get(), static_cast<unsigned int>(at));
        if (!header) continue;
        // Back to the laid-out place first, or the shift of the last check would distort this
        // measurement.
        header->setPositionY(m_headerPositions[i]);
        const CCRect r = getButtonRect(header);
        const float top = listTop - r.size.height;
        // A header whose laid-out place has reached or passed the top edge is held there. With the
        // list top at 500 and a header 40 high, the limit is 460; a header at 520 has a shift of
        // 60 and is lowered by it. Headers passed earlier are held too, and the last one found
        // counts as pinned.
        if (r.origin.y >= top) {
            m_pinnedHeader = static_cast<int>(i);
            m_pinnedShift = r.origin.y - top;
            header->setPositionY(m_headerPositions[i] - m_pinnedShift);
        }
    }
    for (std::size_t i = 0; i < headers; ++i) {
        const int at = m_partitionStarts[i];
        if (at < 0 || static_cast<unsigned int>(at) >= m_buttons->count()) continue;
        TouchSprite* header = buttonAt(m_buttons.get(), static_cast<unsigned int>(at));
        if (!header) continue;
        // The earlier headers lie in the same spot beneath the pinned one and could take its
        // touches. With nothing pinned the index is -1 and none is disabled.
        if (static_cast<int>(i) < m_pinnedHeader) {
            header->setTouchDisable();
        } else if (header->getTouchDisable()) {
            // Only a disabled one: enabling resets the press of a header being touched.
            header->setTouchEnable();
        }
    }
}

void TouchBoxListLayer::setPartitionVisibled(int partition, bool open) {
    const int partitions = static_cast<int>(std::min(m_partitionStarts.size(), m_partitionOpen.size()));
    if (partition < 0 || partition >= partitions) {
        CCLogError("TouchBoxListLayer", "setPartitionVisibled: partition %d outside 0..%d; ignored", partition,
                   partitions - 1);
        return;
    }
    if (m_partitionOpen[partition] == open || !m_buttons) return;
    const float extra = partition == m_pinnedHeader ? m_pinnedShift : 0;
    m_partitionOpen[partition] = open;
    const unsigned int first = static_cast<unsigned int>(m_partitionStarts[partition]) + 1;
    const unsigned int next = static_cast<std::size_t>(partition) + 1 < m_partitionStarts.size()
                                  ? static_cast<unsigned int>(m_partitionStarts[partition + 1])
                                  : m_buttons->count();
    // d is how far the content shrinks: positive on closing, negative on opening.
    const float d = open ? -m_partitionHeights[partition] : m_partitionHeights[partition];

    ScrollLayer* scroll = getScrollLayer();
    if (scroll) {
        const CCSize size = scroll->getScrollViewSize();
        scroll->setScrollViewSize(CCSize(size.width, size.height - d));
        const CCPoint offset = scroll->getScrollViewOffset();
        // Raising the offset by what the height lost keeps the content's top where it is on
        // screen. Closing 220 at offset -600 of 1000 gives -380 of 780; both put the top at 400.
        scroll->setScrollViewOffset(CCPoint(offset.x, offset.y + d));
    }
    // Pinned headers return to their laid-out places, or the pin shift would end up in the
    // positions stored below.
    for (std::size_t i = 0; i < m_headerPositions.size() && i < m_partitionStarts.size(); ++i)
        if (TouchSprite* h = buttonAt(m_buttons.get(), static_cast<unsigned int>(m_partitionStarts[i])))
            h->setPositionY(m_headerPositions[i]);
    for (unsigned int k = 0; k < m_buttons->count(); ++k) {
        TouchSprite* button = buttonAt(m_buttons.get(), k);
        if (!button) continue;
        float y = button->getPositionY();
        // Positions count from the container's bottom, which has risen by d, so taking d off keeps
        // the buttons above the fold still on screen. Those from next on get d back and rise with
        // the container; in a still holder only they move.
        if (scroll) y -= d;
        if (k >= first && k < next) button->setVisible(open);
        if (k >= next) y += d;
        button->setPositionY(y);
    }
    for (std::size_t i = 0; i < m_headerPositions.size() && i < m_partitionStarts.size(); ++i)
        if (TouchSprite* h = buttonAt(m_buttons.get(), static_cast<unsigned int>(m_partitionStarts[i])))
            m_headerPositions[i] = h->getPositionY();
    // The pinned header's own place was this far above the list top; scrolling back by that amount
    // brings it to the edge, with its cells right below.
    if (scroll && extra != 0) {
        const CCPoint offset = scroll->getScrollViewOffset();
        scroll->setScrollViewOffset(CCPoint(offset.x, offset.y - extra));
    }
    checkScroll();
}

// The cast turns a negative index into a huge one, so a single comparison covers both ends. The
// flag is set before the call, so a nested report for the same button stops at the test.
void TouchBoxListLayer::reportExposed(TouchSprite* button, int index) {
    if (!m_wasExposedDelegate || static_cast<std::size_t>(index) >= m_exposed.size() || m_exposed[index]) return;
    m_exposed[index] = true;
    m_wasExposedDelegate->touchSpriteWasExposed(this, button, index);
}

// Rows are numbered among the buttons in the band, starting at 0. With 2 columns, a header, three
// cells and a second header get rows 0, 1, 1, 2 and 3. Without rowAfterEveryHeader a header with
// touch disabled adds no row: it lies beneath the pinned one, and both share a delay.
template <class Each, class Outside>
void TouchBoxListLayer::forEachInBand(bool rowAfterEveryHeader, Each each, Outside outside) {
    if (!m_buttons) return;
    const float bottom = m_listRect.origin.y, top = m_listRect.getMaxY();
    const int columns = std::max(1, m_verticalLength);
    int row = 0, column = 0;
    bool previousHeader = false;
    for (unsigned int k = 0; k < m_buttons->count(); ++k) {
        TouchSprite* button = buttonAt(m_buttons.get(), k);
        if (!button) continue;
        const CCRect r = getButtonRect(button);
        // A button's bottom edge may be up to half its height above the list: with the top at 500
        // and a height of 100, up to 550.
        if (!button->isVisible() || r.origin.y - r.size.height / 2 > top || r.getMaxY() < bottom) {
            outside(button);
            continue;
        }
        const bool header = isHeader(k);
        if (header) {
            if (row != 0 && !previousHeader) ++row;
            column = 0;
        } else {
            if (column != 0 && column % columns == 0) {
                ++row;
                column = 0;
            }
            ++column;
        }
        each(button, static_cast<int>(k), row);
        if (header && (rowAfterEveryHeader || !button->getTouchDisable())) ++row;
        previousHeader = header;
    }
}

void TouchBoxListLayer::animeInOnly(CCObject* target, SEL_CallFunc selector) {
    forEachInBand(
        false,
        [this](TouchSprite* button, int index, int row) {
            reportExposed(button, index);
            button->setPositionX(button->getPositionX() + listsupport::kSlideDistance);
            listsupport::slide(button, static_cast<float>(std::min(row, kSlideInMaxDelay)),
                               -listsupport::kSlideDistance, kSlideInFrames);
        },
        [](TouchSprite*) {});
    listsupport::callAfterFrames(this, kSlideInCallbackFrames, target, selector);
}

void TouchBoxListLayer::animeOut(CCObject* target, SEL_CallFunc selector) {
    forEachInBand(
        true,
        [](TouchSprite* button, int, int row) {
            listsupport::slide(button, std::min(static_cast<float>(row) * kSlideOutDelayPerRow, kSlideOutMaxDelay),
                               listsupport::kSlideDistance, 1);
        },
        [](TouchSprite* button) {
            // Buttons out of view skip the slide but take the same step, so the grid stays aligned
            // as a whole.
            button->setPositionX(button->getPositionX() + listsupport::kSlideDistance);
        });
    listsupport::callAfterFrames(this, kSlideOutCallbackFrames, target, selector);
}

CCPoint TouchBoxListLayer::getScrollViewOffset() {
    ScrollLayer* scroll = getScrollLayer();
    return scroll ? scroll->getScrollViewOffset() : CCPointZero;
}

void TouchBoxListLayer::setScrollViewOffset(const CCPoint& offset) {
    if (ScrollLayer* scroll = getScrollLayer()) scroll->setScrollViewOffset(offset);
}

void TouchBoxListLayer::setInitialScrollViewOffset(const CCPoint& offset) {
    m_pendingOffset = offset;
    m_pendingOffsetSet = true;
}

// With a scroll layer this is the offset that shows the grid's top, such as 400 - 1000 = -600.
float TouchBoxListLayer::getHeightGap() {
    ScrollLayer* scroll = getScrollLayer();
    const float h = m_listRect.size.height;
    CCNode* container = scroll ? scroll->getContainer() : nullptr;
    return container ? h - container->getContentSize().height : h;
}

CCRect TouchBoxListLayer::getButtonRect(TouchSprite* button) {
    return listsupport::buttonRect(button, getScrollLayer());
}
