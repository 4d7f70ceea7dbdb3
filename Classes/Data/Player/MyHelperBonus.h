#pragma once
// The reward for having been chosen as a helper: how many friends and other players were helped, the
// material received for it and the player's material afterwards.

#include "AttributeTypes.h"
#include "CCArray.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_MY_HELPER_BONUS_FIELDS(FIELD, INHERITED) \
    FIELD(old_type_flag, Int)                       \
    FIELD(help_log, Object<CCArray>)                \
    FIELD(helper_friend, Int)                       \
    FIELD(helper_stranger, Int)                     \
    FIELD(overflow, Bool)                           \
    FIELD(helper_material_wood, Int)                \
    FIELD(helper_material_fire, Int)                \
    FIELD(helper_material_earth, Int)               \
    FIELD(helper_material_metal, Int)               \
    FIELD(helper_material_water, Int)               \
    FIELD(material_wood, Int)                       \
    FIELD(material_fire, Int)                       \
    FIELD(material_earth, Int)                      \
    FIELD(material_metal, Int)                      \
    FIELD(material_water, Int)

// The counts and materials come inside "player"; the help log's players are read by the caller, who knows
// the reply's time.
#define LV_MY_HELPER_BONUS_REPLY(KEY, READ, WITHIN) \
    KEY(old_type_flag, "old_type_flag") WITHIN("player", playerReplyFields)
#define LV_MY_HELPER_BONUS_PLAYER_REPLY(KEY, READ, WITHIN)                                                \
    KEY(helper_friend, "helper_friend") KEY(helper_stranger, "helper_stranger") KEY(overflow, "overflow") \
    KEY(helper_material_wood, "helper_material_wood") KEY(material_wood, "material_wood")                 \
    KEY(helper_material_fire, "helper_material_fire") KEY(material_fire, "material_fire")                 \
    KEY(helper_material_earth, "helper_material_earth") KEY(material_earth, "material_earth")             \
    KEY(helper_material_metal, "helper_material_metal") KEY(material_metal, "material_metal")             \
    KEY(helper_material_water, "helper_material_water") KEY(material_water, "material_water")

class MyHelperBonus : public ServerObject {
public:
    CREATE_FUNC(MyHelperBonus)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_MY_HELPER_BONUS_FIELDS)
    LV_RECORD_REPLY(MyHelperBonus, playerReplyFields, LV_MY_HELPER_BONUS_PLAYER_REPLY)
    LV_RECORD_REPLY(MyHelperBonus, replyFields, LV_MY_HELPER_BONUS_REPLY)

    // The material of attribute 1 to 5 received for helping; 0 for any other kind.
    int getHelperMaterialNum(AttributeTypes attribute) const {
        return valueOfAttribute(attribute, m_helper_material_wood, m_helper_material_fire,
                                m_helper_material_earth, m_helper_material_metal, m_helper_material_water);
    }
    // The popup text: who was helped, the materials received (by their icon names) and, when material
    // over the limit was discarded, a line saying so.
    std::string getMessage() const;

protected:
    MyHelperBonus() = default;
    ~MyHelperBonus() override = default;
};
