#pragma once
// One bond quest: a story quest of one youkai that opens at a bond level, with its battle, stamina,
// scripts and attribute icons.

#include "ParameterBase.h"

#define LV_BOND_QUEST_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(battle, Int)                              \
    FIELD(bond_level, Int)                          \
    FIELD(description, String)                      \
    FIELD(epilogue_script, String)                  \
    FIELD(icon_earth, Int)                          \
    FIELD(icon_fire, Int)                           \
    FIELD(icon_metal, Int)                          \
    FIELD(icon_water, Int)                          \
    FIELD(icon_wood, Int)                           \
    FIELD(id, String)                               \
    FIELD(mst_bond_id, String)                      \
    FIELD(mst_character_id, String)                 \
    FIELD(name, String)                             \
    FIELD(prologue_script, String)                  \
    FIELD(stamina, Int)

class BondQuestInfo : public ParameterBase {
    LV_PARAMETER_CLASS(BondQuestInfo, nullptr, LV_BOND_QUEST_INFO_FIELDS)

    std::string getStageName() const { return m_name; }
};
