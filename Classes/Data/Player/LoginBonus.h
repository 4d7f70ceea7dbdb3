#pragma once
// Today's login bonus: the day in the login series with the series' rewards, the reward for the total
// login count, and the come-back bonus for returning players.

#include "CCArray.h"
#include "LoginBonusItem.h"
#include "RecordFields.h"
#include "ReplyFields.h"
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

    // The come-back series arrives as one reward object; a list of them is taken as it is.
    struct ComebackRewards {
        using Value = CCArray*;
        static bool read(const lvreply::Node& node, CCArray*& out) {
            if (node->type == AMF3::DataType::Array) return lvreply::Records<LoginBonusItem>::read(node, out);
            out = CCArray::create();
            out->addObject(lvreply::recordOf<LoginBonusItem>(node));
            return true;
        }
    };
    // Three objects of the value: the login series, the total-login reward and the come-back bonus.
#define LV_LOGIN_BONUS_REPLY(KEY, READ, WITHIN)                                   \
    WITHIN("login_bonus", seriesReplyFields) WITHIN("total_login_bonus", totalReplyFields) \
    WITHIN("return_login_bonus", comebackReplyFields)
#define LV_LOGIN_BONUS_SERIES_REPLY(KEY, READ, WITHIN) \
    KEY(Login_day, "login_day") READ(Mst_login_bonus, Records<LoginBonusItem>, "mst_login_bonus")
#define LV_LOGIN_BONUS_TOTAL_REPLY(KEY, READ, WITHIN) \
    KEY(Total_login_day, "login_day") KEY(Next_login_day, "next_login_day") KEY(Total_mst_login_bonus, "mst_login_bonus")
#define LV_LOGIN_BONUS_COMEBACK_REPLY(KEY, READ, WITHIN) \
    KEY(Comeback_login_day, "login_day") READ(Comeback_login_bonus, ComebackRewards, "mst_login_bonus")
    LV_RECORD_REPLY(LoginBonus, seriesReplyFields, LV_LOGIN_BONUS_SERIES_REPLY)
    LV_RECORD_REPLY(LoginBonus, totalReplyFields, LV_LOGIN_BONUS_TOTAL_REPLY)
    LV_RECORD_REPLY(LoginBonus, comebackReplyFields, LV_LOGIN_BONUS_COMEBACK_REPLY)
    LV_RECORD_REPLY(LoginBonus, replyFields, LV_LOGIN_BONUS_REPLY)

    // The first reward of the series (of the come-back series) for today's day; null when none.
    LoginBonusItem* getLoginBonusItem() const;
    LoginBonusItem* getComebackLoginBonusItem() const;

protected:
    LoginBonus() = default;
    ~LoginBonus() override = default;
};
