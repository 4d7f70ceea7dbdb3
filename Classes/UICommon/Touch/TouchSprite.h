#pragma once
// The touch button of the whole game: an engine sprite (a picture, a plain colour, or nothing when it only
// marks an area) that takes single touches from the dispatcher, swallowing the ones it claims. A press
// scales it up, a release scales it back, and it reports to one callback, a target and a member function
// called with the sprite and a pointer to an integer state:
//   0  released inside (at touch-up, at once)
//   1  the tap (when the release animation has ended, as a call action)
//   2  a long touch (held for the threshold, as a call action)
// Handlers act on 1 (and 2 where they take long touches); groups use 0.
//
// Without multi push the sprite disables itself after each tap or long touch until its owner calls
// setTouchEnable. A touch is claimed only inside the hit area (0, 0, touch size) in the sprite's space,
// while it is visible, enabled and not animating; other touches pass to handlers of lower priority.
//
// Options: a long touch (timed on a monotonic clock), a vertical flick that throws the sprite up or down,
// a dark display, fading of the children, and an owner-given id string.
//
// The callback targets are not retained: they are the sprite's owners and must outlive it.

#include <chrono>
#include <deque>
#include <string>

#include "CCSprite.h"
#include "CCTouchDelegate.h"

class TouchSprite : public CCSprite, public CCTargetedTouchDelegate {
public:
    enum TouchSpriteState {
        kStateNormal = 0,
        kStatePressed = 1,
        kStateReleasedInside = 2,
        kStateCancelled = 3,
    };

    // Values the callback's state pointer holds.
    enum CallbackState { kCallbackReleased = 0, kCallbackTap = 1, kCallbackLongTouch = 2 };

    struct flickInfo {
        uint8_t opacity = 255;  // the children's opacity, remembered for the next fade
        CCPoint startPosition;
        CCPoint lastStep;
        CCPoint touchStart;
        bool inFlick = false;
        // True until a claimed touch starts following: nothing to follow or snap back yet.
        bool finished = true;
        CCObject* callbackTarget = nullptr;
        SEL_CallFuncND callback = nullptr;
        CCObject* stateTarget = nullptr;
        SEL_CallFuncND stateCallback = nullptr;
        int zOrder = 0;
    };

    struct RequestOpacity {
        float duration = 0;
        float elapsed = 0;
        int from = 0;
        int to = 0;
    };

    // The clock the long touch is timed on; tests replace it.
    using Clock = std::chrono::steady_clock::time_point (*)();
    static void setClock(Clock clock);

    // A picture; the hit area is its size. Null when the picture cannot be loaded.
    static TouchSprite* create(const char* fileName, CCObject* target, SEL_CallFuncND selector, int tag,
                               float pressScale);
    // An area of that size that draws nothing.
    static TouchSprite* create(const CCSize& size, CCObject* target, SEL_CallFuncND selector, int tag,
                               float pressScale);
    // An area of the node's size with the node as its child (tag 0), centred.
    static TouchSprite* create(CCNode* node, CCObject* target, SEL_CallFuncND selector, int tag,
                               float pressScale);
    // A plain rectangle of that colour and opacity.
    static TouchSprite* create(const ccColor3B& color, uint8_t opacity, const CCSize& size, CCObject* target,
                               SEL_CallFuncND selector, int tag, float pressScale);

    [[nodiscard]] bool initWithFile(const char* fileName, CCObject* target, SEL_CallFuncND selector, int tag,
                                    float pressScale);
    [[nodiscard]] bool initWithSize(const CCSize& size, CCObject* target, SEL_CallFuncND selector, int tag,
                                    float pressScale);
    [[nodiscard]] bool initWithColor(const ccColor3B& color, uint8_t opacity, const CCSize& size,
                                     CCObject* target, SEL_CallFuncND selector, int tag, float pressScale);

