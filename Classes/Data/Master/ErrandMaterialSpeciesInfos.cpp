#include "ErrandMaterialSpeciesInfos.h"

#include "RowLookup.h"

ErrandMaterialSpeciesInfo* ErrandMaterialSpeciesInfos::getSpeciesInfoByTypeAndSpecies(ErrandTypes type,
                                                                                      int speciesId) const {
    auto* dict = lvrows::byKey<ErrandMaterialSpeciesDict>(m_mst_errand_material_species.get(), speciesId);
    return dict ? dict->getSpeciesInfoByType(type) : nullptr;
}
