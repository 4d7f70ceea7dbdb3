#pragma once
// One bond group: its highest bond level and the bond experience of each step (1 to 2, 2 to 3, 3 to 4).

#include "ParameterBase.h"

#define LV_BOND_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                         \
    FIELD(name, String)                       \
    FIELD(final_bond_level, Int)              \
    FIELD(bond_experience_1, Int)             \
    FIELD(bond_experience_2, Int)             \
    FIELD(bond_experience_3, Int)

class BondInfo : public ParameterBase {
    LV_PARAMETER_CLASS(BondInfo, "id", LV_BOND_INFO_FIELDS)
};
