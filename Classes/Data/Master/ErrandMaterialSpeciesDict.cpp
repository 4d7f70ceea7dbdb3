#include "ErrandMaterialSpeciesDict.h"

#include "RowLookup.h"

ErrandMaterialSpeciesInfo* ErrandMaterialSpeciesDict::getSpeciesInfoByType(ErrandTypes type) const {
    return lvrows::atPosition<ErrandMaterialSpeciesInfo>(m_errand_type.get(), static_cast<int>(type));
}
