/*
 * Streams a battle through one ordered field list, and looks up in the hub's quest tables what the
 * battle is called and whether it may be continued. Both look-ups use m_QuestDetailId, and
 * m_BattleType chooses the table, so the two fields must be set, and match, beforehand. A missing
 * table or row is no error: it gives an empty title, or leave to continue.
 */
#include "BattleInfo.h"

#include "BondQuestInfos.h"
#include "GameManager.h"
#include "NormalQuestInfos.h"
#include "SpecialQuestDetailInfo.h"
#include "SpecialQuestInfo.h"
#include "SpecialQuestInfos.h"

// This order, not that of LV_BATTLE_INFO_FIELDS, is the order in the stream. Writing and reading
// expand the same list, which keeps them in step.
#define LV_BATTLE_INFO_KEPT(X) \
    X(BattleType)              \
    X(QuestDetailId)           \
    X(BattleBackgroundId)      \
    X(LogId)                   \
    X(ContinueNum)             \
    X(BattleStages)            \
    X(IsRanking)               \
    X(DefeatPoint)             \
    X(MaxDamage)               \
    X(MovementCount)

void BattleInfo::serialize(ByteStream& stream) const { LV_BATTLE_INFO_KEPT(LV_RECORD_WRITE) }

bool BattleInfo::deserialize(ByteStream& stream) {
    LV_BATTLE_INFO_KEPT(LV_RECORD_READ)
    return stream.ok();
}

std::string BattleInfo::getBattleStageName() const {
    GameManager* hub = GameManager::sharedGameManager();
    switch (m_BattleType) {
    case kBattleTypeNormal: {
        NormalQuestInfos* quests = hub->getNormalQuests();
        NormalQuestDetailInfo* detail = quests ? quests->getNormalQuestDetailInfoByDetailId(m_QuestDetailId) : nullptr;
        return detail ? detail->getname() : std::string();
    }
    case kBattleTypeBond: {
        BondQuestInfos* quests = hub->getBondQuests();
        BondQuestInfo* quest = quests ? quests->getBondQuestInfoByDetailId(m_QuestDetailId) : nullptr;
        return quest ? quest->getname() : std::string();
    }
    // The tutorial titles are fixed, so m_QuestDetailId plays no part here.
    case kBattleTypeTutorial1: return "帝國大學‧1";
    case kBattleTypeTutorial2: return "帝國大學‧2";
    case kBattleTypeSpecial: {
        SpecialQuestInfos* quests = hub->getSpecialQuests();
        SpecialQuestDetailInfo* detail = quests ? quests->getSpecialQuestDetailInfoByDetailId(m_QuestDetailId) : nullptr;
        // Unlike the other kinds, a special quest's title carries its description: name A with
        // description B gives A【B】.
        return detail ? detail->getname() + "【" + detail->getdescription() + "】" : std::string();
    }
    default: return std::string();
    }
}

bool BattleInfo::canContinue() const {
    if (m_BattleType != kBattleTypeSpecial) return true;
    SpecialQuestInfos* quests = GameManager::sharedGameManager()->getSpecialQuests();
    SpecialQuestInfo* quest = quests ? quests->getSpecialQuestInfoByDetailId(m_QuestDetailId) : nullptr;
    return quest ? quest->canContinue() : true;
}
