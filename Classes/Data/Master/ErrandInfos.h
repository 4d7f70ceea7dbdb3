#pragma once
// The errand kinds ("mst_errand"), keyed by the decimal text of the errand type.

#include "ErrandInfo.h"
#include "ErrandTypes.h"

#define LV_ERRAND_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_errand, RowDict<ErrandInfo>)

class ErrandInfos : public ParameterBase {
    LV_PARAMETER_CLASS(ErrandInfos, nullptr, LV_ERRAND_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(ErrandInfos)

    ErrandInfo* getErrandInfoByType(ErrandTypes type) const;
    // The special periods that apply to errands now: the errand periods of the special-period table when
    // it has any open, else the open rows of the errand reward table; a new array, empty without either.
    CCArray* getSpecialPeriodInfos() const;
};
