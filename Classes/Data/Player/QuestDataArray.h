#pragma once
// All of the player's quest progress, as the quest-detail reply gives it: the normal, special and bond
// quest records in the server's order, the sealed special quests by seal id, and the local enemies found
// per normal-quest area.

#include <string>

#include "CCArray.h"
#include "CCDictionary.h"
#include "QuestData.h"
#include "ReplyFields.h"
#include "ServerObject.h"

// The three lists and the seals are set even when the reply leaves them out.
#define LV_QUEST_DATA_ARRAY_REPLY(KEY, READ, WITHIN)                                       \
    READ(LocalEnemies, LocalEnemyLists, "normal_quest")                                    \
    READ(NormalQuests, Always<Records<QuestData>>, "normal_quest_detail")                  \
    READ(BondQuests, Always<Records<QuestData>>, "bond_quest_detail")                      \
    READ(SpecialQuests, Always<Records<QuestData>>, "special_quest_detail")                \
    READ(SpecialQuestSeals, Always<RecordsByName<QuestData>>, "special_quest_seals")

class QuestDataArray : public ServerObject {
public:
    CREATE_FUNC(QuestDataArray)
    bool init() override { return true; }

    // "normal_quest": area id -> CCString texts of its "mst_enemy_id" list, for each area that has one.
    struct LocalEnemyLists {
        using Value = CCDictionary*;
        static bool read(const lvreply::Node& node, CCDictionary*& out);
    };
    LV_RECORD_REPLY(QuestDataArray, replyFields, LV_QUEST_DATA_ARRAY_REPLY)

    // Every container is retained by its setter. LocalEnemies: area id -> array of found enemy ids
    // (CCString). The three lists: QuestData. SpecialQuestSeals: seal id -> QuestData.
    virtual CCDictionary* getLocalEnemies() const { return m_localEnemies; }
    virtual void setLocalEnemies(CCDictionary* v) { m_localEnemies = v; }
    virtual CCArray* getNormalQuests() const { return m_normalQuests; }
    virtual void setNormalQuests(CCArray* v) { m_normalQuests = v; }
    virtual CCArray* getSpecialQuests() const { return m_specialQuests; }
    virtual void setSpecialQuests(CCArray* v) { m_specialQuests = v; }
    virtual CCArray* getBondQuests() const { return m_bondQuests; }
    virtual void setBondQuests(CCArray* v) { m_bondQuests = v; }
    virtual CCDictionary* getSpecialQuestSeals() const { return m_specialQuestSeals; }
    virtual void setSpecialQuestSeals(CCDictionary* v) { m_specialQuestSeals = v; }

    // The first record of the list for the detail, or null (also without the list).
    QuestData* getNormalQuestDataByDetailId(const std::string& id) const;
    QuestData* getSpecialQuestDataByDetailId(const std::string& id) const;
    QuestData* getBondQuestDataByDetailId(const std::string& id) const;
    QuestData* getSealsQuestDataById(const std::string& id) const;
    // The newest open normal quest detail: the last normal record's id; empty without records.
    std::string getCurrentNormalDetailId() const;
    // The bond-quest records not cleared yet.
    int getNotClearedBondQuestCount() const;

    // LocalEnemies (a null flag, a count, then per area its id and its enemy ids as a string array), the
    // three lists as record arrays, the seals as a record dictionary. A LocalEnemies written as absent
    // leaves the field as it was.
    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;
    void dump() const;

protected:
    QuestDataArray() = default;
    ~QuestDataArray() override = default;

private:
    CCRefPtr<CCDictionary> m_localEnemies;
    CCRefPtr<CCArray> m_normalQuests;
    CCRefPtr<CCArray> m_specialQuests;
    CCRefPtr<CCArray> m_bondQuests;
    CCRefPtr<CCDictionary> m_specialQuestSeals;
};
