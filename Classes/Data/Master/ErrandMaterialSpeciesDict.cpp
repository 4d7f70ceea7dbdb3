/*
 * Passes the errand kind on unshifted, since rowAtPosition counts from 1: Near (1) reads the first
 * row.
 */
#include "ErrandMaterialSpeciesDict.h"

#include "RowSearch.h"

ErrandMaterialSpeciesInfo* ErrandMaterialSpeciesDict::getSpeciesInfoByType(ErrandTypes type) const {
    return lvdata::rowAtPosition<ErrandMaterialSpeciesInfo>(m_errand_type.get(), static_cast<int>(type));
}
