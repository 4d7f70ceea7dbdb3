#pragma once
// The home screen's question whether to download the voices: "my_page_popup" (which carries the text)
// with an OK and a cancel button calling the caller's callbacks. It claims every touch and has no back
// key; once closed the kept scene's footer comes back on, then the close handler runs.

#include "DialogFrame.h"

class CvdlDialogLayer : public DialogFrame {
public:
    static constexpr const char* kAnimation = "my_page_popup";
    enum Symbols : int { kSymbolOk = 2, kSymbolCancel = 3 };

    // Null when the animation cannot be loaded; the touch priority is the parent's less 10.
    static CvdlDialogLayer* create(CCNode* parent);
    virtual void animeIn(CCObject* target, SEL_CallFuncND okCallback, SEL_CallFuncND cancelCallback);
    virtual void animeOut() { playOut(); }

protected:
    CvdlDialogLayer() = default;
    ~CvdlDialogLayer() override = default;

    bool claimsTouch() const override { return true; }
    void sceneShown(int scene) override;

private:
    CCObject* m_target = nullptr;
    SEL_CallFuncND m_okCallback = nullptr;
    SEL_CallFuncND m_cancelCallback = nullptr;
};
