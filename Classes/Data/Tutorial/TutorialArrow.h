#pragma once
// The arrow a tutorial page points with: the scene of its animation and where it stands.

#include "CCDictionary.h"
#include "RecordFields.h"

#define LV_TUTORIAL_ARROW_FIELDS(FIELD, INHERITED) \
    FIELD(FlashScene, Int)                         \
    FIELD(XPos, Int)                               \
    FIELD(YPos, Int)

class TutorialArrow : public CCObject {
public:
    CREATE_FUNC(TutorialArrow)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_TUTORIAL_ARROW_FIELDS)

    // From the keys "flash_scene", "xpos" and "ypos" that are present (decimal texts).
    void deserialize(CCDictionary* arrow);

protected:
    TutorialArrow() = default;
    ~TutorialArrow() override = default;
};
