#pragma once
// The story player's scene. So far only its entry: a scene holding an empty player layer, so that the
// roads that lead into a story have somewhere to go. The scripts are played with the story's own code.

#include "CCLayer.h"

class CCScene;

class ScenarioPlayer : public CCLayer {
public:
    CREATE_FUNC(ScenarioPlayer)
    // A new engine scene holding a new player; null when either cannot be made.
    static CCScene* scene();

protected:
    ScenarioPlayer() = default;
    ~ScenarioPlayer() override = default;
};
