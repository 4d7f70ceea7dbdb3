#pragma once
// One level of an errand kind's experience curve: the errand experience needed to rise to the next.

#include "ParameterBase.h"

#define LV_ERRAND_EXPERIENCE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(errand_type, Int)                                \
    FIELD(level, Int)                                      \
    FIELD(experience, Int)

class ErrandExperienceInfo : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandExperienceInfo, nullptr, LV_ERRAND_EXPERIENCE_INFO_FIELDS)
};
