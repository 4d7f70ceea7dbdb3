#pragma once
// One reward of a login-bonus series: the day it belongs to and the object it gives.

#include "CCObject.h"
#include "RecordFields.h"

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

    // The reward's icon (BundleInfos::getIconFile).
    std::string getIconFilePath() const;

protected:
    LoginBonusItem() = default;
    ~LoginBonusItem() override = default;
};
