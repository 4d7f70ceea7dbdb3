#pragma once
// One line of the home screen's scrolling marquee and its period.

#include "ParameterBase.h"

#define LV_MARQUEE_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(finish_datetime, Double)               \
    FIELD(id, Int)                               \
    FIELD(start_datetime, Double)                \
    FIELD(body_text, String)

class MarqueeInfo : public ParameterBase {
    LV_PARAMETER_CLASS(MarqueeInfo, nullptr, LV_MARQUEE_INFO_FIELDS)

    // In its period at the server clock, both ends included.
    bool isAvailable() const;

    // The cache keeps id and text first, then the period.
    LV_PARAMETER_KEPT_ORDER("id", "body_text", "start_datetime", "finish_datetime")
};
