#pragma once
// The top notice.
// Only what the hub needs exists so far; the record's fields, reply reading and rules join it with the
// rest of its family.

#include "ServerObject.h"

class Information2Top : public ServerObject {
public:
    CREATE_FUNC(Information2Top)
    bool init() override { return true; }

protected:
    Information2Top() = default;
    ~Information2Top() override = default;
};
