/*
 * Goes from quest id to quest, from there to its virtue and on to the base virtue for the youkai;
 * a null at one step skips the look-ups after it.
 */
#include "SpecialVirtueInfos.h"

#include "GameManager.h"
#include "SpecialQuestInfos.h"

SpecialBaseVirtueInfo* SpecialVirtueInfos::getAvailableSpecialBaseVirtueInfo(
    const std::string& questId, const std::string& characterId) const {
    SpecialQuestInfos* quests = GameManager::sharedGameManager()->getSpecialQuests();
    SpecialQuestInfo* quest = quests ? quests->getSpecialQuestInfoById(questId) : nullptr;
    SpecialVirtueInfo* virtue = quest ? getSpecialVirtueInfoById(quest->getmst_special_virtue_id()) : nullptr;
    return virtue ? virtue->getAvailableSpecialBaseVirtueInfo(characterId) : nullptr;
}
