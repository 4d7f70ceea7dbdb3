/*
 * Loads the skill extension table and finds a row by its table key, not by its id field. The ids
 * listed in a skill's mst_skill_extension entries are the keys to pass in.
 */
#pragma once
// The skill extensions ("mst_skill_extension"), keyed by id.

#include "RowSearch.h"
#include "SkillExtensionInfo.h"

#define LV_SKILL_EXTENSION_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_skill_extension, RowDict<SkillExtensionInfo>)

class SkillExtensionInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SkillExtensionInfos, "id", LV_SKILL_EXTENSION_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SkillExtensionInfos)

    SkillExtensionInfo* getSkillExtentionInfoById(const std::string& id) const {
        return lvdata::rowForKey<SkillExtensionInfo>(m_mst_skill_extension, id);
    }
};
