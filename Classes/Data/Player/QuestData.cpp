/*
 * Tells whether a quest detail is still open and compares bond-quest records for sorting. For a
 * comparison the record's detail id leads to a bond quest row, and that row's character id to a
 * youkai row; both are looked up anew each time. The overload taking CCObject chooses the
 * direction from the sort key and hands over to the other.
 */
#include "QuestData.h"

#include "BondQuestInfos.h"
#include "CharacterInfos.h"
#include "CommonFunctions.h"
#include "GameManager.h"
#include "SortTypes.h"

bool QuestData::isOpen() const {
    // Only the close time decides; open_datetime is not consulted.
    return m_close_datetime == 0 || m_close_datetime >= GameManager::sharedGameManager()->getCurrentTime();
}

namespace {

// The rows one comparison needs; either pointer stays null when its table or row is absent.
struct BondQuestKeys {
    BondQuestInfo* quest = nullptr;
    CharacterInfo* youkai = nullptr;
};

// Dereferences the record, so callers must rule out null first.
BondQuestKeys keysOf(const QuestData* record) {
    GameManager* hub = GameManager::sharedGameManager();
    BondQuestKeys keys;
    BondQuestInfos* quests = hub->getBondQuests();
    keys.quest = quests ? quests->getBondQuestInfoByDetailId(record->getQuestDetailId()) : nullptr;
    CharacterInfos* youkai = hub->getCharacters();
    // The youkai is reached through the quest, so a missing quest leaves both pointers null.
    if (keys.quest && youkai) keys.youkai = youkai->getCharacterInfoById(keys.quest->getmst_character_id());
    return keys;
}

}  // namespace

int QuestData::compare(const QuestData* a, const QuestData* b, int sortType, bool ascending) {
    // Also catches elements of another class, which the overload below turns into null by its
    // cast.
    if (!a || !b) return 1;
    const BondQuestKeys x = keysOf(a);
    const BondQuestKeys y = keysOf(b);
    // Takes the getter as a member pointer, so the fallback to 0 for a missing row is written once
    // for all numeric quest keys.
    auto quest = [](const BondQuestKeys& k, int (BondQuestInfo::*get)() const) {
        return k.quest ? (k.quest->*get)() : 0;
    };
    auto youkai = [](const BondQuestKeys& k, int (CharacterInfo::*get)() const) {
        return k.youkai ? (k.youkai->*get)() : 0;
    };
    switch (sortType) {
        case kSortBondQuestNew:
            return compareValue(a->getIsNewQuest() ? 1 : 0, b->getIsNewQuest() ? 1 : 0, ascending);
        case kSortBondQuestStamina:
            return compareValue(quest(x, &BondQuestInfo::getstamina), quest(y, &BondQuestInfo::getstamina),
                                ascending);
        case kSortBondQuestBattle:
            return compareValue(quest(x, &BondQuestInfo::getbattle), quest(y, &BondQuestInfo::getbattle),
                                ascending);
        case kSortBondQuestRarity:
            return compareValue(youkai(x, &CharacterInfo::getrarity), youkai(y, &CharacterInfo::getrarity),
                                ascending);
        case kSortBondQuestAttribute:
            return compareValue(youkai(x, &CharacterInfo::getattribute),
                                youkai(y, &CharacterInfo::getattribute), ascending);
        case kSortBondQuestSpecies:
            return compareValue(youkai(x, &CharacterInfo::getspecies), youkai(y, &CharacterInfo::getspecies),
                                ascending);
        case kSortBondQuestCharacterId:
            // Ids are texts, so this key passes strings to compareValue, not numbers.
            return compareValue(x.youkai ? x.youkai->getid() : std::string(),
                                y.youkai ? y.youkai->getid() : std::string(), ascending);
        default:
            return 1;
    }
}

int QuestData::compare(CCObject* a, CCObject* b, int sortType) {
    // Relies on the keys from new mark to rarity being consecutive: 604 is ascending, 606 is not.
    // An unknown key gets false, which has no effect because the comparison returns 1 for it.
    const bool ascending = sortType >= kSortBondQuestNew && sortType <= kSortBondQuestRarity;
    return compare(dynamic_cast<QuestData*>(a), dynamic_cast<QuestData*>(b), sortType, ascending);
}
