#pragma once
// The quiet scene between the download screen and the main scene: once its entering transition has
// finished it lets go of the textures nothing uses any more and of the bitmap-font cache, so the main
// scene starts from a clean texture cache, and 0.1 s later fades into the main scene.

#include "CCLayer.h"

class CCScene;

class TransitionScene : public CCLayer {
public:
    // Only the main scene is a destination so far.
    enum DestinationSceneTypes : int { kDestinationMain = 0 };
    static constexpr float kLeaveDelay = 0.1f;
    static constexpr float kFadeSeconds = 0.8f;

    // A new engine scene holding the layer; null when either cannot be made.
    static CCScene* scene(DestinationSceneTypes destination);
    static TransitionScene* create(DestinationSceneTypes destination);
    [[nodiscard]] bool init(DestinationSceneTypes destination);

    void onEnterTransitionDidFinish() override;
    DestinationSceneTypes getDestination() const { return m_destination; }

protected:
    TransitionScene() = default;
    ~TransitionScene() override = default;

private:
    void leave(float);

    DestinationSceneTypes m_destination = kDestinationMain;
};
