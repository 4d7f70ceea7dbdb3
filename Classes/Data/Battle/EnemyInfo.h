#pragma once
// One enemy of a battle stage: its place, stats, drops, names and behaviour (attack patterns by
// remaining life, and the patterns of its opening move).

#include "AttackPatternInfos.h"

// Kept in this order. Attribute: 1 wood, 2 fire, 3 earth, 4 metal, 5 water. DropCharacterId is empty
// when the enemy drops no youkai.
#define LV_ENEMY_INFO_FIELDS(FIELD, INHERITED)           \
    FIELD(XCoord, Int)                                   \
    FIELD(YCoord, Int)                                   \
    FIELD(EnemyId, String)                               \
    FIELD(BossFlag, Int)                                 \
    FIELD(Attribute, Int)                                \
    FIELD(RikiddoFlag, Int)                              \
    FIELD(LocalEnemyFlag, Int)                           \
    FIELD(Size, Int)                                     \
    FIELD(MaxLife, Int)                                  \
    FIELD(Life, Int)                                     \
    FIELD(Attack, Int)                                   \
    FIELD(Defense, Int)                                  \
    FIELD(Speed, Int)                                    \
    FIELD(Luck, Int)                                     \
    FIELD(MoneyAmount, Int)                              \
    FIELD(MaterialAttribute, Int)                        \
    FIELD(MaterialAmount, Int)                           \
    FIELD(DropCharacterId, String)                       \
    FIELD(DropCharacterLevel, Int)                       \
    FIELD(Prefix, String)                                \
    FIELD(Name, String)                                  \
    FIELD(KanaName, String)                              \
    FIELD(Level, Int)                                    \
    FIELD(DefeatPoint, Int)                              \
    FIELD(AttackPatterns, RecordArray<AttackPatternInfos>) \
    FIELD(FirstAttacks, RecordArray<AttackPatternInfos>)
// The enemy of a quest start's reply. An enemy sent without "attack_pattern" (or "first_attack") has no
// array for it, not an empty one; Icon is not sent.
#define LV_ENEMY_INFO_REPLY(KEY, READ, WITHIN)                                                               \
    KEY(XCoord, "x_coord") KEY(YCoord, "y_coord") KEY(EnemyId, "mst_enemy_id") KEY(BossFlag, "boss_flag")  \
    KEY(Attribute, "attribute") KEY(RikiddoFlag, "rikiddo_flag") KEY(Size, "size")                         \
    KEY(LocalEnemyFlag, "local_enemy_flag") KEY(MaxLife, "max_life") KEY(Life, "life") KEY(Attack, "attack") \
    KEY(Defense, "defense") KEY(Speed, "speed") KEY(Luck, "luck") KEY(MoneyAmount, "money_amount")          \
    KEY(MaterialAttribute, "material_attribute") KEY(MaterialAmount, "material_amount")                    \
    KEY(DropCharacterId, "drop_mst_character_id") KEY(DropCharacterLevel, "drop_character_level")          \
    KEY(Prefix, "prefix") KEY(Name, "name") KEY(KanaName, "kana_name") KEY(Level, "level")                 \
    KEY(DefeatPoint, "defeat_point") READ(AttackPatterns, Records<AttackPatternInfos>, "attack_pattern")    \
    READ(FirstAttacks, Records<AttackPatternInfos>, "first_attack")
// Set by the battle, never kept: a restored enemy has none.
#define LV_ENEMY_INFO_UNKEPT_FIELDS(FIELD, INHERITED) FIELD(Icon, String)

class EnemyInfo : public CCObject {
public:
    CREATE_FUNC(EnemyInfo)
    LV_RECORD_FIELDS(LV_ENEMY_INFO_FIELDS)
    LV_RECORD_FIELDS(LV_ENEMY_INFO_UNKEPT_FIELDS)
    virtual bool init() { return true; }
    LV_RECORD_STREAM(LV_ENEMY_INFO_FIELDS)
    LV_RECORD_REPLY(EnemyInfo, replyFields, LV_ENEMY_INFO_REPLY)

protected:
    EnemyInfo() = default;
    ~EnemyInfo() override = default;
};
