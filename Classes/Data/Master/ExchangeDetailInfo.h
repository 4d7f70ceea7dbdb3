#pragma once
// One thing the player gives for an exchange offer: its kind, id and amount.

#include "ParameterBase.h"

#define LV_EXCHANGE_DETAIL_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(obj_type, Int)                                 \
    FIELD(obj_id, String)                                \
    FIELD(obj_num, Int)

class ExchangeDetailInfo : public ParameterBase {
    LV_PARAMETER_CLASS(ExchangeDetailInfo, nullptr, LV_EXCHANGE_DETAIL_INFO_FIELDS)
};
