#pragma once
// The reply of the residence cat's material pick-up: per material what this pick-up dropped (d_) and what
// is in store, and when the next pick-up is due.

#include "AttributeTypes.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_PICKUP_MATERIALS_FIELDS(FIELD, INHERITED) \
    FIELD(d_material_wood, Int)                      \
    FIELD(material_wood, Int)                        \
    FIELD(d_material_fire, Int)                      \
    FIELD(material_fire, Int)                        \
    FIELD(d_material_earth, Int)                     \
    FIELD(material_earth, Int)                       \
    FIELD(d_material_metal, Int)                     \
    FIELD(material_metal, Int)                       \
    FIELD(d_material_water, Int)                     \
    FIELD(material_water, Int)                       \
    FIELD(next_pickup_time, Double)

class PickupMaterials : public ServerObject {
public:
    CREATE_FUNC(PickupMaterials)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_PICKUP_MATERIALS_FIELDS)
    // The amounts are members of the value's "player", the next pick-up time of the value itself.
#define LV_PICKUP_MATERIALS_REPLY(KEY, READ, WITHIN) \
    WITHIN("player", playerReplyFields) KEY(next_pickup_time, "next_pickup_time")
    LV_RECORD_REPLY_OF_FIELDS(PickupMaterials, playerReplyFields, LV_PICKUP_MATERIALS_FIELDS)
    LV_RECORD_REPLY(PickupMaterials, replyFields, LV_PICKUP_MATERIALS_REPLY)

    // Attribute 1 to 5; 0 for any other kind.
    int getMaterialCount(AttributeTypes attribute) const {
        return valueOfAttribute(attribute, m_material_wood, m_material_fire, m_material_earth,
                                m_material_metal, m_material_water);
    }
    int getDropMaterialCount(AttributeTypes attribute) const {
        return valueOfAttribute(attribute, m_d_material_wood, m_d_material_fire, m_d_material_earth,
                                m_d_material_metal, m_d_material_water);
    }

protected:
    PickupMaterials() = default;
    ~PickupMaterials() override = default;
};
