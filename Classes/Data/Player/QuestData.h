#pragma once
// The player's progress in one quest detail (a normal, special or bond quest stage, or a sealed special
// quest), as the server sends it.

#include <string>

#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"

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
    // The three detail ids share QuestDetailId: the last one present wins.
#define LV_QUEST_DATA_REPLY(KEY, READ, WITHIN)                                                                \
    KEY(QuestDetailId, "mst_normal_quest_detail_id") KEY(QuestDetailId, "mst_bond_quest_detail_id")         \
    KEY(QuestDetailId, "mst_special_quest_detail_id") KEY(QuestStatus, "status") KEY(EnemyStatus, "enemy_status") \
    KEY(IsNewQuest, "new_quest") KEY(mst_special_quest_seals_id, "mst_special_quest_seals_id")               \
    KEY(open_num, "open_num") KEY(open_datetime, "open_datetime") KEY(close_datetime, "close_datetime")
    LV_RECORD_REPLY(QuestData, replyFields, LV_QUEST_DATA_REPLY)

    CREATE_FUNC(QuestData)
    virtual bool init() { return true; }

    // The detail never closes, or its close time has not passed on the server clock (the close second
    // itself still counts as open).
    bool isOpen() const;

    // The bond-quest list's comparison of two bond-quest records under a sort key, by compareValue: 2 on
    // equal values, else 1 when a's value comes first in the asked order, else 0. Keys: 602 new mark,
    // 603 stamina, 604 battle count (of the bond quests), 605 rarity, 606 attribute, 607 species,
    // 608 id (of their youkai); any other key, or a record that is no QuestData, gives 1. A quest or
    // youkai the master tables lack compares as 0 or the empty id. The short form asks ascending for
    // 602 to 605 and descending for 606 to 608; it takes the list's elements as they are held.
    static int compare(const QuestData* a, const QuestData* b, int sortType, bool ascending);
    static int compare(CCObject* a, CCObject* b, int sortType);

    // Every field in declaration order.
    LV_RECORD_STREAM(LV_QUEST_DATA_FIELDS)
    void dump() const {}

protected:
    QuestData() = default;
    ~QuestData() override = default;
};
