#pragma once
// A row of large buttons one page apart inside a clipped window, one per page, moved between pages on
// request (the owning screen's arrow buttons, not swipes). Only the current page's button takes touches,
// and only when it took them when setup ran.
//
// The owner sets the content size, position, Origin and Buttons, adds the layer to its parent and then
// calls setup().

#include "CCArray.h"
#include "ClippingCCLayer.h"

class PageListLayer : public ClippingCCLayer {
public:
    // The tag of the page move, so a new move replaces a running one.
    static constexpr int kMoveActionTag = 1;
    static constexpr float kMoveSeconds = 0.25f;

    CREATE_FUNC(PageListLayer)
    bool init() override;

    // CCBool per button: whether it was touchable when setup ran.
    virtual CCArray* getTouchEnableList() const { return m_touchEnableList.get(); }
    virtual void setTouchEnableList(CCArray* list) { m_touchEnableList = list; }
    virtual CCArray* getButtons() const { return m_buttons.get(); }
    virtual void setButtons(CCArray* buttons) { m_buttons = buttons; }
    virtual int getPage() const { return m_page; }
    virtual void setPage(int page) { m_page = page; }

    // Lays the buttons out side by side from page 0.
    void setup();
    // Moves every button so that the page's one is centred, over kMoveSeconds.
    void setAndUpdatePagePosition(int page);
    // Only the current page's button stays touchable.
    void setButtonEnable();

    float getPageWidth() const { return m_pageWidth; }

protected:
    PageListLayer() = default;
    ~PageListLayer() override = default;

private:
    CCRefPtr<CCArray> m_touchEnableList;
    CCRefPtr<CCArray> m_buttons;
    float m_pageWidth = 0;
    int m_page = 0;
};
