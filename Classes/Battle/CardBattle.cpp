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

CardBattle* CardBattle::getRunningBattle() {
    CCScene* running = CCDirector::sharedDirector()->getRunningScene();
    return running ? dynamic_cast<CardBattle*>(running->getChildByTag(kTag)) : nullptr;
}

void CardBattle::pauseTrigger() { m_pauseMenuOpen = true; }

CCScene* CardBattle::scene() { return sceneHolding(CardBattle::create(), kTag); }

void CardBattle::removeBattleResumeData() {
    const std::string path = CCFileUtils::sharedFileUtils()->getWritablePath() + kResumeFileName;
    std::remove(path.c_str());
}
