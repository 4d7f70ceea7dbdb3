#pragma once
// The reply to starting, finishing or cutting short an errand: the slot as it now stands, the player's
// new resource counts, and what the run gained. Not kept across runs.

#include "AttributeTypes.h"
#include "CCArray.h"
#include "ErrandData.h"
#include "MyItem.h"
#include "MyCharacter.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

// What every errand reply gives beside the slot: the player's counts under "player" (into the player_
// fields) and the youkai brought back.
#define LV_ERRAND_RESULT_DATA_REPLY(KEY, READ, WITHIN) \
    WITHIN("player", playerReplyFields) READ(new_characters, Records<MyCharacter>, "new_character")
#define LV_ERRAND_RESULT_DATA_PLAYER_REPLY(KEY, READ, WITHIN)                                          \
    KEY(player_stamina, "stamina") KEY(player_next_heal_second, "next_heal_second")                    \
    KEY(player_material_wood, "material_wood") KEY(player_material_earth, "material_earth")            \
    KEY(player_material_fire, "material_fire") KEY(player_material_metal, "material_metal")            \
    KEY(player_material_water, "material_water") KEY(player_gem, "gem") KEY(player_free_gem, "free_gem") \
    KEY(player_money, "money")

class ErrandResultData : public ServerObject {
public:
    // new_characters: the youkai gained (MyCharacter); MyItem: an item gained.
#define LV_ERRAND_RESULT_DATA_FIELDS(FIELD, INHERITED) \
    FIELD(errand_data, Object<ErrandData>)             \
    FIELD(player_stamina, Int)                         \
    FIELD(player_next_heal_second, Int)                \
    FIELD(player_material_wood, Int)                   \
    FIELD(player_material_fire, Int)                   \
    FIELD(player_material_earth, Int)                  \
    FIELD(player_material_metal, Int)                  \
    FIELD(player_material_water, Int)                  \
    FIELD(player_gem, Int)                             \
    FIELD(player_free_gem, Int)                        \
    FIELD(player_money, Int)                           \
    FIELD(new_characters, Object<CCArray>)             \
    FIELD(MyItem, Object<MyItem>)
    LV_RECORD_FIELDS(LV_ERRAND_RESULT_DATA_FIELDS)
    LV_RECORD_REPLY(ErrandResultData, playerReplyFields, LV_ERRAND_RESULT_DATA_PLAYER_REPLY)
    LV_RECORD_REPLY(ErrandResultData, replyFields, LV_ERRAND_RESULT_DATA_REPLY)

    CREATE_FUNC(ErrandResultData)
    bool init() override { return true; }

    // player_material_wood .. player_material_water for the attributes 1 to 5; 0 for anything else.
    int getMaterialNum(int attribute) const {
        return valueOfAttribute(attribute, m_player_material_wood, m_player_material_fire,
                                m_player_material_earth, m_player_material_metal, m_player_material_water);
    }

protected:
    ErrandResultData() = default;
    ~ErrandResultData() override = default;
};
