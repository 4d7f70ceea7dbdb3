#pragma once
// One picture of the summon top screen.

#include "ParameterBase.h"

#define LV_GEM_GACHA_TOP_IMAGE_INFO_FIELDS(FIELD, INHERITED) FIELD(top_image_id, Int)

class GemGachaTopImageInfo : public ParameterBase {
    LV_PARAMETER_CLASS(GemGachaTopImageInfo, nullptr, LV_GEM_GACHA_TOP_IMAGE_INFO_FIELDS)
};
