/*
 * Turns a condition's stored references into the base-condition rows they name, looked up anew on
 * each call.
 */
#include "SpecialQuestConditionInfo.h"

#include "RowSearch.h"
#include "SpecialQuestBaseConditionInfo.h"

CCArray* SpecialQuestConditionInfo::getSpecialQuestBaseConditionInfos() const {
    // The array is autoreleased, so a caller that keeps it must retain it.
    CCArray* bases = CCArray::create();
    lvdata::forEach<SpecialQuestBaseConditionArray>(
        m_mst_special_quest_base_condition_id.get(), [&](SpecialQuestBaseConditionArray* reference) {
            // CCArray must not be given a null object, hence the test.
            if (auto* base = reference->getSpecialQuestBaseConditionInfo()) bases->addObject(base);
        });
    return bases;
}
