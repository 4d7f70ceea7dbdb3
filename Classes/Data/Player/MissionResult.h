/*
 * Maps one server reply onto four members through macro lists: the field list names the members,
 * and the reply lists name the keys that fill them. The nested "mission" object has its own list,
 * which the outer one refers to by name.
 */
#pragma once
// The reply to collecting a mission reward: the player's new profile, the youkai and items received.

#include "CCArray.h"
#include "CCDictionary.h"
#include "MyCharacter.h"
#include "MyItem.h"
#include "PlayerInfo.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

// The youkai go into a dictionary, the items into an array, so callers read the two differently.
// reward_flag comes from inside the "mission" object, not from the top level.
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
#define LV_MISSION_RESULT_REPLY(KEY, READ, WITHIN)                                                         \
    KEY(playerInfo, "player") READ(character_dic, RecordsByName<MyCharacter>, "character_data")              \
    READ(MyItems, Always<Records<MyItem>>, "item_data") WITHIN("mission", missionReplyFields)
#define LV_MISSION_RESULT_MISSION_REPLY(KEY, READ, WITHIN) KEY(reward_flag, "reward_flag")
    LV_RECORD_REPLY(MissionResult, missionReplyFields, LV_MISSION_RESULT_MISSION_REPLY)
    LV_RECORD_REPLY(MissionResult, replyFields, LV_MISSION_RESULT_REPLY)

protected:
    MissionResult() = default;
    ~MissionResult() override = default;
};
