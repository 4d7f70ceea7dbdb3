#include "ScenarioPlayer.h"

#include "CCScene.h"

ScenarioPlayer* ScenarioPlayer::create() {
    auto* player = new ScenarioPlayer();
    if (player->init()) {
        player->autorelease();
        return player;
    }
    player->release();
    return nullptr;
}

CCScene* ScenarioPlayer::scene() {
    CCScene* scene = CCScene::create();
    ScenarioPlayer* player = ScenarioPlayer::create();
    if (!scene || !player) return nullptr;
    scene->addChild(player, 0);
    return scene;
}
