#include "ErrandMaterialAttributeInfos.h"

#include "RowSearch.h"

ErrandMaterialAttributeInfo* ErrandMaterialAttributeInfos::getAttributeInfoByTypeAndAttr(
    ErrandTypes type, int attribute) const {
    auto* dict = lvdata::rowForKey<ErrandMaterialAttributeDict>(m_mst_errand_material_attribute.get(),
                                                                std::to_string(attribute));
    return dict ? dict->getAttributeInfoByType(type) : nullptr;
}
