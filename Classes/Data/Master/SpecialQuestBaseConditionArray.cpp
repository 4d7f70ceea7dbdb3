/*
 * Resolves the stored id to its base-condition row through the hub on each call, keeping no
 * pointer to the row.
 */
#include "SpecialQuestBaseConditionArray.h"

#include "GameManager.h"
#include "SpecialQuestBaseConditionInfos.h"

SpecialQuestBaseConditionInfo* SpecialQuestBaseConditionArray::getSpecialQuestBaseConditionInfo() const {
    SpecialQuestBaseConditionInfos* table =
        GameManager::sharedGameManager()->getSpecialQuestBaseConditionInfos();
    return table ? table->getSpecialQuestBaseConditionInfoById(m_id) : nullptr;
}
