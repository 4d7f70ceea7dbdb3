/*
 * Looks up mission progress by id and decides what the mission badge counts. The count joins each
 * status with its master row and then checks the prerequisite, which may belong to another group.
 * Nothing is cached, so each count walks the groups again.
 */
#include "MissionStatusAll.h"

#include "GameManager.h"
#include "MissionInfos.h"
#include "RowSearch.h"

MissionStatus* MissionStatusAll::getMainMissionStatusById(const std::string& id) const {
    return lvdata::rowForKey<MissionStatus>(m_MainMissions, id);
}
MissionStatus* MissionStatusAll::getDailyMissionStatusById(const std::string& id) const {
    return lvdata::rowForKey<MissionStatus>(m_DailyMissions, id);
}
MissionStatus* MissionStatusAll::getWeeklyMissionStatusById(const std::string& id) const {
    return lvdata::rowForKey<MissionStatus>(m_WeeklyMissions, id);
}
MissionStatus* MissionStatusAll::getBonusMissionStatusById(const std::string& id) const {
    return lvdata::rowForKey<MissionStatus>(m_BonusMissions, id);
}

bool MissionStatusAll::isMissionAvailable(const MissionInfo* mission) const {
    if (!mission) return false;
    const std::string prerequisite = mission->getappearance_id();
    if (prerequisite.empty()) return true;
    for (CCDictionary* group :
         {m_MainMissions.get(), m_DailyMissions.get(), m_WeeklyMissions.get(), m_BonusMissions.get()}) {
        // A status found here but not yet collected does not end the search; the remaining groups
        // are still tried.
        MissionStatus* status = lvdata::rowForKey<MissionStatus>(group, prerequisite);
        if (status && status->isRewardCollected()) return true;
    }
    return false;
}

int MissionStatusAll::countCleared(CCDictionary* group) const {
    MissionInfos* missions = GameManager::sharedGameManager()->getMissionInfos();
    if (!missions) return 0;
    int count = 0;
    lvdata::forEach<MissionStatus>(group, [&](MissionStatus* status) {
        // This return skips one entry only; the walk goes on with the next.
        if (!status->isCleared() || status->getreward_flag() != 0) return;
        // The master row is looked up by the type stored in the status itself, not by the group
        // being counted.
        MissionInfo* row = missions->getMissionInfoByMissionId(
            static_cast<MissionTypes>(status->getmission_type()), status->getmst_mission_id());
        if (row && isMissionAvailable(row)) ++count;
    });
    return count;
}

int MissionStatusAll::getClearedMissionCount() const {
    return getClearedMainMissionCount() + getClearedDailyMissionCount() + getClearedWeeklyMissionCount() +
           getClearedBonusMissionCount();
}