    // --- owner-facing operations ------------------------------------------------------------------------
    // Held for at least the long-touch threshold.
    virtual bool checkLongTouch();
    virtual const std::string& getIdStr() const { return m_idStr; }
    virtual void setIdStr(const std::string& id) { m_idStr = id; }
    virtual float getXOffset() const { return m_xOffset; }
    virtual void setXOffset(float offset) { m_xOffset = offset; }
    virtual float getYOffset() const { return m_yOffset; }
    virtual void setYOffset(float offset) { m_yOffset = offset; }
    virtual bool getParentColorIgnored() const { return m_parentColorIgnored; }
    virtual void setParentColorIgnored(bool ignored) { m_parentColorIgnored = ignored; }
    virtual float getInitScale() const { return m_initScale; }
    virtual void setInitScale(float scale) { m_initScale = scale; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

    // The first child, or null.
    virtual CCNode* getChildNode();
    // Ends a touch in progress as if the engine had cancelled it.
    virtual void touchAborted();
    // Over a symbol whose position p is its top-left corner: (p.x + width / 2, p.y − height / 2). The
    // flag is not used.
    virtual void setPositionByFlashPos(const CCPoint& p, bool topLeft);
    // Over a symbol whose position p is given with anchor a.
    virtual void setPositionByFlashPos(const CCPoint& p, const CCPoint& anchor);
    // Takes effect when the sprite next enters the scene.
    virtual void setTouchPriority(int priority) { m_touchPriority = priority; }
    int getTouchPriority() const { return m_touchPriority; }
    virtual void setMultiPush(bool multiPush) { m_multiPush = multiPush; }
    bool isMultiPush() const { return m_multiPush; }
    virtual void setTouchDisable() { m_touchDisabled = true; }
    // Dark display (level 0), then disabled.
    virtual void setTouchDisableWithDisplay();
    // Enabled and back in the normal state.
    virtual void setTouchEnable();
    // Normal display, short touch on, enabled.
    virtual void setTouchEnableWithDisplay();
    virtual bool getTouchDisable() const { return m_touchDisabled; }
    virtual void setCallback(CCObject* target, SEL_CallFuncND selector);
    virtual void setFlickEnable(bool enabled) { m_flickEnabled = enabled; }
    // Called with the sprite as data when a flick throws it away.
    virtual void setFlickCallback(CCObject* target, SEL_CallFuncND selector);
    // Called with a pointer to an integer: 1 when a flick starts, 0 when it has ended.
    virtual void setFlickStateCallback(CCObject* target, SEL_CallFuncND selector);
    virtual void enableLongTouch() { m_longTouchEnabled = true; }
    virtual void disableLongTouch() { m_longTouchEnabled = false; }
    // Level 1 darkens less than the others.
    virtual void enableDark(int level);
    virtual void disableDark();
    virtual void enableShortTouch() { m_shortTouchEnabled = true; }
    virtual void disableShortTouch() { m_shortTouchEnabled = false; }

    // Ignored while parent colour is ignored.
    void setColor(const ccColor3B& color) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // An area draws nothing itself (its children draw).
    void draw() override;

    // --- state machine (public for the owners that drive it) ----------------------------------------------
    void setState(int state);
    void runAnimationOnState(bool waitForRunning);
    void endAnimation();
    // The world point lies in the hit area.
    bool checkPositionContains(const CCPoint& worldPoint);
    // Adds the node as a child (z 0) at the centre of the hit area.
    void addNode(CCNode* node, int tag);
    static void setOpacityNode(CCNode* node, uint8_t opacity);
    static void setOpacityAll(CCArray* children, uint8_t opacity);
    // Advances the first queued fade of the children.
    void opacity(float dt);
    void runActionOpacity(int to, int from, float duration, bool replace);
    void endFlick(bool snapBack, float dy);
    void flickEnded();
    void tick();
    void setCancel();

    int getState() const { return m_state; }
    bool isAreaOnly() const { return m_areaOnly; }
    bool isDark() const { return m_dark; }
    bool isLongTouchEnabled() const { return m_longTouchEnabled; }
    bool isShortTouchEnabled() const { return m_shortTouchEnabled; }
    bool isFlickEnabled() const { return m_flickEnabled; }
    const CCSize& getTouchSize() const { return m_touchSize; }
    float getPressScale() const { return m_pressScale; }
    void setPressScale(float scale) { m_pressScale = scale; }
    float getPressDuration() const { return m_pressDuration; }
    float getReleaseDuration() const { return m_releaseDuration; }
    int getLongTouchThreshold() const { return m_longTouchThreshold; }
    const flickInfo& getFlickInfo() const { return m_flick; }
    std::size_t getOpacityRequestCount() const { return m_opacityRequests.size(); }

    // Tag of the dark overlay of an area.
    static constexpr int kDarkOverlayTag = 1;
    // Where a flicked sprite is raised within its parent while it follows the finger.
    static constexpr int kFlickZOrder = 1000;

protected:
    TouchSprite() = default;
    ~TouchSprite() override = default;

    template <class... Args>
    static TouchSprite* make(bool (TouchSprite::*init)(Args...), Args... args);
    // The settings every creation form shares.
    void setUp(CCObject* target, SEL_CallFuncND selector, int tag, float pressScale);
    // Runs the callback now or as a call action; the state pointer stays valid while the sprite lives.
    void report(int state, bool asAction);
    void runFlickCallback();
    void startFlickIfVertical(CCTouch* touch);
    void followFlick(CCTouch* touch);
    void removeDarkOverlay();
    void scheduleTicks();
    void unscheduleTicks();

    int m_touchPriority = 0;
    float m_pressDuration = 0.08f;
    float m_releaseDuration = 0.08f;
    float m_pressScale = 1.05f;
    bool m_multiPush = false;
    bool m_touchDisabled = false;
    bool m_longTouchEnabled = false;
    bool m_longTouchArmed = false;
    bool m_dark = false;
    bool m_shortTouchEnabled = true;
    bool m_flickEnabled = false;
    bool m_updateScheduled = false;
    bool m_areaOnly = false;
    int m_state = kStateNormal;
    bool m_animationPending = false;
    bool m_releasedInside = false;
    CCSize m_touchSize;
    CCObject* m_target = nullptr;
    SEL_CallFuncND m_selector = nullptr;
    std::chrono::steady_clock::time_point m_touchDownTime{};
    float m_heldTime = 0;  // milliseconds
    CCPoint m_touchDownPoint;
    flickInfo m_flick;
    int m_flickStateValue = 0;
    std::deque<RequestOpacity> m_opacityRequests;
    int m_longTouchThreshold = 500;
    std::string m_idStr;
    float m_xOffset = 0, m_yOffset = 0;
    bool m_parentColorIgnored = false;
    float m_initScale = 1.0f;
    // The values the callback's state pointer points at, one per state so a queued call reads its own.
    int m_reportedStates[3] = {kCallbackReleased, kCallbackTap, kCallbackLongTouch};
};
