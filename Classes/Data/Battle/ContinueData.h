#pragma once
// The reply to the fetch of a lost battle's last continue: the continue sequence number and the gem
// balances. Not kept.

#include "RecordFields.h"
#include "ServerObject.h"

#define LV_CONTINUE_DATA_FIELDS(FIELD, INHERITED) \
    FIELD(Seq, Int)                               \
    FIELD(gem, Int)                               \
    FIELD(free_gem, Int)

class ContinueData : public ServerObject {
public:
    CREATE_FUNC(ContinueData)
    LV_RECORD_FIELDS(LV_CONTINUE_DATA_FIELDS)
    bool init() override { return true; }

protected:
    ContinueData() = default;
    ~ContinueData() override = default;
};
