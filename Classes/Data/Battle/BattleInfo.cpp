#include "BattleInfo.h"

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
