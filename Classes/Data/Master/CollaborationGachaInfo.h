#pragma once
// One collaboration summon: a time-limited summon with its own name, marquee text, summon picture and
// top pictures. The screens read the fields; the table has no rules of its own.

#include "CollaborationGachaTopImageInfo.h"

#define LV_COLLABORATION_GACHA_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                                        \
    FIELD(name, String)                                      \
    FIELD(marquee_text, String)                              \
    FIELD(start_datetime, Double)                            \
    FIELD(finish_datetime, Double)                           \
    FIELD(bonus_flag, Int)                                   \
    FIELD(gacha_image_id, Int)                               \
    FIELD(top_image_ids, RowArray<CollaborationGachaTopImageInfo>)

class CollaborationGachaInfo : public ParameterBase {
    LV_PARAMETER_CLASS(CollaborationGachaInfo, nullptr, LV_COLLABORATION_GACHA_INFO_FIELDS)
};
