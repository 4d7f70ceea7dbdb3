#pragma once
// The state of the player's invitation code, as the invitation-code check replies it (the reply keys
// are the field names). The rules that read it join it with the rest of its family.

#include "ServerObject.h"

class InvitationInformation : public ServerObject {
public:
    CREATE_FUNC(InvitationInformation)
    bool init() override { return true; }

#define LV_INVITATION_INFORMATION_FIELDS(X) \
    X(remain)                               \
    X(remain_level20)                       \
    X(addgem_use)                           \
    X(addgem_level20)                       \
    X(count_input)                          \
    X(count_level20)                        \
    X(presentbox_count)
#define LV_INVITATION_INFORMATION_ACCESSORS(Name)      \
    virtual int get##Name() const { return m_##Name; } \
    virtual void set##Name(int value) { m_##Name = value; }
    LV_INVITATION_INFORMATION_FIELDS(LV_INVITATION_INFORMATION_ACCESSORS)
#undef LV_INVITATION_INFORMATION_ACCESSORS

protected:
    InvitationInformation() = default;
    ~InvitationInformation() override = default;

private:
#define LV_INVITATION_INFORMATION_MEMBER(Name) int m_##Name = 0;
    LV_INVITATION_INFORMATION_FIELDS(LV_INVITATION_INFORMATION_MEMBER)
#undef LV_INVITATION_INFORMATION_MEMBER
};
