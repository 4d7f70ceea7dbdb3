#pragma once
// The banners shown on the home screen.
// Only what the hub needs exists so far; the record's fields, reply reading and rules join it with the
// rest of its family.

#include "ServerObject.h"

class BannerInformationDict : public ServerObject {
public:
    CREATE_FUNC(BannerInformationDict)
    bool init() override { return true; }

protected:
    BannerInformationDict() = default;
    ~BannerInformationDict() override = default;
};
