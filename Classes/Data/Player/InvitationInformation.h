#pragma once
// The state of the player's invitation code, as the invitation-code check replies it (the reply keys are
// the field names).

#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_INVITATION_INFORMATION_FIELDS(FIELD, INHERITED) \
    FIELD(remain, Int)                                     \
    FIELD(remain_level20, Int)                             \
    FIELD(addgem_use, Int)                                 \
    FIELD(addgem_level20, Int)                             \
    FIELD(count_input, Int)                                \
    FIELD(count_level20, Int)                              \
    FIELD(presentbox_count, Int)

class InvitationInformation : public ServerObject {
public:
    CREATE_FUNC(InvitationInformation)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_INVITATION_INFORMATION_FIELDS)
    LV_RECORD_REPLY_OF_FIELDS(InvitationInformation, replyFields, LV_INVITATION_INFORMATION_FIELDS)

protected:
    InvitationInformation() = default;
    ~InvitationInformation() override = default;
};
