/*
 * Holds one attribute and amount pair, filled from the reply keys "attribute" and "num";
 * FriendInfo reads a list of these from its "material" member.
 */
#pragma once
// One material amount a friend's record brings: the material attribute and the amount.

#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

#define LV_FRIEND_MATERIAL_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(Attribute, Int)                                \
    FIELD(Num, Int)
#define LV_FRIEND_MATERIAL_INFO_REPLY(KEY, READ, WITHIN) KEY(Attribute, "attribute") KEY(Num, "num")

// A plain CCObject, not a ServerObject: it arrives inside a friend's record and not as a reply of
// its own.
class FriendMaterialInfo : public CCObject {
public:
    CREATE_FUNC(FriendMaterialInfo)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_FRIEND_MATERIAL_INFO_FIELDS)
    LV_RECORD_REPLY(FriendMaterialInfo, replyFields, LV_FRIEND_MATERIAL_INFO_REPLY)

protected:
    FriendMaterialInfo() = default;
    ~FriendMaterialInfo() override = default;
};
