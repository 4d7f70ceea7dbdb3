#pragma once
// One level of a residence building: what reaching it costs and the building's parameters there.

#include "AttributeTypes.h"
#include "ParameterBase.h"

#define LV_MANSION_LEVEL_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(description, String)                         \
    FIELD(gem, Int)                                    \
    FIELD(level, Int)                                  \
    FIELD(mansion_type, Int)                           \
    FIELD(material_earth, Int)                         \
    FIELD(material_fire, Int)                          \
    FIELD(material_metal, Int)                         \
    FIELD(material_water, Int)                         \
    FIELD(material_wood, Int)                          \
    FIELD(param1, Int)                                 \
    FIELD(param2, Int)

class MansionLevelInfo : public ParameterBase {
    LV_PARAMETER_CLASS(MansionLevelInfo, nullptr, LV_MANSION_LEVEL_INFO_FIELDS)

    // The material of attribute 1 to 5 the level needs; 0 for any other kind.
    int getMaterialNum(AttributeTypes attribute) const {
        return valueOfAttribute(attribute, m_material_wood, m_material_fire, m_material_earth, m_material_metal,
                                m_material_water);
    }
};
