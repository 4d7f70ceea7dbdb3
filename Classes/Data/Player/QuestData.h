#pragma once
// The player's progress in one quest detail (a normal, special or bond quest stage, or a sealed special
// quest), as the server sends it.

#include <string>

#include "CCObject.h"
#include "RecordFields.h"

class QuestData : public CCObject {
public:
    enum QuestStatusType : int { kQuestOpen = 0, kQuestCleared = 1 };

    // close_datetime 0: the detail never closes. EnemyStatus and open_num are kept as received.
#define LV_QUEST_DATA_FIELDS(FIELD, INHERITED) \
    FIELD(QuestDetailId, String)               \
    FIELD(QuestStatus, Enum<QuestStatusType>)  \
    FIELD(EnemyStatus, Int)                    \
    FIELD(IsNewQuest, Bool)                    \
    FIELD(mst_special_quest_seals_id, String)  \
    FIELD(open_num, Int)                       \
    FIELD(open_datetime, Double)               \
    FIELD(close_datetime, Double)
    LV_RECORD_FIELDS(LV_QUEST_DATA_FIELDS)

    CREATE_FUNC(QuestData)
    virtual bool init() { return true; }

    // The detail never closes, or its close time has not passed on the server clock (the close second
    // itself still counts as open).
    bool isOpen() const;

    // Every field in declaration order.
    LV_RECORD_STREAM(LV_QUEST_DATA_FIELDS)
    void dump() const {}

protected:
    QuestData() = default;
    ~QuestData() override = default;
};
