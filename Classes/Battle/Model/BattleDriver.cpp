#include "BattleDriver.h"

#include "GameManager.h"

BattleDriver::BattleDriver() {
    GameManager* hub = GameManager::sharedGameManager();
    m_setup = BattleSetup::read(*hub, hub->getAppSettings());
    m_model.setHooks(this);
    m_model.startBattle(m_setup);
}

int BattleDriver::runUntilResult(int maxFrames) {
    int frames = 0;
    while (!m_result && frames < maxFrames) {
        m_model.frame();
        ++frames;
    }
    return frames;
}

void BattleDriver::createResult(bool won) {
    m_model.setBattleEnd(true);
    // No one taps the won ending here: the result is the win at once.
    if (won) {
        m_model.handOverWin();
        GameManager::sharedGameManager()->setBattleResult(GameManager::BattleResultTypes::Win);
    }
    m_result = won;
}
