#pragma once
// The missions of one group, in the file's order.

#include "MissionInfo.h"

#define LV_MISSION_DICT_FIELDS(FIELD, INHERITED) \
    FIELD(mission_type, Int)                     \
    FIELD(mst_mission, RowArray<MissionInfo>)

class MissionDict : public ParameterBase {
    LV_PARAMETER_CLASS(MissionDict, "mission_type", LV_MISSION_DICT_FIELDS)
};
