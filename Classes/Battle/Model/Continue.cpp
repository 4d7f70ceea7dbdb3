// The battle model's part of a continue: what a continued party starts with.

#include "CardBattleModel.h"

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
