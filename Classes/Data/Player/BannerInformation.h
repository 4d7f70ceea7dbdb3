#pragma once
// The body text of one banner, as the server's information call sends it.

#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

#define LV_BANNER_INFORMATION_FIELDS(FIELD, INHERITED) FIELD(information2_body_text, String)

class BannerInformation : public CCObject {
public:
    CREATE_FUNC(BannerInformation)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_BANNER_INFORMATION_FIELDS)
    LV_RECORD_REPLY_OF_FIELDS(BannerInformation, replyFields, LV_BANNER_INFORMATION_FIELDS)

protected:
    BannerInformation() = default;
    ~BannerInformation() override = default;
};
