#pragma once
// A period of a special errand reward, with its display text.

#include "ParameterBase.h"

#define LV_ERRAND_REWARD_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(finish_datetime, Double)                     \
    FIELD(name, String)                                \
    FIELD(start_datetime, Double)

class ErrandRewardInfo : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandRewardInfo, nullptr, LV_ERRAND_REWARD_INFO_FIELDS)

    // start_datetime <= the server clock <= finish_datetime.
    bool isAvailable() const;
};
