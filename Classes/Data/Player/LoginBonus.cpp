/*
 * Finds today's reward by comparing each reward's login day with the current day; the login series
 * and the come-back series share one search.
 */
#include "LoginBonus.h"

#include "RowSearch.h"

namespace {

LoginBonusItem* itemOfDay(const CCArray* items, int day) {
    return lvdata::findFirst<LoginBonusItem>(
        items, [day](LoginBonusItem* item) { return item->getLogin_day() == day; });
}

}  // namespace

LoginBonusItem* LoginBonus::getLoginBonusItem() const { return itemOfDay(m_Mst_login_bonus, m_Login_day); }

LoginBonusItem* LoginBonus::getComebackLoginBonusItem() const {
    return itemOfDay(m_Comeback_login_bonus, m_Comeback_login_day);
}
