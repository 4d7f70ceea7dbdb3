#pragma once
// One reward of a login-bonus series: the day it belongs to and the object it gives.

#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

#define LV_LOGIN_BONUS_ITEM_FIELDS(FIELD, INHERITED) \
    FIELD(Login_day, Int)                            \
    FIELD(Obj_type, Int)                             \
    FIELD(Obj_id, String)                            \
    FIELD(Description, String)

class LoginBonusItem : public CCObject {
public:
    CREATE_FUNC(LoginBonusItem)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_LOGIN_BONUS_ITEM_FIELDS)
#define LV_LOGIN_BONUS_ITEM_REPLY(KEY, READ, WITHIN) \
    KEY(Login_day, "login_day") KEY(Obj_type, "obj_type") KEY(Obj_id, "obj_id") KEY(Description, "description")
    LV_RECORD_REPLY(LoginBonusItem, replyFields, LV_LOGIN_BONUS_ITEM_REPLY)

    // The reward's icon (BundleInfos::getIconFile).
    std::string getIconFilePath() const;

protected:
    LoginBonusItem() = default;
    ~LoginBonusItem() override = default;
};
