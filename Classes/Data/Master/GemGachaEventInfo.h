#pragma once
// One gem summon event of the summon screen: its period, flags, pictures, animation and the privilege
// effect it announces.

#include "GemGachaTopImageInfo.h"

#define LV_GEM_GACHA_EVENT_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(name, String)                                  \
    FIELD(marquee_text, String)                          \
    FIELD(start_datetime, Double)                        \
    FIELD(finish_datetime, Double)                       \
    FIELD(bonus_flag, Int)                               \
    FIELD(fixed_flag, Int)                               \
    FIELD(limited_flag, Int)                             \
    FIELD(mst_privilege_effect_id, Int)                  \
    FIELD(gacha_image_id, Int)                           \
    FIELD(gacha_flash_id, Int)                           \
    FIELD(top_image_ids, RowArray<GemGachaTopImageInfo>)

class GemGachaEventInfo : public ParameterBase {
    LV_PARAMETER_CLASS(GemGachaEventInfo, nullptr, LV_GEM_GACHA_EVENT_INFO_FIELDS)

    // In its period at the server clock, both ends included.
    bool isAvailable() const;
};
