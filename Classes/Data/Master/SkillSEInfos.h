#pragma once
// The skill sound effects ("mst_skill_se"), keyed by the decimal text of the effect number.

#include "RowSearch.h"
#include "SkillSEInfo.h"

#define LV_SKILL_SE_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_skill_se, RowDict<SkillSEInfo>)

class SkillSEInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SkillSEInfos, "id", LV_SKILL_SE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SkillSEInfos)

    // The sound effect of an effect number; 0 when the table has no row for it.
    int getSeIdByEffectNum(int effectNum) const {
        SkillSEInfo* row = lvdata::rowForNumber<SkillSEInfo>(m_mst_skill_se, effectNum);
        return row ? row->getse_id() : 0;
    }
};
