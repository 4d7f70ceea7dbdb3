#pragma once
// The home screen's counters and timers (presents, friends, missions, the mansion's material store).
// Only what the hub needs exists so far; the record's fields, reply reading and rules join it with the
// rest of its family.

#include "ServerObject.h"

class NewInformation : public ServerObject {
public:
    CREATE_FUNC(NewInformation)
    bool init() override { return true; }

    // Seconds until the mansion's material store is full, 0 when it is full or nothing is known. Gives
    // 0 until the mansion tables and the pickup time exist.
    virtual int getMaxMaterialTime() const { return 0; }

protected:
    NewInformation() = default;
    ~NewInformation() override = default;
};
