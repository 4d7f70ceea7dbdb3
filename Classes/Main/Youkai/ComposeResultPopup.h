#pragma once
// What the two small popups over the compose result share: a scene of "synthesis_popup" coming in, its
// waiting scene with an effect animation and an OK button, and its scene going out. A missing animation
// is logged and the popup closes back to the result at once.
//
// Children by tag: 0 the animation; the effect and the OK button live in it.

#include "PopupLayer.h"

class CCFlashPlayer;

class ComposeResultPopup : public PopupLayer {
public:
    static constexpr const char* kAnimation = "synthesis_popup";
    static constexpr const char* kOkPicture = "png/button/btn_rgr_l002.png";
    static constexpr int kTagAnimation = 0, kTagEffect = 1, kTagOk = 201;

    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    CCFlashPlayer* getAnimation();
    bool isWaiting() const { return m_waiting; }

protected:
    struct Scenes {
        int in, wait, out;
        // The symbol of the wait scene the OK button sits on, and the one the effect is centred on.
        int ok, effect;
        const char* effectAnimation;
        int effectScene;
    };
    ComposeResultPopup() = default;
    ~ComposeResultPopup() override = default;
    void createLayer() override;
    // Fills the waiting scene.
    virtual void fill(CCFlashPlayer* player) = 0;
    virtual Scenes scenes() const = 0;
    virtual const char* logName() const = 0;

private:
    void onOk(CCNode* node, void* data);
    void endOut(CCNode* node);

    bool m_waiting = false;
    bool m_closing = false;
};
