/*
 * Keeps one mission's state as plain numbers and texts and turns two of the numbers into yes-or-no
 * answers. MissionStatusAll uses those answers for prerequisites and for the badge count.
 */
#pragma once
// The player's progress on one mission, as the mission calls send it.

#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

// The MissionStatus member is filled from the key "status"; the other five use their own names as
// keys.
#define LV_MISSION_STATUS_FIELDS(FIELD, INHERITED) \
    FIELD(mst_mission_id, String)                  \
    FIELD(mission_type, Int)                       \
    FIELD(start_date, String)                      \
    FIELD(execution_num, Int)                      \
    FIELD(MissionStatus, Int)                      \
    FIELD(reward_flag, Int)

class MissionStatus : public CCObject {
public:
    CREATE_FUNC(MissionStatus)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_MISSION_STATUS_FIELDS)
#define LV_MISSION_STATUS_REPLY(KEY, READ, WITHIN)                                                       \
    KEY(mst_mission_id, "mst_mission_id") KEY(mission_type, "mission_type") KEY(start_date, "start_date") \
    KEY(execution_num, "execution_num") KEY(MissionStatus, "status") KEY(reward_flag, "reward_flag")
    LV_RECORD_REPLY(MissionStatus, replyFields, LV_MISSION_STATUS_REPLY)

    // MissionStatus 1: the condition is met. reward_flag 1: the reward was collected.
    bool isCleared() const { return m_MissionStatus == 1; }
    // Tests for exactly 1, while MissionStatusAll::countCleared leaves out a mission with any
    // non-zero flag.
    bool isRewardCollected() const { return m_reward_flag == 1; }

protected:
    MissionStatus() = default;
    ~MissionStatus() override = default;
};
