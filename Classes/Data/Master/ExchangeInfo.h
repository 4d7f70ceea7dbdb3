#pragma once
// One exchange offer: what the player receives (an item, a youkai at a level and bonus, or an amount),
// how often it may be taken, what it costs (mst_exchange_detail) and when it is offered (a dated window
// or a weekly schedule).

#include "ExchangeDetailInfo.h"
#include "ParameterPeriodBase.h"

class MyCharacter;

#define LV_EXCHANGE_INFO_FIELDS(FIELD, INHERITED)            \
    FIELD(id, String)                                        \
    FIELD(item_name, String)                                 \
    FIELD(obj_type, Int)                                     \
    FIELD(obj_id, String)                                    \
    FIELD(obj_num, Int)                                      \
    FIELD(exchange_limit, Int)                               \
    FIELD(marquee_text, String)                              \
    FIELD(level, Int)                                        \
    FIELD(bonus_num, Int)                                    \
    INHERITED(period_setting_type)                           \
    INHERITED(start_datetime)                                \
    INHERITED(finish_datetime)                               \
    FIELD(mst_exchange_detail, RowArray<ExchangeDetailInfo>) \
    INHERITED(appearance_sun)                                \
    INHERITED(appearance_mon)                                \
    INHERITED(appearance_tue)                                \
    INHERITED(appearance_wed)                                \
    INHERITED(appearance_thu)                                \
    INHERITED(appearance_fri)                                \
    INHERITED(appearance_sat)                                \
    INHERITED(appearance_time)

class ExchangeInfo : public ParameterPeriodBase {
    LV_PARAMETER_CLASS(ExchangeInfo, nullptr, LV_EXCHANGE_INFO_FIELDS)

    // The youkai an offer of one would give, for the preview: character id obj_id at "level" with
    // "bonus_num", bond and skill level 1. Autoreleased.
    MyCharacter* createPreviewCharacter() const;

    // The cache keeps the cost list after the seven weekday flags, not in the JSON's place.
    LV_PARAMETER_KEPT_ORDER("id", "item_name", "obj_type", "obj_id", "obj_num", "exchange_limit",
                            "marquee_text", "level", "bonus_num", "period_setting_type", "start_datetime",
                            "finish_datetime", "appearance_sun", "appearance_mon", "appearance_tue",
                            "appearance_wed", "appearance_thu", "appearance_fri", "appearance_sat",
                            "mst_exchange_detail", "appearance_time")
};
