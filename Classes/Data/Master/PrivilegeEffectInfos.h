#pragma once
// The privilege effects ("mst_privilege_effect"), in the file's order.

#include "RowSearch.h"
#include "PrivilegeEffectInfo.h"

#include <vector>

#define LV_PRIVILEGE_EFFECT_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_privilege_effect, RowArray<PrivilegeEffectInfo>)

class PrivilegeEffectInfos : public ParameterBase {
    LV_PARAMETER_CLASS(PrivilegeEffectInfos, nullptr, LV_PRIVILEGE_EFFECT_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(PrivilegeEffectInfos)

    // The first row with that id, or null.
    PrivilegeEffectInfo* getEffectInfoById(const std::string& id) const {
        return lvdata::findFirst<PrivilegeEffectInfo>(m_mst_privilege_effect.get(),
                                                      [&id](PrivilegeEffectInfo* row) { return row->getid() == id; });
    }
    // Appends the effect_num of the row with that id when the row exists and is of the kind
    // (&PrivilegeEffectInfo::isFooterEffect, ...): how the footers and summons collect their effects.
    void appendEffectNum(const std::string& id, bool (PrivilegeEffectInfo::*isKind)() const,
                         std::vector<int>& effects) const {
        PrivilegeEffectInfo* effect = getEffectInfoById(id);
        if (effect && (effect->*isKind)()) effects.push_back(effect->geteffect_num());
    }
};
