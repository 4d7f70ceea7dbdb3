#pragma once
// The vertical list of touch buttons most list screens use. The buttons (any heights) are stacked from
// the top of the list rectangle with a margin above, between and below them, clipped to the rectangle,
// and scrolled when they do not fit. An exposure delegate hears when a button first comes into view and
// when it has moved far out of it, so the screen fills rows lazily. The list also plays its slide-in and
// slide-out animations.
//
// Children after a build: tag 1002 the holder (a ScrollLayer when scrolling, else a ClippingCCLayer or,
// without clipping, a plain layer) holding the container of the buttons; tag 1003 a TouchMaskLayer over
// the list rectangle.
//
// The parent and the delegate are not retained: they own the list and outlive it.

#include <vector>

#include "CCArray.h"
#include "CCLayer.h"
#include "ScrollLayer.h"

class TouchListLayer;
class TouchMaskLayer;
class TouchSprite;

class TouchListLayerWasExposedDelegate {
public:
    virtual ~TouchListLayerWasExposedDelegate() = default;
    virtual void touchSpriteWasExposed(TouchListLayer* list, TouchSprite* button, int index) = 0;
    virtual void touchSpriteWasHidden(TouchListLayer* list, TouchSprite* button, int index) {
        (void)list, (void)button, (void)index;
    }
};

class TouchListLayer : public CCLayer, public ScrollLayerDidScrollDelegate {
public:
    static constexpr int kHolderTag = 1002, kMaskTag = 1003;
    // Shift of the buttons to the left of centre when the scroll bar shows.
    static constexpr float kScrollBarShift = 7.5f;

    static TouchListLayer* create(CCLayer* parent);
    static TouchListLayer* create();
    [[nodiscard]] bool init(CCLayer* parent);
    bool init() override { return init(nullptr); }

    virtual float getMargin() const { return m_margin; }
    virtual void setMargin(float margin) { m_margin = margin; }
    virtual const CCRect& getListRect() const { return m_listRect; }
    virtual void setListRect(const CCRect& rect) { m_listRect = rect; }
    virtual CCArray* getButtons() const { return m_buttons.get(); }
    // Also fits the exposed flags to the array: one per button, new ones false.
    virtual void setButtons(CCArray* buttons);
    virtual int getMaskTouchPriority() const { return m_maskTouchPriority; }
    virtual void setMaskTouchPriority(int priority) { m_maskTouchPriority = priority; }
    virtual const CCPoint& getInitialOffset() const { return m_initialOffset; }
    virtual void setInitialOffset(const CCPoint& offset) { m_initialOffset = offset; }
    virtual bool getIsClipping() const { return m_isClipping; }
    virtual void setIsClipping(bool clipping) { m_isClipping = clipping; }
    virtual TouchListLayerWasExposedDelegate* getWasExposedDelegate() const { return m_wasExposedDelegate; }
    virtual void setWasExposedDelegate(TouchListLayerWasExposedDelegate* delegate) {
        m_wasExposedDelegate = delegate;
    }
    virtual int getInFrameNum() const { return m_inFrameNum; }
    virtual void setInFrameNum(int frames) { m_inFrameNum = frames; }
    virtual int getOutFrameNum() const { return m_outFrameNum; }
    virtual void setOutFrameNum(int frames) { m_outFrameNum = frames; }
    virtual int getInitDisplayCount() const { return m_initDisplayCount; }
    virtual void setInitDisplayCount(int count) { m_initDisplayCount = count; }
    // The exposure check, on every scroll.
    void scrollViewDidScroll(CCScrollView* view) override;
    virtual TouchMaskLayer* getTouchMaskLayer();

    // Builds the list from the buttons and the rectangle (nothing without buttons); a build replaces the
    // one before.
    void createList(bool scrollBar);
    // A new list from these buttons, all unexposed; the exposure check runs at once.
    void refresh(CCArray* buttons, bool scrollBar);
    // Builds (from new buttons when given) and slides the first visible buttons in from the right; the
    // target hears the selector after InFrameNum frames.
    void animeIn(CCArray* buttons, CCObject* target, SEL_CallFunc selector, bool scrollBar);
    void animeIn(CCObject* target, SEL_CallFunc selector);
    // Slides the buttons out to the right; the target hears the selector after 10 frames.
    void animeOut(CCObject* target, SEL_CallFunc selector);

    // (0, 0) without a scroll layer.
    CCPoint getScrollViewOffset();
    void setScrollViewOffset(const CCPoint& offset);
    // The offset counted from the container's top: the view height at the top of the list.
    CCPoint getScrollViewOffsetFromTop();
    void setScrollViewOffsetFromTop(const CCPoint& offset);
    // Scrolls so that the button of that index (limited to the buttons) stands at the top.
    void setScrollViewOffsetByIndex(int index);
    // Applied by the next build only.
    void setInitialScrollViewOffset(const CCPoint& offset);
    void setScrollViewTouchEnabled(bool enabled);
    CCRect getButtonRect(TouchSprite* button);

    ScrollLayer* getScrollLayer();
    const std::vector<bool>& getExposedFlags() const { return m_exposed; }

protected:
    TouchListLayer() = default;
    ~TouchListLayer() override;

private:
    void checkExposure();
    void reportExposed(TouchSprite* button, int index);
    // The total height of the stacked buttons with their margins.
    float totalHeight();
    float containerHeight();

    CCLayer* m_parent = nullptr;
    bool m_pendingOffsetSet = false;
    CCPoint m_pendingOffset;
    std::vector<bool> m_exposed;
    float m_margin = 0;
    CCRect m_listRect;
    CCRefPtr<CCArray> m_buttons;
    int m_maskTouchPriority = 0;
    CCPoint m_initialOffset;
    bool m_isClipping = true;
    TouchListLayerWasExposedDelegate* m_wasExposedDelegate = nullptr;
    int m_inFrameNum = 12;
    int m_outFrameNum = 10;
    int m_initDisplayCount = 7;
};
