#pragma once
// The player's progress on one mission, as the mission calls send it.

#include "CCObject.h"
#include "RecordFields.h"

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

    // MissionStatus 1: the condition is met. reward_flag 1: the reward was collected.
    bool isCleared() const { return m_MissionStatus == 1; }
    bool isRewardCollected() const { return m_reward_flag == 1; }

protected:
    MissionStatus() = default;
    ~MissionStatus() override = default;
};
