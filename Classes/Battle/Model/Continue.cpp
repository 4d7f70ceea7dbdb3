// The battle model's part of a continue: what a continued party starts with.

#include "CardBattleModel.h"

#include "CCLog.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "ServerObject.h"

void CardBattleModel::refillAfterContinue() {
    for (BattleCard* card : m_youkais) {
        card->setNowATB(100.f);
        card->setNowSkill(card->getMaxSkill());
        card->setNowSoul(card->getMaxSoul());
    }
    reserveAvailable = reserveInitial;
}

void CardBattleModel::continueDo() {
    for (BattleCard* card : std::vector<BattleCard*>(m_youkais)) {
        m_hooks->cardRemoved(card);
        removeCard(card, false);
    }
    // Reserves called in earlier are not placed again: their buttons come back instead.
    for (int position : kOpeningPositions) setupYoukai_(position);
    refillAfterContinue();
}

void CardBattleModel::continueReplied(const ServerObject* reply) {
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess) {
        setBattleEnd(false);
        if (!GameManager::sharedGameManager()->serialize()) CCLogError("CardBattle", "the save file could not be written");
        continueDo();
        m_hooks->continued();
        m_hooks->writeResumeFile();
        return;
    }
    // A refusal with the server's own words goes to the title; anything else is asked again.
    continueErrorKind = reply ? 1 : 2;
    continueErrorMessage = reply ? reply->getMessage() : std::string();
    if (continueErrorMessage.empty()) {
        continueErrorKind = 2;
        continueErrorMessage = ServerObject::getDefaultMessage(ServerObject::kStatusCodeError);
    }
    m_hooks->continueRefused();
}

BattleResume::Result CardBattleModel::resume(const std::string& bytes, int appVersion, BattleResume::Layout* layout) {
    const BattleResume::Result read = BattleResume::read(bytes, appVersion, stageCount(), *this, layout);
    if (read != BattleResume::Result::Usable) return read;
    // The new battle's opening does not run: the field stands as it was written.
    m_timeline.clear();
    setPrologueFlag(false);
    setRoundProceeding(false);
    if (!m_youkais.empty()) actionDelay = kResumedActionDelay;
    GameManager* hub = GameManager::sharedGameManager();
    // A continue paid for in the shop: applied once, then the next write counts the continue.
    if (hub->getIsContinueNeeded()) {
        hub->setIsContinueNeeded(false);
        continueDo();
        m_hooks->continued();
        m_hooks->writeResumeFile();
        setCountUpContinueSeq(true);
    }
    return read;
}

void CardBattleModel::defeatDecided() { GameTrace::battleEnd(false); }

void CardBattleModel::winTapped() {
    if (!getBattleEnd()) return;
    GameManager::sharedGameManager()->setBattleResult(GameManager::BattleResultTypes::Win);
    m_hooks->exitBattle();
}
