#pragma once
// One top picture of a collaboration summon.

#include "ParameterBase.h"

#define LV_COLLABORATION_GACHA_TOP_IMAGE_INFO_FIELDS(FIELD, INHERITED) FIELD(top_image_id, Int)

class CollaborationGachaTopImageInfo : public ParameterBase {
    LV_PARAMETER_CLASS(CollaborationGachaTopImageInfo, nullptr, LV_COLLABORATION_GACHA_TOP_IMAGE_INFO_FIELDS)
};
