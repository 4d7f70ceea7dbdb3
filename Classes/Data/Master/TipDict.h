#pragma once
// The tips of one tip type, in file order.

#include "TipInfo.h"

#define LV_TIP_DICT_FIELDS(FIELD, INHERITED) FIELD(mst_tip, RowArray<TipInfo>)

class TipDict : public ParameterBase {
    LV_PARAMETER_CLASS(TipDict, "tip_type", LV_TIP_DICT_FIELDS)
};
