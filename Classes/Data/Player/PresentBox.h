#pragma once
// The present box as a reply: its entries (or its history), and after opening presents the player's new
// profile, the youkai received and the player's items. Not kept across runs.

#include "CCArray.h"
#include "CCDictionary.h"
#include "MyCharacter.h"
#include "MyItem.h"
#include "PlayerInfo.h"
#include "Present.h"
#include "RecordFields.h"
#include "ReplyFields.h"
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
    // The box, its history, and what opening presents gave: the presents received, the player's new
    // profile, the youkai and the items.
#define LV_PRESENT_BOX_REPLY(KEY, READ, WITHIN) READ(PresentBox, Records<Present>, "presentbox")
#define LV_PRESENT_BOX_LOG_REPLY(KEY, READ, WITHIN) READ(PresentBox, Records<Present>, "presentboxlog")
#define LV_PRESENT_BOX_OPENED_REPLY(KEY, READ, WITHIN)                                            \
    READ(PresentBox, Records<Present>, "presentbox") KEY(NewPlayerInfo, "player")                  \
    READ(character_dic, RecordsByName<MyCharacter>, "character_data") READ(MyItems, Always<Records<MyItem>>, "item_data")
    LV_RECORD_REPLY(PresentBox, replyFields, LV_PRESENT_BOX_REPLY)
    LV_RECORD_REPLY(PresentBox, logReplyFields, LV_PRESENT_BOX_LOG_REPLY)
    LV_RECORD_REPLY(PresentBox, openedReplyFields, LV_PRESENT_BOX_OPENED_REPLY)

protected:
    PresentBox() = default;
    ~PresentBox() override = default;
};
