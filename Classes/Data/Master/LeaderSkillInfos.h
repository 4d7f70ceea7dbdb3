#pragma once
// The leader skills ("mst_leader_skill"), keyed by id.

#include "LeaderSkillInfo.h"
#include "RowSearch.h"

#define LV_LEADER_SKILL_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_leader_skill, RowDict<LeaderSkillInfo>)

class LeaderSkillInfos : public ParameterBase {
    LV_PARAMETER_CLASS(LeaderSkillInfos, nullptr, LV_LEADER_SKILL_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(LeaderSkillInfos)

    LeaderSkillInfo* getLeaderSkillInfoById(const std::string& id) const {
        return lvdata::rowForKey<LeaderSkillInfo>(m_mst_leader_skill, id);
    }
};
