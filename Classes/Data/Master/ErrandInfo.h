#pragma once
// One errand kind: how long it lasts, what the youkai sent on it gains, and how much remaining time one
// stamina point buys when the player cuts it short.

#include "ParameterBase.h"

#define LV_ERRAND_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(character_experience, Int)            \
    FIELD(errand_second, Int)                   \
    FIELD(errand_type, Int)                     \
    FIELD(id, String)                           \
    FIELD(shortcut_second, Int)

class ErrandInfo : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandInfo, "errand_type", LV_ERRAND_INFO_FIELDS)

    // errand_second as "HH小時MM分".
    std::string getErrandSecondString() const;
};
