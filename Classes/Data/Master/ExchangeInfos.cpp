/*
 * Filters the offers with the availability test of their period base class, run anew on each call.
 */
#include "ExchangeInfos.h"

#include "RowSearch.h"

CCArray* ExchangeInfos::getAvailableExchangeInfos() const {
    return lvdata::filter<ExchangeInfo>(m_mst_exchange.get(),
                                            [](ExchangeInfo* row) { return row->isAvailable(); });
}
