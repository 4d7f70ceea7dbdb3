#include "ErrandMaterialAttributeDict.h"

#include "RowLookup.h"

ErrandMaterialAttributeInfo* ErrandMaterialAttributeDict::getAttributeInfoByType(ErrandTypes type) const {
    return lvrows::atPosition<ErrandMaterialAttributeInfo>(m_errand_type.get(), static_cast<int>(type));
}
