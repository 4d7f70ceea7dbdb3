#pragma once
// The strip of area (or stage) buttons under a quest map: one button per area, a page each, scrolled
// sideways. Only the button in the middle takes touches; the strip may not be scrolled left of the first
// button nor beyond the highest button the player may choose, and a scroll that ends between two buttons
// snaps to the nearer one and tells the owner once.

#include "CCArray.h"
#include "CCLayer.h"
#include "CCScrollViewDelegate.h"

class CCFlashPlayer;
class CCScrollView;
class MainLayer;

class AreaScrollLayer : public CCLayer, public CCScrollViewDelegate {
public:
    static constexpr const char* kAnimation = "y_quest";
    static constexpr int kLayoutScene = 18;
    static constexpr int kSymbolBounds = 0, kSymbolFirstLine = 1, kSymbolFirstButton = 9;
    static constexpr const char* kLinePicture = "png/quest/quest_parts_line.png";
    static constexpr int kTagScrollView = 0;
    static constexpr float kViewWidth = 640, kViewBottom = 150, kExtraHeight = 20;

    // The owner must outlive the strip; buttons: TouchSprite per area in area order (retained).
    static AreaScrollLayer* create(MainLayer* owner, CCArray* buttons);
    [[nodiscard]] bool init(MainLayer* owner, CCArray* buttons);

    virtual int getCurrentIndex() const { return m_currentIndex; }
    virtual void setCurrentIndex(int index) { m_currentIndex = index; }
    virtual int getSelectableIndex() const { return m_selectableIndex; }
    virtual void setSelectableIndex(int index) { m_selectableIndex = index; }
    virtual CCArray* getButtons() const { return m_buttons.get(); }
    virtual void setButtons(CCArray* buttons) { m_buttons = buttons; }
    void scrollViewDidScroll(CCScrollView* view) override;
    void scrollViewEndScroll(CCScrollView* view) override;
    void scrollViewDidZoom(CCScrollView*) override {}
    float getDeaccelRate() override { return 0.3f; }

    // The handler runs after every index change (setButtonIndex); the target must outlive the strip.
    void addIndexChangedHandler(CCObject* target, SEL_CallFunc selector);
    // Scrolls (animated) to the button, lets it alone take touches and tells the handler.
    void setButtonIndex(int index);
    void setScrollViewTouchEnabled(bool enabled);

    CCScrollView* getScrollView();
    float getSpacing() const { return m_spacing; }

    // The offset kept within [-spacing × selectable, 0].
    static float clampOffset(float offsetX, float spacing, int selectableIndex);
    // The i with -spacing × (i + 0.5) < offset ≤ -spacing × (i − 0.5), or 0 when no button has it.
    static int snapIndex(float offsetX, float spacing, int count);

protected:
    AreaScrollLayer() = default;
    ~AreaScrollLayer() override = default;

private:
    void createLayer();

    // The owner holds the strip, so the link is plain.
    MainLayer* m_owner = nullptr;
    float m_spacing = 0;
    int m_currentIndex = 0;
    int m_selectableIndex = 0;
    CCRefPtr<CCArray> m_buttons;
    CCObject* m_handlerTarget = nullptr;
    SEL_CallFunc m_handler = nullptr;
};
