#pragma once
// A scene that shows the change from the running scene (out) to a new one (in) over a duration.
//
// Order of events: when the transition enters, the out scene is told its exit transition starts and the
// in scene enters. Time runs on the director's scheduler (so it follows the time scale). When the
// duration has passed the transition asks the director to replace it by the in scene; in that switch
// the out scene exits and the in scene is told its enter transition has finished. New touches are not
// dispatched while a transition runs.
//
// A transition replaced before it has finished (another scene change, or another transition, came
// first) makes its in scene exit as well, so no scene is left on the stage unseen; the scene that
// replaced it enters as usual.

#include "CCScene.h"

class CCTransitionScene : public CCScene {
public:
    static CCTransitionScene* create(float duration, CCScene* scene);
    // Fails when scene is null or already the running scene.
    virtual bool initWithDuration(float duration, CCScene* scene);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    // Visits the out and in scenes, the in scene last when it is on top.
    void draw() override;

    // Shows the in scene, hides the out scene and asks the director for the switch.
    void finish();
    void hideOutShowIn();

    CCScene* getInScene() { return m_pInScene; }
    CCScene* getOutScene() { return m_pOutScene; }
    float getDuration() const { return m_fDuration; }
    float getElapsed() const { return m_fElapsed; }
    // Elapsed over duration, 0 to 1.
    float getProgress() const;
    bool isFinished() const { return m_bFinished; }

protected:
    CCTransitionScene() = default;
    ~CCTransitionScene() override;

    // Decides which scene is drawn on top; the in scene by default.
    virtual void sceneOrder() { m_bIsInSceneOnTop = true; }
    // Called each frame with the progress, before the transition may finish.
    virtual void onProgress(float progress) { (void)progress; }

    CCScene* m_pInScene = nullptr;   // retained
    CCScene* m_pOutScene = nullptr;  // retained; an empty scene when nothing was running
    float m_fDuration = 0;
    float m_fElapsed = 0;
    bool m_bIsInSceneOnTop = true;
    bool m_bIsSendCleanupToScene = false;
    bool m_bFinished = false;
    bool m_bScenesReleased = false;  // the out and in scenes have been told to exit or finish
};

// Fades the out scene away over the in scene.
class CCTransitionCrossFade : public CCTransitionScene {
public:
    static CCTransitionCrossFade* create(float duration, CCScene* scene);

protected:
    CCTransitionCrossFade() = default;
};
