#pragma once
// The story player. So far only its scene, which the title road changes to for the tutorial's story
// steps; the player and its scripts come with the story's own code.

#include "CCLayer.h"

class CCScene;

class ScenarioPlayer : public CCLayer {
public:
    // A new engine scene holding a new (empty) story player; null when either cannot be made.
    static CCScene* scene();
    CREATE_FUNC(ScenarioPlayer)

protected:
    ScenarioPlayer() = default;
    ~ScenarioPlayer() override = default;
};
