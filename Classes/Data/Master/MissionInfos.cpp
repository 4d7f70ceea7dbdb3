#include "MissionInfos.h"

#include "RowSearch.h"

MissionInfo* MissionInfos::getMissionInfoByMissionId(MissionTypes type, const std::string& id) const {
    MissionDict* group =
        lvdata::rowForKey<MissionDict>(m_mst_mission, std::to_string(static_cast<int>(type)));
    if (!group) return nullptr;
    return lvdata::findFirst<MissionInfo>(group->getmst_mission(),
                                          [&](MissionInfo* row) { return row->getid() == id; });
}

MissionInfo* MissionInfos::getMissionInfoByMissionId(const std::string& id) const {
    for (MissionTypes type :
         {MissionTypes::Main, MissionTypes::Daily, MissionTypes::Weekly, MissionTypes::Bonus})
        if (MissionInfo* row = getMissionInfoByMissionId(type, id)) return row;
    return nullptr;
}

std::vector<std::string> MissionInfos::getChildren(const std::string& id) const {
    std::vector<std::string> children;
    lvdata::forEach<MissionDict>(m_mst_mission.get(), [&](MissionDict* group) {
        lvdata::forEach<MissionInfo>(group->getmst_mission(), [&](MissionInfo* row) {
            if (row->getappearance_id() == id) children.push_back(row->getid());
        });
    });
    return children;
}
