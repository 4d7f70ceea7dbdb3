#pragma once
// The material that a youkai of one species brings back from one errand kind.

#include "ParameterBase.h"

#define LV_ERRAND_MATERIAL_SPECIES_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(errand_type, Int)                                      \
    FIELD(material_attribute, Int)                               \
    FIELD(mst_species_id, Int)

class ErrandMaterialSpeciesInfo : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandMaterialSpeciesInfo, nullptr, LV_ERRAND_MATERIAL_SPECIES_INFO_FIELDS)
};
