#pragma once
// One loading tip: a title and a text, of one tip type (1 after the tutorial, 2 during it).

#include "ParameterBase.h"

#define LV_TIP_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(title, String)                     \
    FIELD(tip_type, Int)                     \
    FIELD(description, String)

class TipInfo : public ParameterBase {
    LV_PARAMETER_CLASS(TipInfo, nullptr, LV_TIP_INFO_FIELDS)
};
