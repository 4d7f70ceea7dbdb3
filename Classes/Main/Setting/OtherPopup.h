#pragma once
// What the other menu's small popups share: a layer over its owner (the owner's touch priority less 10)
// that swallows every touch while it is up, one animation player (child tag 0) played through an in, a
// wait and an out scene, the buttons of its wait scene, and its own removal when the out scene ends. The
// opener hears the closing through a close handler (not retained: the opener owns the popup).

#include <string>

#include "CCArray.h"
#include "CCLayer.h"

class CCFlashPlayer;
class TouchSprite;

class OtherPopup : public CCLayer {
public:
    static constexpr int kTagPlayer = 0;
    static constexpr float kPressScale = 1.05f;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    virtual void animeIn();
    virtual void animeOut();
    void addCloseHandler(CCObject* target, SEL_CallFunc handler) {
        m_closeTarget = target;
        m_closeHandler = handler;
    }

    CCFlashPlayer* getPlayer();
    CCNode* getOwner() const { return m_owner; }
    CCArray* getBtnGroup() const { return m_buttons.get(); }
    TouchSprite* getButton(int tag) const;
    bool isShown() const { return m_shown; }
    bool isClosing() const { return m_closing; }

protected:
    OtherPopup() = default;
    ~OtherPopup() override = default;

    // The animation and the scenes; the popup sits at the owner's origin.
    [[nodiscard]] bool initPopup(CCNode* owner, const char* animation, int in, int wait, int out);
    virtual void buildWaitScene() {}
    // Called when the out scene starts (before the close handler, which runs at its end).
    virtual void closing() {}
    virtual void endAnimeIn(CCNode* node);
    virtual void endAnimeOut(CCNode* node);

    TouchSprite* addButton(int symbol, const std::string& picture, SEL_CallFuncND callback, int tag);
    void setButtonsEnabled(bool enabled);
    void releaseButtons();

private:
    CCNode* m_owner = nullptr;
    const char* m_animation = "";
    int m_in = 0, m_wait = 1, m_out = 2;
    CCRefPtr<CCArray> m_buttons;
    CCObject* m_closeTarget = nullptr;
    SEL_CallFunc m_closeHandler = nullptr;
    bool m_shown = false;
    bool m_closing = false;
};
