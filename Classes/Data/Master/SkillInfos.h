/*
 * Loads the active skills and finds one by its table key; the row's skill_type and effect_num lead
 * on to further tables.
 */
#pragma once
// The active skills ("mst_skill"), keyed by skill id.

#include "RowSearch.h"
#include "SkillInfo.h"

#define LV_SKILL_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_skill, RowDict<SkillInfo>)

class SkillInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SkillInfos, "id", LV_SKILL_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SkillInfos)

    SkillInfo* getSkillInfoById(const std::string& id) const { return lvdata::rowForKey<SkillInfo>(m_mst_skill, id); }
};
