#pragma once
// Which material a youkai brings back from an errand, by its species ("mst_errand_material_species",
// keyed by the decimal text of the species id). The errand screen shows it only where it differs from
// the material of the youkai's attribute.

#include "ErrandMaterialSpeciesDict.h"

#define LV_ERRAND_MATERIAL_SPECIES_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_errand_material_species, RowDict<ErrandMaterialSpeciesDict>)

class ErrandMaterialSpeciesInfos : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandMaterialSpeciesInfos, nullptr, LV_ERRAND_MATERIAL_SPECIES_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(ErrandMaterialSpeciesInfos)

    // Null for a species or an errand kind the table lacks.
    ErrandMaterialSpeciesInfo* getSpeciesInfoByTypeAndSpecies(ErrandTypes type, int speciesId) const;
};
