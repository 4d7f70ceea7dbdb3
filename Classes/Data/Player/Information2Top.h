/*
 * Carries one picture number for the top screen, and declares the field without a mapping from
 * reply keys.
 */
#pragma once
// The notice picture of the top screen.

#include "RecordFields.h"
#include "ServerObject.h"

#define LV_INFORMATION2_TOP_FIELDS(FIELD, INHERITED) FIELD(image_id, Int)

class Information2Top : public ServerObject {
public:
    CREATE_FUNC(Information2Top)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_INFORMATION2_TOP_FIELDS)

protected:
    Information2Top() = default;
    ~Information2Top() override = default;
};
