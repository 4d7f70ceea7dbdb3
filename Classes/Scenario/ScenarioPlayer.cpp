#include "ScenarioPlayer.h"

#include "CCScene.h"

CCScene* ScenarioPlayer::scene() {
    CCScene* scene = CCScene::create();
    ScenarioPlayer* player = ScenarioPlayer::create();
    if (!scene || !player) return nullptr;
    scene->addChild(player);
    return scene;
}
