#pragma once
// One row of the server's configuration table: a named key with an int and a text value.

#include "ParameterBase.h"

#define LV_CONFIG_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(config_key, String)                   \
    FIELD(int_value, Int)                       \
    FIELD(string_value, String)

class ConfigInfo : public ParameterBase {
    LV_PARAMETER_CLASS(ConfigInfo, "config_key", LV_CONFIG_INFO_FIELDS)
};
