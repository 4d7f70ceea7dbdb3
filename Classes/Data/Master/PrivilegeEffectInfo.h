#pragma once
// One privilege effect: of the quest, footer or summon kind, with its value.

#include "ParameterBase.h"

#define LV_PRIVILEGE_EFFECT_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                     \
    FIELD(effect_type, Int)                               \
    FIELD(effect_num, Int)

class PrivilegeEffectInfo : public ParameterBase {
    LV_PARAMETER_CLASS(PrivilegeEffectInfo, nullptr, LV_PRIVILEGE_EFFECT_INFO_FIELDS)

    bool isQuestEffect() const { return m_effect_type == 1; }
    bool isFooterEffect() const { return m_effect_type == 2; }
    bool isSummonEffect() const { return m_effect_type == 3; }
};
