#pragma once
// The reply to unlocking a sealed special quest with items: the player's items after the unlock and the
// progress of the quests it opened, by seal id. The seals screen merges both into the player's data.

#include "CCArray.h"
#include "CCDictionary.h"
#include "MyItem.h"
#include "QuestData.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "ServerObject.h"

#define LV_UNLOCK_SEALS_RESULT_FIELDS(FIELD, INHERITED) \
    FIELD(MyItems, Object<CCArray>)                     \
    FIELD(MyQuests, Object<CCDictionary>)

class UnlockSealsResult : public ServerObject {
public:
    CREATE_FUNC(UnlockSealsResult)
    bool init() override { return true; }
    LV_RECORD_FIELDS(LV_UNLOCK_SEALS_RESULT_FIELDS)
    // "item_data" is "item id": count.
#define LV_UNLOCK_SEALS_RESULT_REPLY(KEY, READ, WITHIN) \
    READ(MyItems, Always<MyItem::Counts>, "item_data")    \
    READ(MyQuests, Always<RecordsByName<QuestData>>, "special_quest_seals")
    LV_RECORD_REPLY(UnlockSealsResult, replyFields, LV_UNLOCK_SEALS_RESULT_REPLY)

protected:
    UnlockSealsResult() = default;
    ~UnlockSealsResult() override = default;
};
