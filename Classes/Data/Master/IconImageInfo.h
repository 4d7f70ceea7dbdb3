#pragma once
// The icon and display name of one reward object (an object type and an object id).

#include "ParameterBase.h"

#define LV_ICON_IMAGE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                               \
    FIELD(obj_type, Int)                            \
    FIELD(obj_id, String)                           \
    FIELD(file_name, String)                        \
    FIELD(view_name, String)

class IconImageInfo : public ParameterBase {
    LV_PARAMETER_CLASS(IconImageInfo, "id", LV_ICON_IMAGE_INFO_FIELDS)

    // "png/item/" + file_name.
    std::string getIconFile() const { return "png/item/" + m_file_name; }
};
