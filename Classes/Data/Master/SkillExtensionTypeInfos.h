/*
 * Loads the table of extension kinds and finds one by its table key. The key comes from the
 * mst_skill_extension_type_id of a SkillExtensionInfo, so showing an extension's name or unit
 * takes a second look-up here.
 */
#pragma once
// The kinds of skill extension ("mst_skill_extension_type"), keyed by id.

#include "RowSearch.h"
#include "SkillExtensionTypeInfo.h"

#define LV_SKILL_EXTENSION_TYPE_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_skill_extension_type, RowDict<SkillExtensionTypeInfo>)

class SkillExtensionTypeInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SkillExtensionTypeInfos, "id", LV_SKILL_EXTENSION_TYPE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SkillExtensionTypeInfos)

    SkillExtensionTypeInfo* getSkillExtentionTypeInfoById(const std::string& id) const {
        return lvdata::rowForKey<SkillExtensionTypeInfo>(m_mst_skill_extension_type, id);
    }
};
