#include "BattleDriver.h"

#include "BattleInfo.h"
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
    // Without a continue to offer the loss is final at once, as on the screen.
    BattleInfo* info = GameManager::sharedGameManager()->getBattleInfo();
    if (!won && (!info || !info->canContinue())) tellDefeat();
}

void BattleDriver::declineContinue() {
    if (m_result == std::optional<bool>(false)) tellDefeat();
}

void BattleDriver::tellDefeat() {
    if (m_defeatTold) return;
    m_defeatTold = true;
    m_model.defeatDecided();
}

void BattleDriver::continueReplied(const ServerObject* reply) {
    m_model.continueReplied(reply);
    // A granted continue takes the defeat back: the battle goes on.
    if (!m_model.getBattleEnd()) m_result.reset();
}

BattleResume::Result BattleDriver::resume(const std::string& bytes, int appVersion) {
    BattleResume::Layout layout;
    return m_model.resume(bytes, appVersion, &layout);
}
