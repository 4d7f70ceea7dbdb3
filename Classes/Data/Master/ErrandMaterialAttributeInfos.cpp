#include "ErrandMaterialAttributeInfos.h"

#include "RowSearch.h"

ErrandMaterialAttributeInfo* ErrandMaterialAttributeInfos::getAttributeInfoByTypeAndAttr(
    ErrandTypes type, int attribute) const {
    auto* dict =
        lvdata::rowForNumber<ErrandMaterialAttributeDict>(m_mst_errand_material_attribute.get(), attribute);
    return dict ? dict->getAttributeInfoByType(type) : nullptr;
}
