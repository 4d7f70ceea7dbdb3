#include "CardBattle.h"

#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCScene.h"
#include "CommonFunctions.h"

#include <cstdio>
#include <string>

CardBattle* CardBattle::create() {
    auto* battle = new CardBattle();
    if (battle->init()) {
        battle->autorelease();
        return battle;
    }
    battle->release();
    return nullptr;
}

CCScene* CardBattle::scene() {
    CCScene* scene = CCScene::create();
    CardBattle* battle = CardBattle::create();
    if (!scene || !battle) return nullptr;
    scene->addChild(battle, 0, kTag);
    return scene;
}

CardBattle* CardBattle::getRunningBattle() {
    CCScene* running = CCDirector::sharedDirector()->getRunningScene();
    return running ? dynamic_cast<CardBattle*>(running->getChildByTag(kTag)) : nullptr;
}

void CardBattle::pauseTrigger() { m_pauseMenuOpen = true; }

int CardBattle::checkBattleResumeData() { return 1; }

void CardBattle::removeBattleResumeData() {
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string path = files->getWritablePath() + kResumeFile;
    if (files->isFile(path)) files->removeFile(path);
}
