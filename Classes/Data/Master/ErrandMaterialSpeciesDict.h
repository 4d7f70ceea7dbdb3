#pragma once
// The materials of one youkai species, one row per errand kind, errand type 1 first.

#include "ErrandMaterialSpeciesInfo.h"
#include "ErrandTypes.h"

#define LV_ERRAND_MATERIAL_SPECIES_DICT_FIELDS(FIELD, INHERITED) \
    FIELD(mst_species_id, Int)                                   \
    FIELD(errand_type, RowArray<ErrandMaterialSpeciesInfo>)

class ErrandMaterialSpeciesDict : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandMaterialSpeciesDict, "mst_species_id", LV_ERRAND_MATERIAL_SPECIES_DICT_FIELDS)

    // The row at position type - 1; null outside the array.
    ErrandMaterialSpeciesInfo* getSpeciesInfoByType(ErrandTypes type) const;
};
