#include "ErrandMaterialAttributeDict.h"

#include "RowSearch.h"

ErrandMaterialAttributeInfo* ErrandMaterialAttributeDict::getAttributeInfoByType(ErrandTypes type) const {
    return lvdata::rowAtPosition<ErrandMaterialAttributeInfo>(m_errand_type.get(), static_cast<int>(type));
}
