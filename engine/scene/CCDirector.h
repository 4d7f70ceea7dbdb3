#pragma once
// The one director: it owns the scheduler, the action manager and the touch and keypad dispatchers,
// keeps the stack of scenes and runs the frame.
//
// A frame (mainLoop, driven by the runner or a test with the frame's duration):
//   1. the scheduler runs with the frame time (the scheduler applies its time scale; the action manager
//      is one of its updates, at system priority) unless the director is paused;
//   2. a pending scene change takes place;
//   3. drawScene visits the running scene;
//   4. the frame counter goes up;
//   5. the autorelease pool is drained.
//
// Frame skip in battle: while the in-battle flag is set, a frame longer than the animation interval runs
// the scheduler in steps of at most one interval, up to the maximum frame skip of steps, so the battle's
// game time keeps up with the wall clock when drawing lags; time beyond that many intervals is dropped.
// Outside battle the scheduler runs once with the whole frame time.
//
// Scene changes asked for during a frame take effect in step 2 of the same frame (or of the next one
// when asked for after it). With a plain change the running scene exits (and is cleaned up unless it was
// pushed) before the new one enters and is told its enter transition has finished.
//
// Fresh director: purgeDirector() tears everything down (the running scene exits and is cleaned up, the
// dispatchers forget their handlers, the scheduler and the action manager are emptied and released) and
// the next sharedDirector() builds a new one. end() asks for the same teardown of scenes at the next
// frame; afterwards isEnded() is true and the runner stops calling mainLoop.

#include "CCGeometry.h"
#include "CCObject.h"

#include <functional>
#include <map>
#include <utility>

class CCActionManager;
class CCArray;
class CCEGLView;
class CCKeypadDispatcher;
class CCScene;
class CCScheduler;
class CCTouch;
class CCTouchDispatcher;

class CCDirector : public CCObject {
public:
    static CCDirector* sharedDirector();
    static void purgeDirector();

    // --- scenes --------------------------------------------------------------------------------------------
    // The first scene; refused with a message when a scene already runs.
    void runWithScene(CCScene* scene);
    // Replaces the running scene (which is cleaned up); with no running scene it runs the scene.
    void replaceScene(CCScene* scene);
    // Suspends the running scene (it exits but is not cleaned up) and runs the new one above it.
    void pushScene(CCScene* scene);
    // Returns to the scene below; popping the last scene ends the director.
    void popScene();
    CCScene* getRunningScene() { return m_pRunningScene; }
    CCScene* getNextScene() { return m_pNextScene; }
    unsigned int getSceneCount() const;
    // Whether the scene change under way cleans up the scene it leaves (replace: yes, push: no).
    bool isSendCleanupToScene() const { return m_bSendCleanupToScene; }
    // Told of each scene that becomes the running one, as it takes over and before it enters (so what
    // it does on entering comes after). Transition scenes are not told of: the scene a transition leads
    // to is, when it takes over from the transition. Null: nobody is told.
    using RunningSceneObserver = std::function<void(CCScene* scene)>;
    void setRunningSceneObserver(RunningSceneObserver observer) { m_runningSceneObserver = std::move(observer); }

    // --- the frame -----------------------------------------------------------------------------------------
    void mainLoop(float dt);
    // Visits the running scene; drawing code adds clearing and presenting around it.
    virtual void drawScene();
    // The GL state every frame starts from (a new context has GL's own): blending on with the
    // premultiplied function, no depth test, cleared to opaque black. Nothing without a context.
    void setGLDefaultValues();
    double getAnimationInterval() const { return m_dAnimationInterval; }
    // Seconds per frame; 1/60 until the game sets its own.
    void setAnimationInterval(double interval);
    void startAnimation() { m_bAnimating = true; }
    // While stopped, mainLoop does nothing.
    void stopAnimation() { m_bAnimating = false; }
    bool isAnimating() const { return m_bAnimating; }
    // While paused the scheduler (and so every action and timer) stands still; drawing goes on.
    void pause() { m_bPaused = true; }
    void resume() { m_bPaused = false; }
    bool isPaused() const { return m_bPaused; }
    void end() { m_bEndRequested = true; }
    bool isEnded() const { return m_bEnded; }
    unsigned int getTotalFrames() const { return m_uTotalFrames; }

    bool isInBattle() const { return m_bInBattle; }
    void setInBattle(bool inBattle) { m_bInBattle = inBattle; }
    int getMaxFrameSkip() const { return m_nMaxFrameSkip; }
    // Values below 1 become 1.
    void setMaxFrameSkip(int frames);

    // --- the window ----------------------------------------------------------------------------------------
    CCEGLView* getOpenGLView() { return m_pOpenGLView; }
    // Retained.
    void setOpenGLView(CCEGLView* view);
    // The design resolution in points (zero without a view).
    CCSize getWinSize() const;
    CCSize getWinSizeInPixels() const;
    CCSize getVisibleSize() const;
    CCPoint getVisibleOrigin() const;
    float getContentScaleFactor() const { return m_fContentScaleFactor; }
    void setContentScaleFactor(float scale);

    // --- services --------------------------------------------------------------------------------------------
    CCScheduler* getScheduler() { return m_pScheduler; }
    CCActionManager* getActionManager() { return m_pActionManager; }
    CCTouchDispatcher* getTouchDispatcher() { return m_pTouchDispatcher; }
    CCKeypadDispatcher* getKeypadDispatcher() { return m_pKeypadDispatcher; }

    // --- input from the host ----------------------------------------------------------------------------------
    // Locations in frame pixels with the origin at the top left, as a window reports them; handlers
    // receive design points with y up. An id that is already down, or one that is not, is ignored.
    void touchesBegan(int id, float x, float y);
    void touchesMoved(int id, float x, float y);
    void touchesEnded(int id, float x, float y);
    void touchesCancelled(int id, float x, float y);
    // False when no handler was registered for the key.
    bool handleKeyBackClicked();
    bool handleKeyMenuClicked();

protected:
    CCDirector();
    ~CCDirector() override;

private:
    void setNextScene();
    void runScheduler(float dt);
    void tearDownScenes();
    CCPoint toPoints(float x, float y) const;
    CCTouch* findTouch(int id);
    // The touch with this id, moved to (x, y) in points and held for the caller; null when it is not down.
    CCRefPtr<CCTouch> moveTouch(int id, float x, float y);
    void forgetTouch(int id);

    CCScheduler* m_pScheduler = nullptr;
    CCActionManager* m_pActionManager = nullptr;
    CCTouchDispatcher* m_pTouchDispatcher = nullptr;
    CCKeypadDispatcher* m_pKeypadDispatcher = nullptr;
    CCEGLView* m_pOpenGLView = nullptr;

    CCArray* m_pScenesStack = nullptr;  // retains every scene of the stack
    CCScene* m_pRunningScene = nullptr; // retained
    CCScene* m_pNextScene = nullptr;    // a scene of the stack
    bool m_bSendCleanupToScene = false;
    RunningSceneObserver m_runningSceneObserver;

    double m_dAnimationInterval = 1.0 / 60;
    bool m_bAnimating = true;
    bool m_bPaused = false;
    bool m_bEndRequested = false;
    bool m_bEnded = false;
    unsigned int m_uTotalFrames = 0;
    bool m_bInBattle = false;
    int m_nMaxFrameSkip = 1;
    float m_fContentScaleFactor = 1.0f;

    std::map<int, CCTouch*> m_touches;  // retained, by host id
};
