#pragma once
// Today's login bonus.
// Only what the hub needs exists so far; the record's fields, reply reading and rules join it with the
// rest of its family.

#include "ServerObject.h"

class LoginBonus : public ServerObject {
public:
    CREATE_FUNC(LoginBonus)
    bool init() override { return true; }

protected:
    LoginBonus() = default;
    ~LoginBonus() override = default;
};
