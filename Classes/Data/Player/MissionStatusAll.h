#pragma once
// The player's progress in the four mission groups (mission id -> MissionStatus per group), and the
// mission badge of the home screen.

#include "CCDictionary.h"
#include "MissionStatus.h"
#include "MissionTypes.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

class MissionInfo;

#define LV_MISSION_STATUS_ALL_FIELDS(FIELD, INHERITED) \
    FIELD(MainMissions, Object<CCDictionary>)          \
    FIELD(DailyMissions, Object<CCDictionary>)         \
    FIELD(WeeklyMissions, Object<CCDictionary>)        \
    FIELD(BonusMissions, Object<CCDictionary>)

class MissionStatusAll : public ServerObject {
public:
    CREATE_FUNC(MissionStatusAll)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_MISSION_STATUS_ALL_FIELDS)
    // The value's members "1" to "4" are the groups; any other member is skipped.
#define LV_MISSION_STATUS_ALL_REPLY(KEY, READ, WITHIN)                                                     \
    READ(MainMissions, RecordsByName<MissionStatus>, "1") READ(DailyMissions, RecordsByName<MissionStatus>, "2") \
    READ(WeeklyMissions, RecordsByName<MissionStatus>, "3") READ(BonusMissions, RecordsByName<MissionStatus>, "4")
    LV_RECORD_REPLY(MissionStatusAll, replyFields, LV_MISSION_STATUS_ALL_REPLY)

    // The status in that group, or null.
    MissionStatus* getMainMissionStatusById(const std::string& id) const;
    MissionStatus* getDailyMissionStatusById(const std::string& id) const;
    MissionStatus* getWeeklyMissionStatusById(const std::string& id) const;
    MissionStatus* getBonusMissionStatusById(const std::string& id) const;

    // Shown: no prerequisite, or the prerequisite's reward was collected (in any group).
    bool isMissionAvailable(const MissionInfo* mission) const;

    // Missions cleared and not yet collected whose master row exists and is shown: the badge count, over
    // all groups and per group.
    int getClearedMissionCount() const;
    int getClearedMainMissionCount() const { return countCleared(m_MainMissions); }
    int getClearedDailyMissionCount() const { return countCleared(m_DailyMissions); }
    int getClearedWeeklyMissionCount() const { return countCleared(m_WeeklyMissions); }
    int getClearedBonusMissionCount() const { return countCleared(m_BonusMissions); }

protected:
    MissionStatusAll() = default;
    ~MissionStatusAll() override = default;

private:
    int countCleared(CCDictionary* group) const;
};
