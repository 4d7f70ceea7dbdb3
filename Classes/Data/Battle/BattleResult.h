#pragma once
// What a won battle brought, as the win reply tells it: experience for the player, the party and the
// bonds; materials and money; the quest-progress news the result scenes announce; the youkai dropped, the
// owned-youkai records to add and to replace; the player's new profile; the ranking event's bonuses and
// points. Read by the result scenes; not kept across runs.

#include "DropCharacter.h"
#include "MyCharacter.h"
#include "PlayerInfo.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

// new_character: DropCharacter in reply order. character_data_insert: MyCharacter records to add;
// character_data_update: MyCharacter records to replace, under the reply's own keys. The two bonus-type
// arrays hold CCInteger attributes and species. Containers and the profile are retained and null until
// set.
#define LV_BATTLE_RESULT_FIELDS(FIELD, INHERITED)             \
    FIELD(player_experience, Int)                             \
    FIELD(character_experience, Int)                          \
    FIELD(bond_experience, Int)                               \
    FIELD(material_wood, Int)                                 \
    FIELD(material_fire, Int)                                 \
    FIELD(material_earth, Int)                                \
    FIELD(material_metal, Int)                                \
    FIELD(material_water, Int)                                \
    FIELD(normal_quest_area_clear, Bool)                      \
    FIELD(normal_quest_local_enemy_complete, Bool)            \
    FIELD(normal_quest_new_local_enemy, Bool)                 \
    FIELD(bond_quest_clear, Bool)                             \
    FIELD(special_quest_all_clear, Bool)                      \
    FIELD(new_bond_quest, Bool)                               \
    FIELD(new_character, Object<CCArray>)                     \
    FIELD(NewPlayerInfo, Object<PlayerInfo>)                  \
    FIELD(character_data_insert, Object<CCArray>)             \
    FIELD(character_data_update, Object<CCDictionary>)        \
    FIELD(max_damage_bonus, Int)                              \
    FIELD(movement_count_bonus, Int)                          \
    FIELD(character_count_bonus, Int)                         \
    FIELD(battle_grade_id, Int)                               \
    FIELD(accumulated_total_point, Double)                    \
    FIELD(attribute_bonus, Int)                               \
    FIELD(attribute_bonus_type, Object<CCArray>)              \
    FIELD(species_bonus, Int)                                 \
    FIELD(species_bonus_type, Object<CCArray>)                \
    FIELD(time_bonus, Int)                                    \
    FIELD(material_high_wood, Int)                            \
    FIELD(material_high_fire, Int)                            \
    FIELD(material_high_earth, Int)                           \
    FIELD(material_high_metal, Int)                           \
    FIELD(material_high_water, Int)                           \
    FIELD(material_high_unattribute, Int)                     \
    FIELD(money, Int)

// The win reply: the result's own numbers inside "battle_result" (whose dropped-youkai list is set, empty
// without "new_character", whenever "battle_result" is there), the youkai to add and to replace, the
// player's new profile, the ranking bonuses and points.
#define LV_BATTLE_RESULT_REPLY(KEY, READ, WITHIN)                                                         \
    WITHIN("battle_result", resultReplyFields)                                                            \
    READ(character_data_insert, Records<MyCharacter>, "character_data_insert")                            \
    READ(character_data_update, RecordsByName<MyCharacter>, "character_data_update")                      \
    KEY(NewPlayerInfo, "player") KEY(max_damage_bonus, "max_damage_bonus")                                \
    KEY(movement_count_bonus, "movement_count_bonus") KEY(character_count_bonus, "character_count_bonus") \
    KEY(battle_grade_id, "battle_grade_id") KEY(attribute_bonus, "attribute_bonus")                       \
    KEY(species_bonus, "species_bonus") KEY(time_bonus, "time_bonus")                                     \
    READ(accumulated_total_point, Points, "accumulated_total_point")                                      \
    READ(attribute_bonus_type, Integers, "attribute_bonus_type")                                          \
    READ(species_bonus_type, Integers, "species_bonus_type")
#define LV_BATTLE_RESULT_RESULT_REPLY(KEY, READ, WITHIN)                                                   \
    KEY(player_experience, "player_experience") KEY(character_experience, "character_experience")          \
    KEY(bond_experience, "bond_experience") KEY(material_wood, "material_wood")                            \
    KEY(material_fire, "material_fire") KEY(material_earth, "material_earth")                              \
    KEY(material_metal, "material_metal") KEY(material_water, "material_water")                            \
    KEY(material_high_wood, "material_high_wood") KEY(material_high_fire, "material_high_fire")            \
    KEY(material_high_earth, "material_high_earth") KEY(material_high_metal, "material_high_metal")        \
    KEY(material_high_water, "material_high_water")                                                        \
    KEY(material_high_unattribute, "material_high_unattribute") KEY(money, "money")                        \
    KEY(normal_quest_area_clear, "normal_quest_area_clear")                                                \
    KEY(normal_quest_local_enemy_complete, "normal_quest_local_enemy_complete")                            \
    KEY(normal_quest_new_local_enemy, "normal_quest_new_local_enemy")                                      \
    KEY(bond_quest_clear, "bond_quest_clear") KEY(special_quest_all_clear, "special_quest_all_clear")      \
    KEY(new_bond_quest, "new_bond_quest")                                                                  \
    READ(new_character, Always<Records<DropCharacter>>, "new_character")

class BattleResult : public ServerObject {
public:
    CREATE_FUNC(BattleResult)
    LV_RECORD_FIELDS(LV_BATTLE_RESULT_FIELDS)
    LV_RECORD_REPLY(BattleResult, resultReplyFields, LV_BATTLE_RESULT_RESULT_REPLY)
    LV_RECORD_REPLY(BattleResult, replyFields, LV_BATTLE_RESULT_REPLY)
    bool init() override { return true; }

protected:
    BattleResult() = default;
    ~BattleResult() override = default;
};
