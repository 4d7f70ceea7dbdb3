#pragma once
// The skill types ("mst_skill_type"), keyed by the decimal text of the type.

#include "RowSearch.h"
#include "SkillTypeInfo.h"

#define LV_SKILL_TYPE_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_skill_type, RowDict<SkillTypeInfo>)

class SkillTypeInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SkillTypeInfos, "id", LV_SKILL_TYPE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SkillTypeInfos)

    SkillTypeInfo* getSkillTypeInfoById(const std::string& id) const {
        return lvdata::rowForKey<SkillTypeInfo>(m_mst_skill_type, id);
    }
};
