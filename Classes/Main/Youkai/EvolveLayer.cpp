/*
 * Fills in the frame's hooks: the first-visit check, the picker, and the confirmation for the
 * picker's choice.
 */
#include "EvolveLayer.h"

#include "EvolveConfirmLayer.h"
#include "EvolveSelectLayer.h"
#include "GameManager.h"
#include "SettingData.h"

// Asking also marks the visit, so the answer must be kept; missing settings count as visited.
bool EvolveLayer::firstVisit() {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    if (!settings || settings->getShownSyouka()) return false;
    settings->setShownSyouka(true);
    return true;
}

PopupLayer* EvolveLayer::createFirstLayer() { return EvolveSelectLayer::create(); }

PopupLayer* EvolveLayer::createConfirmLayer(PopupLayer* picker) {
    EvolveConfirmLayer* confirm = EvolveConfirmLayer::create();
    if (confirm) confirm->setBaseNo(picker->getPassStr1());
    return confirm;
}
