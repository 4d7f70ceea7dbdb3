#pragma once
// The notices of the home screen: dated ones (Information) and standing ones (FixedInformation), and the
// device's read marks in "information.bin" in the writable folder: under "informationArray" the ids of the
// dated notices read, under "fixedinformation" + id the update time of a standing notice last read.

#include "CCArray.h"
#include "CCDictionary.h"
#include "FixedInformation.h"
#include "Information.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_INFORMATION_ARRAY_FIELDS(FIELD, INHERITED) \
    FIELD(Informations, Object<CCArray>)              \
    FIELD(FixedInformations, Object<CCArray>)

class InformationArray : public ServerObject {
public:
    CREATE_FUNC(InformationArray)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_INFORMATION_ARRAY_FIELDS)
#define LV_INFORMATION_ARRAY_REPLY(KEY, READ, WITHIN)                      \
    READ(Informations, Records<Information>, "mst_information2") \
    READ(FixedInformations, Records<FixedInformation>, "mst_information2_fixed")
    LV_RECORD_REPLY(InformationArray, replyFields, LV_INFORMATION_ARRAY_REPLY)

    static constexpr const char* kReadListKey = "informationArray";
    // The list of read notice ids in the marks, or null; whether an id is in such a list.
    static CCArray* getReadList(CCDictionary* marks);
    static bool isInReadList(CCArray* list, const std::string& id);

    // How many notices of both kinds are new.
    int getNewInformationCount() const;

    static std::string getSaveFilePath();
    // The read marks; a new empty dictionary without a file.
    static CCDictionary* loadData();
    static void saveData(CCDictionary* marks);
    // Makes sure the file holds a list of read notices.
    static void refreshData();
    static void removeData();

protected:
    InformationArray() = default;
    ~InformationArray() override = default;
};
