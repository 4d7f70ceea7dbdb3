/*
 * Reads a summon reply at two depths, driven by macro lists. The field list declares the members,
 * and two reply lists tie JSON keys to them: the outer one takes the character rows and the log
 * entry, and hands the "player" object to the inner one for the five material counts. The log
 * entry goes through a small reader struct of its own, which lets a missing entry count as a
 * value.
 */
#pragma once
// The reply of a material summon: the new log entry, the youkai gained and the player's materials
// afterwards.

#include "CCDictionary.h"
#include "MyCharacter.h"
#include "MyNormalGachaLog.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

// CharacterDic is declared as a bare CCDictionary; that its rows are MyCharacter records shows
// only in the reply list below.
#define LV_MY_NORMAL_GACHA_FIELDS(FIELD, INHERITED)   \
    FIELD(MyNormalGachaLog, Object<MyNormalGachaLog>) \
    FIELD(CharacterDic, Object<CCDictionary>)         \
    FIELD(MaterialWood, Int)                          \
    FIELD(MaterialFire, Int)                          \
    FIELD(MaterialEarth, Int)                         \
    FIELD(MaterialMetal, Int)                         \
    FIELD(MaterialWater, Int)

class MyNormalGacha : public ServerObject {
public:
    CREATE_FUNC(MyNormalGacha)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_MY_NORMAL_GACHA_FIELDS)
    // The log entry is set even when the reply has none (then NULL).
#define LV_MY_NORMAL_GACHA_REPLY(KEY, READ, WITHIN)                                                 \
    WITHIN("player", playerReplyFields) READ(CharacterDic, RecordsByName<MyCharacter>, "character_data") \
    READ(MyNormalGachaLog, LogEntry, "log_normal_gacha")
#define LV_MY_NORMAL_GACHA_PLAYER_REPLY(KEY, READ, WITHIN)                                          \
    KEY(MaterialWood, "material_wood") KEY(MaterialFire, "material_fire") KEY(MaterialEarth, "material_earth") \
    KEY(MaterialMetal, "material_metal") KEY(MaterialWater, "material_water")
    struct LogEntry {
        using Value = ::MyNormalGachaLog*;
        static constexpr bool kAlways = true;
        // Reports success whatever recordOf yields, so a null record does not make the read fail.
        static bool read(const lvreply::Node& node, Value& out) {
            out = lvreply::recordOf<::MyNormalGachaLog>(node);
            return true;
        }
        static Value empty() { return nullptr; }
    };
    LV_RECORD_REPLY(MyNormalGacha, playerReplyFields, LV_MY_NORMAL_GACHA_PLAYER_REPLY)
    LV_RECORD_REPLY(MyNormalGacha, replyFields, LV_MY_NORMAL_GACHA_REPLY)

protected:
    // Protected, so that objects come from create() and end through reference counting, not on the
    // stack or by delete.
    MyNormalGacha() = default;
    ~MyNormalGacha() override = default;
};
