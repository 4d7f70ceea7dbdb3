#pragma once
// The reward objects' icons and names ("mst_icon_image"), keyed by row id.

#include "IconImageInfo.h"

#define LV_ICON_IMAGE_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_icon_image, RowDict<IconImageInfo>)

class IconImageInfos : public ParameterBase {
    LV_PARAMETER_CLASS(IconImageInfos, nullptr, LV_ICON_IMAGE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(IconImageInfos)

    // Object type of a material; its object id is the attribute (1 to 5) in decimal.
    static constexpr int kObjTypeMaterial = 2;

    // The first row in key order for that object; null when none.
    IconImageInfo* getIconImageInfo(int objType, const std::string& objId) const;
    IconImageInfo* getMaterialIconImageInfoByAttribute(int attribute) const;
};
