#include "ExchangeInfos.h"

#include "ParameterRows.h"

CCArray* ExchangeInfos::getAvailableExchangeInfos() const {
    return lvparam::rowsWhere<ExchangeInfo>(m_mst_exchange.get(),
                                            [](ExchangeInfo* row) { return row->isAvailable(); });
}
