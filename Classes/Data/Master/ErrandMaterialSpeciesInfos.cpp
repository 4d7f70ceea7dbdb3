/*
 * Finds a material in two steps, species id to its dict, then errand kind to a row; a miss at
 * either gives null.
 */
#include "ErrandMaterialSpeciesInfos.h"

#include "RowSearch.h"

ErrandMaterialSpeciesInfo* ErrandMaterialSpeciesInfos::getSpeciesInfoByTypeAndSpecies(ErrandTypes type,
                                                                                      int speciesId) const {
    auto* dict =
        lvdata::rowForNumber<ErrandMaterialSpeciesDict>(m_mst_errand_material_species.get(), speciesId);
    return dict ? dict->getSpeciesInfoByType(type) : nullptr;
}
