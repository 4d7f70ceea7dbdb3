/*
 * Carries a single string, taken from the reply key "text".
 */
#pragma once
// The body text of a summon's contents page.

#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_GACHA_INFORMATION_FIELDS(FIELD, INHERITED) FIELD(Text, String)

class GachaInformation : public ServerObject {
public:
    CREATE_FUNC(GachaInformation)
    bool init() override { return true; }
    // The field list generates the member and its accessors; the reply list below refers to the
    // field by the same name, so a rename has to touch both.
    LV_RECORD_FIELDS(LV_GACHA_INFORMATION_FIELDS)
#define LV_GACHA_INFORMATION_REPLY(KEY, READ, WITHIN) KEY(Text, "text")
    LV_RECORD_REPLY(GachaInformation, replyFields, LV_GACHA_INFORMATION_REPLY)

protected:
    GachaInformation() = default;
    ~GachaInformation() override = default;
};
