#include "ErrandMaterialSpeciesInfos.h"

#include "RowSearch.h"

ErrandMaterialSpeciesInfo* ErrandMaterialSpeciesInfos::getSpeciesInfoByTypeAndSpecies(ErrandTypes type,
                                                                                      int speciesId) const {
    auto* dict = lvdata::rowForKey<ErrandMaterialSpeciesDict>(m_mst_errand_material_species.get(),
                                                              std::to_string(speciesId));
    return dict ? dict->getSpeciesInfoByType(type) : nullptr;
}
