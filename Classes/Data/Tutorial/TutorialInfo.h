#pragma once
// One page of a tutorial: its text, the guide's face, the text's alignment and place, a picture, and an
// arrow when the page points at something.

#include "TutorialArrow.h"

#define LV_TUTORIAL_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(Text, String)                           \
    FIELD(Face, Int)                              \
    FIELD(Align, Int)                             \
    FIELD(Pos, Int)                               \
    FIELD(ImageName, String)                      \
    FIELD(Arrow, Object<TutorialArrow>)

class TutorialInfo : public CCObject {
public:
    CREATE_FUNC(TutorialInfo)
    virtual bool init() { return true; }
    // Arrow: retained; null for a page without one.
    LV_RECORD_FIELDS(LV_TUTORIAL_INFO_FIELDS)

    // From the keys "text", "face", "align", "pos", "image" and "arrow" that are present (numbers as
    // decimal texts, the arrow a dictionary).
    void deserialize(CCDictionary* page);

protected:
    TutorialInfo() = default;
    ~TutorialInfo() override = default;
};
