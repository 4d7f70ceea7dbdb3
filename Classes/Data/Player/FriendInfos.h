#pragma once
// The reply that carries the player's friends and the strangers offered as helpers (FriendInfo each).

#include "CCArray.h"
#include "RecordFields.h"
#include "ServerObject.h"

#define LV_FRIEND_INFOS_FIELDS(FIELD, INHERITED) \
    FIELD(Friends, Object<CCArray>)              \
    FIELD(Strangers, Object<CCArray>)

class FriendInfos : public ServerObject {
public:
    CREATE_FUNC(FriendInfos)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_FRIEND_INFOS_FIELDS)

protected:
    FriendInfos() = default;
    ~FriendInfos() override = default;
};
