#pragma once
// One battle as the server hands it out when a quest starts: its kind, the quest detail fought, the
// server's battle id, the continue count, the background and the stages in fighting order, and the
// counters the running battle keeps (ranking flag, defeat points, largest damage, move count). The hub
// holds the current one and keeps it in its save file, so an interrupted battle resumes.

#include <string>

#include "BattleStageInfo.h"
#include "ServerObject.h"

class BattleInfo : public ServerObject {
public:
    enum BattleTypes : int {
        kBattleTypeNormal = 0,
        kBattleTypeSpecial = 1,
        kBattleTypeBond = 2,
        kBattleTypeTutorial1 = 3,
        kBattleTypeTutorial2 = 4,
    };

#define LV_BATTLE_INFO_FIELDS(FIELD, INHERITED)      \
    FIELD(BattleType, Enum<BattleTypes>)             \
    FIELD(QuestDetailId, String)                     \
    FIELD(LogId, String)                             \
    FIELD(ContinueNum, Int)                          \
    FIELD(BattleBackgroundId, String)                \
    FIELD(BattleStages, RecordArray<BattleStageInfo>) \
    FIELD(IsRanking, Bool)                           \
    FIELD(DefeatPoint, Int)                          \
    FIELD(MaxDamage, Int)                            \
    FIELD(MovementCount, Int)
    // BattleStages: BattleStageInfo in fighting order; retained. The last four have no reply key: the
    // code that runs the battle sets them.
    LV_RECORD_FIELDS(LV_BATTLE_INFO_FIELDS)

    // What a quest start (and the last-quest look-up) replies: the stages and background inside
    // "battle_info" (the stages set, empty without "battle", whenever "battle_info" is there), the battle
    // id and the continue count. The quest detail and the kind are the caller's to set.
#define LV_BATTLE_INFO_REPLY(KEY, READ, WITHIN) \
    WITHIN("battle_info", battleInfoReplyFields) KEY(LogId, "log_id") KEY(ContinueNum, "continue_num")
#define LV_BATTLE_INFO_BATTLE_INFO_REPLY(KEY, READ, WITHIN) \
    KEY(BattleBackgroundId, "battle_background_id")         \
    READ(BattleStages, Always<BattleStageInfo::Stages>, "battle")
    LV_RECORD_REPLY(BattleInfo, battleInfoReplyFields, LV_BATTLE_INFO_BATTLE_INFO_REPLY)
    LV_RECORD_REPLY(BattleInfo, replyFields, LV_BATTLE_INFO_REPLY)

    CREATE_FUNC(BattleInfo)
    bool init() override { return true; }

    // The title of the battle in the pause screen and the result scene: the name of the normal or bond
    // quest detail fought, the tutorial battles' fixed titles; empty for a detail its table does not
    // hold (or no table) and for an unknown kind.
    std::string getBattleStageName() const;
    // A lost special quest's battle may be continued only when its quest allows it (true when the quest is
    // not found, and for every other battle type).
    bool canContinue() const;

    // BattleType, QuestDetailId, BattleBackgroundId, LogId, ContinueNum, BattleStages, IsRanking and the
    // three counters.
    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;

protected:
    BattleInfo() = default;
    ~BattleInfo() override = default;
};
