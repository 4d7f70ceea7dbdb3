#pragma once
// The reply to collecting a mission reward: the player's new profile, the youkai and items received.

#include "CCArray.h"
#include "CCDictionary.h"
#include "PlayerInfo.h"
#include "RecordFields.h"
#include "ServerObject.h"

#define LV_MISSION_RESULT_FIELDS(FIELD, INHERITED) \
    FIELD(playerInfo, Object<PlayerInfo>)          \
    FIELD(character_dic, Object<CCDictionary>)     \
    FIELD(MyItems, Object<CCArray>)                \
    FIELD(reward_flag, Int)

class MissionResult : public ServerObject {
public:
    CREATE_FUNC(MissionResult)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_MISSION_RESULT_FIELDS)

protected:
    MissionResult() = default;
    ~MissionResult() override = default;
};
