#pragma once
// What a won battle brought, as the win reply tells it: experience for the player, the party and the
// bonds; materials and money; the quest-progress news the result scenes announce; the youkai dropped, the
// owned-youkai records to add and to replace; the player's new profile; the ranking event's bonuses and
// points. Read by the result scenes; not kept across runs.

#include "DropCharacter.h"
#include "PlayerInfo.h"
#include "RecordFields.h"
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

class BattleResult : public ServerObject {
public:
    CREATE_FUNC(BattleResult)
    LV_RECORD_FIELDS(LV_BATTLE_RESULT_FIELDS)
    bool init() override { return true; }

protected:
    BattleResult() = default;
    ~BattleResult() override = default;
};
