#pragma once
// One top picture of a ranking event.

#include "ParameterBase.h"

#define LV_RANKING_TOP_IMAGE_ARRAY_FIELDS(FIELD, INHERITED) FIELD(top_image_id, Int)

class RankingTopImageArray : public ParameterBase {
    LV_PARAMETER_CLASS(RankingTopImageArray, nullptr, LV_RANKING_TOP_IMAGE_ARRAY_FIELDS)

    void dump() const override {}
};
