#pragma once
// A grid of touch buttons in rows of VerticalLength cells. Chosen buttons (the partition starts) are
// full-width headers that begin a partition; a partition can be closed (its cells hidden and the grid
// below moved up) and opened again, and while the grid scrolls the header of the partition at the top
// stays pinned to the list's top edge. Like the touch list it clips, scrolls when the grid is taller
// than its rectangle, reports buttons coming into view or moving far out of it, and slides its buttons
// in and out.
//
// Children after a first build: tag 0 the holder (a ScrollLayer when scrolling, else a ClippingCCLayer
// or a plain layer) holding the container; tag 1 a TouchMaskLayer over the list rectangle.
//
// The parent and the delegate are not retained: they own the grid and outlive it.

#include <vector>

#include "CCArray.h"
#include "CCLayer.h"
#include "ScrollLayer.h"

class TouchBoxListLayer;
class TouchSprite;

class TouchBoxListLayerWasExposedDelegate {
public:
    virtual ~TouchBoxListLayerWasExposedDelegate() = default;
    virtual void touchSpriteWasExposed(TouchBoxListLayer* list, TouchSprite* button, int index) = 0;
    virtual void touchSpriteWasHidden(TouchBoxListLayer* list, TouchSprite* button, int index) = 0;
};

class TouchBoxListLayer : public CCLayer, public ScrollLayerDidScrollDelegate {
public:
    static constexpr int kHolderTag = 0, kMaskTag = 1;
    // Where a grid that fits its rectangle starts its rows and headers.
    static constexpr float kStillInset = 15;

    static TouchBoxListLayer* create(CCLayer* parent);
    static TouchBoxListLayer* create();
    [[nodiscard]] bool init(CCLayer* parent);
    bool init() override { return init(nullptr); }

    virtual float getMarginX() const { return m_marginX; }
    virtual void setMarginX(float margin) { m_marginX = margin; }
    virtual float getMarginY() const { return m_marginY; }
    virtual void setMarginY(float margin) { m_marginY = margin; }
    virtual int getVerticalLength() const { return m_verticalLength; }
    virtual void setVerticalLength(int cells) { m_verticalLength = cells; }
    virtual const CCRect& getListRect() const { return m_listRect; }
    virtual void setListRect(const CCRect& rect) { m_listRect = rect; }
    virtual CCArray* getButtons() const { return m_buttons.get(); }
    // Also fits the exposed flags to the array: one per button, new ones false.
    virtual void setButtons(CCArray* buttons);
    virtual int getMaskTouchPriority() const { return m_maskTouchPriority; }
    virtual void setMaskTouchPriority(int priority) { m_maskTouchPriority = priority; }
    virtual bool getIsClipping() const { return m_isClipping; }
    virtual void setIsClipping(bool clipping) { m_isClipping = clipping; }
    virtual TouchBoxListLayerWasExposedDelegate* getWasExposedDelegate() const { return m_wasExposedDelegate; }
    virtual void setWasExposedDelegate(TouchBoxListLayerWasExposedDelegate* delegate) {
        m_wasExposedDelegate = delegate;
    }
    // The scroll check: exposure, the pinned header, the headers' touch.
    void scrollViewDidScroll(CCScrollView* view) override;

    // Builds the grid, or lays it out again inside the holder of the last build.
    void createList();
    // Takes the buttons and partition starts and lays them out; with full a first build from scratch
    // (all buttons unexposed), else inside the current holder at the current scroll place.
    void refresh(CCArray* buttons, const std::vector<int>& partitionStarts, bool full);
    void refresh(CCArray* buttons, bool full);
    // A first build from the buttons when given, then the slide-in.
    void animeIn(CCArray* buttons, const std::vector<int>& partitionStarts, CCObject* target, SEL_CallFunc selector);
    void animeIn(CCArray* buttons, CCObject* target, SEL_CallFunc selector);
    void animeIn(CCObject* target, SEL_CallFunc selector);
    // The buttons in view slide in row by row; the target hears the selector after 12 frames.
    void animeInOnly(CCObject* target, SEL_CallFunc selector);
    // They slide out; the target hears the selector after 10 frames.
    void animeOut(CCObject* target, SEL_CallFunc selector);

    // Closes or opens a partition; a partition number outside the headers does nothing.
    void setPartitionVisibled(int partition, bool open);

    // (0, 0) without a scroll layer.
    CCPoint getScrollViewOffset();
    void setScrollViewOffset(const CCPoint& offset);
    // Applied by the next first build.
    void setInitialScrollViewOffset(const CCPoint& offset);
    // The list height less the container's height with a scroll layer, else the list height.
    float getHeightGap();
    CCRect getButtonRect(TouchSprite* button);

    ScrollLayer* getScrollLayer();
    CCNode* getContainer();
    const std::vector<bool>& getExposedFlags() const { return m_exposed; }
    const std::vector<bool>& getPartitionOpen() const { return m_partitionOpen; }
    const std::vector<float>& getPartitionHeights() const { return m_partitionHeights; }
    int getPinnedHeader() const { return m_pinnedHeader; }
    float getPinnedShift() const { return m_pinnedShift; }

protected:
    TouchBoxListLayer() = default;
    ~TouchBoxListLayer() override;

private:
    // Total height of the grid; fills the partition heights and open flags.
    float measure();
    bool isHeader(unsigned int index) const;
    void takeButtons(CCArray* buttons, const std::vector<int>& partitionStarts, bool resetFlags);
    void checkScroll();
    void reportExposed(TouchSprite* button, int index);
    // The shown buttons that lie in the list band, in order, with the slide's row number of each; the
    // others go to outside.
    template <class Each, class Outside>
    void forEachInBand(bool rowAfterEveryHeader, Each each, Outside outside);

    CCLayer* m_parent = nullptr;
    CCPoint m_pendingOffset;
    bool m_pendingOffsetSet = false;
    std::vector<bool> m_exposed;
    std::vector<int> m_partitionStarts;
    std::vector<bool> m_partitionOpen;
    std::vector<float> m_partitionHeights;
    std::vector<float> m_headerPositions;
    int m_pinnedHeader = -1;
    float m_pinnedShift = 0;
    CCRefPtr<CCArray> m_buttons;
    int m_verticalLength = 2;
    float m_marginX = 0, m_marginY = 0;
    CCRect m_listRect;
    int m_maskTouchPriority = -135;
    bool m_isClipping = true;
    TouchBoxListLayerWasExposedDelegate* m_wasExposedDelegate = nullptr;
};
