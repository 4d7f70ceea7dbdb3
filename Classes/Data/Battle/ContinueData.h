#pragma once
// The reply to the fetch of a lost battle's last continue: the continue sequence number and the gem
// balances. Not kept.

#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_CONTINUE_DATA_FIELDS(FIELD, INHERITED) \
    FIELD(Seq, Int)                               \
    FIELD(gem, Int)                               \
    FIELD(free_gem, Int)
// The balances come inside "player".
#define LV_CONTINUE_DATA_REPLY(KEY, READ, WITHIN) KEY(Seq, "seq") WITHIN("player", playerReplyFields)
#define LV_CONTINUE_DATA_PLAYER_REPLY(KEY, READ, WITHIN) KEY(gem, "gem") KEY(free_gem, "free_gem")

class ContinueData : public ServerObject {
public:
    CREATE_FUNC(ContinueData)
    LV_RECORD_FIELDS(LV_CONTINUE_DATA_FIELDS)
    LV_RECORD_REPLY(ContinueData, playerReplyFields, LV_CONTINUE_DATA_PLAYER_REPLY)
    LV_RECORD_REPLY(ContinueData, replyFields, LV_CONTINUE_DATA_REPLY)
    bool init() override { return true; }

protected:
    ContinueData() = default;
    ~ContinueData() override = default;
};
