#pragma once
// The missions ("mst_mission") in their four groups, each group keyed by its number in decimal.

#include "MissionDict.h"
#include "MissionTypes.h"

#include <vector>

#define LV_MISSION_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_mission, RowDict<MissionDict>)

class MissionInfos : public ParameterBase {
    LV_PARAMETER_CLASS(MissionInfos, nullptr, LV_MISSION_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(MissionInfos)

    // The first row of the group with that id; null when the group or the row is missing.
    MissionInfo* getMissionInfoByMissionId(MissionTypes type, const std::string& id) const;
    // The same over the groups main, daily, weekly, bonus in that order.
    MissionInfo* getMissionInfoByMissionId(const std::string& id) const;
    // The ids of every row whose appearance_id is the id: groups in key order, rows in file order.
    std::vector<std::string> getChildren(const std::string& id) const;
    bool hasChildMission(const std::string& id) const { return !getChildren(id).empty(); }
};
