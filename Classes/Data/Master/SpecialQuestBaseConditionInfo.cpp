/*
 * Tests a party, or a single youkai, against one rule chosen by condition_type and measured by
 * param. The one-youkai tests read the youkai's master row and pass when there is none. The party
 * overload walks the slots once, gathering attributes, cost and member count while it applies the
 * chosen member test, and then picks the result that belongs to the type.
 */
#include "SpecialQuestBaseConditionInfo.h"

#include "CharacterInfo.h"
#include "MyCharacter.h"
#include "MyParty.h"
#include "MyPartyDetail.h"
#include "RowSearch.h"
#include "SkillTypeInfo.h"

namespace {

// Folds a null youkai and one without a master row into a single null, which the tests below treat
// as a pass.
const CharacterInfo* rowOf(const MyCharacter* youkai) {
    return youkai ? youkai->getCharacterInfo() : nullptr;
}

}  // namespace

bool SpecialQuestBaseConditionInfo::isRarityConditionClear(const MyCharacter* youkai) const {
    const CharacterInfo* row = rowOf(youkai);
    return !row || row->getrarity() <= m_param;
}

bool SpecialQuestBaseConditionInfo::isAttributeConditionClear(const MyCharacter* youkai) const {
    const CharacterInfo* row = rowOf(youkai);
    return !row || row->getattribute() == m_param;
}

bool SpecialQuestBaseConditionInfo::isSpeciesConditionClear(const MyCharacter* youkai) const {
    const CharacterInfo* row = rowOf(youkai);
    return !row || row->getspecies() == m_param;
}

bool SpecialQuestBaseConditionInfo::isSkillClassConditionClear(const MyCharacter* youkai) const {
    if (m_param != 1 && m_param != 2) return true;
    const CharacterInfo* row = rowOf(youkai);
    const SkillTypeInfo* skillType = row ? row->getSkillTypeInfo() : nullptr;
    // The sense is the reverse of the attribute and species tests: param names the forbidden
    // class, so with param 1 a skill of class 1 fails and one of class 2 passes.
    return !skillType || skillType->getskill_class() != m_param;
}

bool SpecialQuestBaseConditionInfo::isConditionClear(const MyCharacter* youkai) const {
    switch (m_condition_type) {
        case kConditionAttribute:
            return isAttributeConditionClear(youkai);
        case kConditionSpecies:
            return isSpeciesConditionClear(youkai);
        case kConditionSkillClass:
            return isSkillClassConditionClear(youkai);
        // Rarity lands here and passes too, although the party overload does test it.
        default:
            return true;
    }
}

bool SpecialQuestBaseConditionInfo::isConditionClear(const MyParty* party,
                                                     std::vector<std::string>& failedDetailIds) const {
    // Stays null for the rules that no single youkai can decide; the loop then leaves the member
    // test out.
    bool (SpecialQuestBaseConditionInfo::*memberTest)(const MyCharacter*) const = nullptr;
    switch (m_condition_type) {
        case kConditionRarity:
            memberTest = &SpecialQuestBaseConditionInfo::isRarityConditionClear;
            break;
        case kConditionAttribute:
            memberTest = &SpecialQuestBaseConditionInfo::isAttributeConditionClear;
            break;
        case kConditionSpecies:
            memberTest = &SpecialQuestBaseConditionInfo::isSpeciesConditionClear;
            break;
        case kConditionSkillClass:
            memberTest = &SpecialQuestBaseConditionInfo::isSkillClassConditionClear;
            break;
        case kConditionAllAttributes:
        case kConditionCost:
        case kConditionMemberCount:
            break;
        default:
            // The no-continue rule and unknown types pass before the party is looked at;
            // SpecialQuestInfo::canContinue deals with no-continue.
            return true;
    }
    CCArray* slots = party ? party->getPartyDetails() : nullptr;
    bool clear = true;
    // Attributes 1 to 5 index the array directly and element 0 is unused. The range test in the
    // loop keeps other values from writing outside it.
    bool attributes[6] = {};
    int cost = 0;
    int running = 0;
    lvdata::forEach<MyPartyDetail>(slots, [&](MyPartyDetail* slot) {
        if (!slot->isExists()) return;
        ++running;
        const MyCharacter* youkai = slot->getMyCharacter();
        const CharacterInfo* row = rowOf(youkai);
        if (row && row->getattribute() >= 1 && row->getattribute() <= 5)
            attributes[row->getattribute()] = true;
        // The position of this return decides what the helper counts for: attributes and the
        // running count come before it, cost and the member tests after. Members costing 8 and 7
        // with a helper of 9 total 15.
        if (slot->getIsHelper()) return;
        if (row) cost += row->getcost();
        bool memberClear = true;
        if (memberTest) memberClear = (this->*memberTest)(youkai);
        // With param 3 the first two occupied slots pass, and a member in the third has 3 < 3
        // false and is reported.
        if (m_condition_type == kConditionMemberCount) memberClear = running < m_param;
        if (!memberClear) {
            clear = false;
            // The list is appended to and never emptied here, so a caller checking several
            // conditions with one list gathers all their failures, and a slot can appear twice.
            failedDetailIds.push_back(slot->getId());
        }
    });
    // These two rules are judged on the whole party, so their results replace clear, which no
    // member test has touched.
    if (m_condition_type == kConditionAllAttributes)
        return attributes[1] && attributes[2] && attributes[3] && attributes[4] && attributes[5];
    if (m_condition_type == kConditionCost) return cost <= m_param;
    return clear;
}
