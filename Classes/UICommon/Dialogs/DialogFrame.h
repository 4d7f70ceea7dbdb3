#pragma once
// The shape every dialog of the UI kit shares: a plain layer holding its animation player (child tag
// 0), opened and closed through the player's scenes
//
//   open (status 0, in scene) -> end of the in scene: wait scene -> close: out scene
//   -> end of the out scene (status 1): the kept scene's footer back on, then the close handler
//
// and taking single touches at its own priority: it claims every touch while open (some dialogs claim
// every touch at all times), so nothing below it is touched. Each opening writes one run-trace line
// naming the most derived class and the dialog's type.
//
// The close handler's target and the kept main scene are not retained: they own the dialog (or its
// owner) and outlive it.

#include <string>

#include "CCArray.h"
#include "CCLayer.h"
#include "CCSelectors.h"

class CCFlashPlayer;
class MainScene;
class TouchSprite;

class DialogFrame : public CCLayer {
public:
    enum DialogStatus : int { kStatusOpen = 0, kStatusClosed = 1 };
    static constexpr int kPlayerTag = 0;
    // A dialog's touch priority is this much lower than the opening layer's (a lower number is asked
    // first); its buttons have the dialog's less 1.
    static constexpr int kPriorityStep = 10;
    static constexpr float kButtonPressScale = 1.05f;
    // The message label's look in every dialog that carries a text.
    static constexpr int kMessageTag = 105;
    static constexpr float kMessageFontSize = 28;
    static constexpr int kTapState = 1;

    virtual int getStatus() const { return m_status; }
    virtual void setStatus(int status) { m_status = status; }
    // Called after the out-animation, replacing an earlier handler.
    virtual void addCloseHandler(CCObject* target, SEL_CallFunc handler);
    // The scene whose footer comes back on when the dialog has closed.
    virtual void addMainScene(MainScene* scene) { m_scene = scene; }
    MainScene* getMainScene() const { return m_scene; }
    CCFlashPlayer* getPlayer();
    // Whether the out-animation has started since the last opening.
    bool isClosing() const { return m_closing; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    // The ends of the in and out scenes.
    void endAnimeIn(CCNode* node);
    void endAnimeOut(CCNode* node);

    // The text, in the dialog's message look (font kind 0, white, left, top), into the player's symbol.
    static void putMessage(CCFlashPlayer* player, int symbol, const std::string& text, float fontSize);
    // Whether a button callback's state is the tap (the state every dialog acts on).
    static bool isTap(void* state) { return state && *static_cast<int*>(state) == kTapState; }
    // The parent's touch priority (0 for a node that is no layer) less one step.
    static int priorityBelow(CCNode* parent);

protected:
    DialogFrame() = default;
    ~DialogFrame() override = default;

    // The player of "flash/<animation>.bin" as child tag 0, one-by-one touch at the priority, the back
    // key as asked; false when the animation cannot be loaded.
    [[nodiscard]] bool initFrame(const char* animation, int touchPriority, bool backKey);
    // Shows the scene; with end set, calls it once when the scene has played. False without the scene.
    bool showScene(int scene, SEL_CallFuncN end);
    // Opening: status open, one trace line, the in scene now and the wait scene when it has played.
    void playIn(int type);
    // Closing, once per opening: the out scene, and closed() when it has played. False when already
    // closing.
    bool playOut();
    // Closing without the out scene, for a dialog that stays until its scene goes: no key or second
    // close acts on it any more.
    void leaveWithScene() {
        m_closing = true;
        setKeypadEnabled(false);
    }
    // The scenes of the opening.
    virtual int inScene() { return 0; }
    virtual int waitScene() { return 1; }
    virtual int outScene() { return 2; }
    // Each scene of the opening has been shown: the place to fill it.
    virtual void sceneShown(int) {}
    // The out scene has played: by default finishClosing.
    virtual void closed() { finishClosing(); }
    // Status closed, the kept scene's footer back on (and the scene forgotten), then the close handler.
    void finishClosing();
    // Whether a touch that reaches the dialog is claimed.
    virtual bool claimsTouch() const { return m_status == kStatusOpen; }
    // A button of the picture centred in the symbol, one step above the dialog, with the target and
    // callback; in the button group when asked.
    TouchSprite* addButton(int symbol, const std::string& picture, CCObject* target, SEL_CallFuncND callback,
                           int tag, bool grouped);
    // The grouped buttons all enabled or disabled.
    void setGroupTouchEnabled(bool enabled);
    CCArray* buttonGroup() { return m_buttons; }
    void setButtonGroup(CCArray* buttons) { m_buttons = buttons; }

    MainScene* m_scene = nullptr;

private:
    int m_status = kStatusClosed;
    bool m_closing = false;
    CCObject* m_closeTarget = nullptr;
    SEL_CallFunc m_closeHandler = nullptr;
    CCRefPtr<CCArray> m_buttons = CCArray::create();
};
