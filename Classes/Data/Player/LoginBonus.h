#pragma once
// Today's login bonus: the day in the login series with the series' rewards, the reward for the total
// login count, and the come-back bonus for returning players.

#include "CCArray.h"
#include "LoginBonusItem.h"
#include "RecordFields.h"
#include "ServerObject.h"

#define LV_LOGIN_BONUS_FIELDS(FIELD, INHERITED)          \
    FIELD(Login_day, Int)                                \
    FIELD(Mst_login_bonus, Object<CCArray>)              \
    FIELD(Total_login_day, Int)                          \
    FIELD(Total_mst_login_bonus, Object<LoginBonusItem>) \
    FIELD(Next_login_day, Int)                           \
    FIELD(Comeback_login_day, Int)                       \
    FIELD(Comeback_login_bonus, Object<CCArray>)

class LoginBonus : public ServerObject {
public:
    CREATE_FUNC(LoginBonus)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_LOGIN_BONUS_FIELDS)

    // The first reward of the series (of the come-back series) for today's day; null when none.
    LoginBonusItem* getLoginBonusItem() const;
    LoginBonusItem* getComebackLoginBonusItem() const;

protected:
    LoginBonus() = default;
    ~LoginBonus() override = default;
};
