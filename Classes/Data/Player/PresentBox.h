#pragma once
// The present box as a reply: its entries (or its history), and after opening presents the player's new
// profile, the youkai received and the player's items. Not kept across runs.

#include "CCArray.h"
#include "CCDictionary.h"
#include "PlayerInfo.h"
#include "Present.h"
#include "RecordFields.h"
#include "ServerObject.h"

#define LV_PRESENT_BOX_FIELDS(FIELD, INHERITED)  \
    FIELD(PresentBox, Object<CCArray>)           \
    FIELD(NewPlayerInfo, Object<PlayerInfo>)     \
    FIELD(character_dic, Object<CCDictionary>)   \
    FIELD(MyItems, Object<CCArray>)

class PresentBox : public ServerObject {
public:
    CREATE_FUNC(PresentBox)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_PRESENT_BOX_FIELDS)

protected:
    PresentBox() = default;
    ~PresentBox() override = default;
};
