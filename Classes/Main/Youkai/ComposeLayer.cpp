/*
 * Supplies the frame with its popups and carries the chosen materials between them in m_tmpSozai.
 * Both create methods hand over a fresh array with the same entries, so a popup that edits its
 * list leaves the kept one alone.
 */
#include "ComposeLayer.h"

#include "ComposeBaseSelectLayer.h"
#include "ComposeConfirmLayer.h"
#include "GameManager.h"
#include "MyPartyArray.h"
#include "SettingData.h"

namespace {
GameManager* hub() { return GameManager::sharedGameManager(); }
}  // namespace

// Answers true at most once per stored flag, because asking also marks the visit as shown; without
// settings it counts as not first.
bool ComposeLayer::firstVisit() {
    SettingData* settings = hub()->getSettingData();
    if (!settings || settings->getShownGocon()) return false;
    settings->setShownGocon(true);
    return true;
}

PopupLayer* ComposeLayer::createFirstLayer() {
    ComposeBaseSelectLayer* picker = ComposeBaseSelectLayer::create();
    if (!picker) return nullptr;
    MyPartyArray* parties = hub()->getMyParties();
    picker->setMemberList(parties ? parties->getFullMember() : CCArray::create());
    CCArray* taken = CCArray::create();
    if (m_tmpSozai) taken->addObjectsFromArray(m_tmpSozai);
    picker->setSelectedNo(taken);
    return picker;
}

PopupLayer* ComposeLayer::createConfirmLayer(PopupLayer* picker) {
    ComposeConfirmLayer* confirm = ComposeConfirmLayer::create();
    if (!confirm) return nullptr;
    confirm->setBaseNo(picker->getPassStr1());
    MyPartyArray* parties = hub()->getMyParties();
    confirm->setUsedList(parties ? parties->getFullLeader() : CCArray::create());
    CCArray* materials = CCArray::create();
    if (m_tmpSozai) materials->addObjectsFromArray(m_tmpSozai);
    confirm->setSozaiList(materials);
    return confirm;
}

PopupLayer* ComposeLayer::createPickerAfter(PopupLayer* confirmation) {
    // Cleared before the cast, so a null or foreign popup and a cancel with -1 all leave the next
    // picker without taken materials.
    m_tmpSozai = nullptr;
    auto* confirm = dynamic_cast<ComposeConfirmLayer*>(confirmation);
    // Only a change of base keeps the materials.
    if (confirm && confirm->getSelected() == 0) m_tmpSozai = confirm->getSozaiList();
    return createFirstLayer();
}
