#pragma once
// One youkai of the youkai master table. For now only the fields that the sound of a youkai needs: its
// master id and the id of the voice set it speaks with (several youkai share one set). The remaining
// fields, the stat copies and the stat rules join it with the rest of the youkai tables.

#include "ParameterBase.h"

#define LV_CHARACTER_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(id, String)                              \
    FIELD(voice_id, String)

class CharacterInfo : public ParameterBase {
    LV_PARAMETER_CLASS(CharacterInfo, "id", LV_CHARACTER_INFO_FIELDS)
};
