#pragma once
// One gift-code campaign: its period and picture. The gift-code screen lists the running ones.

#include "ParameterBase.h"

#define LV_SERIAL_CODE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(finish_datetime, Double)                   \
    FIELD(id, String)                                \
    FIELD(image_id, Int)                             \
    FIELD(start_datetime, Double)

class SerialCodeInfo : public ParameterBase {
    LV_PARAMETER_CLASS(SerialCodeInfo, nullptr, LV_SERIAL_CODE_INFO_FIELDS)

    // In its period at the server clock, both ends included.
    bool isAvailableSerialCode() const;
};
