#pragma once
// The tutorial texts, packaged with the app ("plist/tutorialtext.plist"): each tutorial's pages in
// order under its key. Outside the master data: no download, no cache.

#include <string>

#include "TutorialInfo.h"

#define LV_TUTORIAL_INFOS_FIELDS(FIELD, INHERITED) FIELD(Tutorials, Object<CCDictionary>)

class TutorialInfos : public CCObject {
public:
    static constexpr const char* kFileName = "plist/tutorialtext.plist";

    CREATE_FUNC(TutorialInfos)
    virtual bool init() { return true; }
    // Tutorials: tutorial key -> CCArray of TutorialInfo in page order; retained.
    LV_RECORD_FIELDS(LV_TUTORIAL_INFOS_FIELDS)

    // The table read from a property list whose values are arrays of page dictionaries (anything else
    // in it is skipped); empty (no tutorials) when the file is missing or no property list.
    static TutorialInfos* deserialize(const std::string& path);

protected:
    TutorialInfos() = default;
    ~TutorialInfos() override = default;
};
