#pragma once
// The gift-code campaigns ("mst_serialcode"), in the file's order.

#include "SerialCodeInfo.h"

#define LV_SERIAL_CODE_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_serialcode, RowArray<SerialCodeInfo>)

class SerialCodeInfos : public ParameterBase {
    LV_PARAMETER_CLASS(SerialCodeInfos, nullptr, LV_SERIAL_CODE_INFOS_FIELDS)
    LV_PARAMETER_TABLE_LOADER(SerialCodeInfos)
};
