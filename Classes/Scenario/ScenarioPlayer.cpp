#include "ScenarioPlayer.h"

#include "CommonFunctions.h"

CCScene* ScenarioPlayer::scene() { return sceneHolding(ScenarioPlayer::create()); }
