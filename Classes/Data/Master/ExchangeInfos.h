#pragma once
// The exchange offers ("mst_exchange"), in the file's order.

#include "ExchangeInfo.h"

#define LV_EXCHANGE_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_exchange, RowArray<ExchangeInfo>)

class ExchangeInfos : public ParameterBase {
    LV_PARAMETER_CLASS(ExchangeInfos, nullptr, LV_EXCHANGE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(ExchangeInfos)

    // The exchange list: the offers available now, in table order (the others are not shown at all).
    CCArray* getAvailableExchangeInfos() const;
};
