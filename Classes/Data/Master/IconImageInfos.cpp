#include "IconImageInfos.h"

#include "ParameterRows.h"

IconImageInfo* IconImageInfos::getIconImageInfo(int objType, const std::string& objId) const {
    return lvparam::firstRow<IconImageInfo>(getmst_icon_image(), [&](IconImageInfo* row) {
        return row->getobj_type() == objType && row->getobj_id() == objId;
    });
}

IconImageInfo* IconImageInfos::getMaterialIconImageInfoByAttribute(int attribute) const {
    return getIconImageInfo(kObjTypeMaterial, std::to_string(attribute));
}
