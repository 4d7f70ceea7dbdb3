#include "ErrandMaterialAttributeInfos.h"

#include "RowLookup.h"

ErrandMaterialAttributeInfo* ErrandMaterialAttributeInfos::getAttributeInfoByTypeAndAttr(ErrandTypes type,
                                                                                        int attribute) const {
    auto* dict = lvrows::byKey<ErrandMaterialAttributeDict>(m_mst_errand_material_attribute.get(), attribute);
    return dict ? dict->getAttributeInfoByType(type) : nullptr;
}
