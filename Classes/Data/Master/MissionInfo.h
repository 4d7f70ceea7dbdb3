#pragma once
// One mission: its condition, reward and, in appearance_id, the mission whose reward must have been
// collected before this one is shown (empty: always shown).

#include "ParameterBase.h"

#define LV_MISSION_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(appearance_id, String)                 \
    FIELD(condition_num, Int)                    \
    FIELD(condition_type, Int)                   \
    FIELD(description, String)                   \
    FIELD(id, String)                            \
    FIELD(name, String)                          \
    FIELD(obj_id, String)                        \
    FIELD(obj_num, Int)                          \
    FIELD(obj_type, Int)                         \
    FIELD(url_carrier_iphone, String)            \
    FIELD(url_carrier_android, String)

class MissionInfo : public ParameterBase {
    LV_PARAMETER_CLASS(MissionInfo, nullptr, LV_MISSION_INFO_FIELDS)
};
