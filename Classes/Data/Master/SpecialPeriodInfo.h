#pragma once
// One timed bonus of the master data (cheaper stamina, more experience, privilege effects), open by its
// period rule: dated, weekly or always.

#include "ParameterPeriodBase.h"

#define LV_SPECIAL_PERIOD_INFO_FIELDS(FIELD, INHERITED) \
    INHERITED(appearance_fri)                           \
    INHERITED(appearance_mon)                           \
    INHERITED(appearance_sat)                           \
    INHERITED(appearance_sun)                           \
    INHERITED(appearance_thu)                           \
    INHERITED(appearance_tue)                           \
    INHERITED(appearance_wed)                           \
    INHERITED(appearance_time)                          \
    INHERITED(finish_datetime)                          \
    FIELD(mst_privilege_effect_id, Int)                 \
    FIELD(param_id1, String)                            \
    FIELD(param_id2, String)                            \
    FIELD(percentage, Int)                              \
    INHERITED(period_setting_type)                      \
    FIELD(special_period_category, Int)                 \
    FIELD(special_period_type, Int)                     \
    INHERITED(start_datetime)

class SpecialPeriodInfo : public ParameterPeriodBase {
    LV_PARAMETER_CLASS(SpecialPeriodInfo, nullptr, LV_SPECIAL_PERIOD_INFO_FIELDS)

    enum Categories : int {
        kCategoryYoukai = 1,
        kCategoryNormalQuest = 2,
        kCategorySpecialQuest = 3,
        kCategoryErrand = 4
    };
    enum Types : int {
        kTypeNormalStamina = 3,
        kTypeSpecialStamina = 7,
        kTypeNormalExperience = 14,
        kTypeNormalExperience2 = 15,
    };

    bool isNormalQuestCategory() const { return m_special_period_category == kCategoryNormalQuest; }
    bool isSpecialQuestCategory() const { return m_special_period_category == kCategorySpecialQuest; }
    bool isErrandCategory() const { return m_special_period_category == kCategoryErrand; }

    // A stamina cost under this row's percentage (units of 1/10000): cost x (percentage x 0.0001), in
    // single precision, rounded half away from zero (a percentage of 5000 halves the cost, 15 gives 8).
    int applyPercentage(int cost) const;
};
