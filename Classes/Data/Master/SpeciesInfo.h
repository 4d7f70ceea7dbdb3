#pragma once
// One species of youkai: its number and name.

#include "ParameterBase.h"

#define LV_SPECIES_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, Int)                               \
    FIELD(name, String)

class SpeciesInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SpeciesInfo, "id", LV_SPECIES_INFO_FIELDS)
};
