#pragma once
// One entry of the help tree: a menu node (no file) or a page, under its parent entry.

#include "ParameterBase.h"

#define LV_HELP_MENU_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(file, String)                            \
    FIELD(id, String)                              \
    FIELD(name, String)                            \
    FIELD(parent_id, String)

class HelpMenuInfo : public ParameterBase {
    LV_PARAMETER_CLASS(HelpMenuInfo, nullptr, LV_HELP_MENU_INFO_FIELDS)
};
