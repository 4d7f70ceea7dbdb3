/*
 * Tells whether a point reward was received; an entry of another class or value counts as not
 * received.
 */
#include "RankingPointRewardListData.h"

#include "CCValue.h"

bool RankingPointRewardListData::isAlreadyGot(const std::string& id) const {
    auto* got = m_point_rewards ? dynamic_cast<CCInteger*>(m_point_rewards->objectForKey(id)) : nullptr;
    return got && got->getValue() == 1;
}
