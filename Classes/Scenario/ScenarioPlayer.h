#pragma once
// The story player. So far only its scene, so that the main scene can leave for a story; the pages, the
// pending story request and the epilogue's destination come with the story scenes' own code.

#include "CCLayer.h"

class CCScene;

class ScenarioPlayer : public CCLayer {
public:
    static ScenarioPlayer* create();
    // A new scene holding a new story player; null when either cannot be made.
    static CCScene* scene();

protected:
    ScenarioPlayer() = default;
    ~ScenarioPlayer() override = default;
};
