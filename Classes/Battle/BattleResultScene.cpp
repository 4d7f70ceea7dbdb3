#include "BattleResultScene.h"

#include "CommonFunctions.h"

CCScene* BattleResultScene::scene() { return sceneHolding(BattleResultScene::create()); }
