#pragma once
// The home screen's news in one reply: the badge counts (presents, friends, missions), when the residence
// cat next picks up material, and the notices.

#include "InformationArray.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_NEW_INFORMATION_FIELDS(FIELD, INHERITED) \
    FIELD(presentbox, Int)                          \
    FIELD(new_friend, Int)                          \
    FIELD(pending_friend, Int)                      \
    FIELD(mission, Int)                             \
    FIELD(next_pickup_time, Double)                 \
    FIELD(information, Object<InformationArray>)

class NewInformation : public ServerObject {
public:
    CREATE_FUNC(NewInformation)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_NEW_INFORMATION_FIELDS)
    // The notices under "information" are an InformationArray of their own (its replyFields()).
    LV_RECORD_REPLY_OF_FIELDS(NewInformation, replyFields, LV_NEW_INFORMATION_FIELDS)

    // Seconds until the cat's material store is full: at the player's cat level, param1 × (param2 − 1)
    // seconds after next_pickup_time. 0 when it is full, and when the mansion table, the player, the
    // building or its level is missing or the server clock is not set yet.
    virtual int getMaxMaterialTime() const;

protected:
    NewInformation() = default;
    ~NewInformation() override = default;
};
