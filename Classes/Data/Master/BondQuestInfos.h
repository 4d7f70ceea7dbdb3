#pragma once
// The bond quests ("mst_bond_quest_detail"), in table order, with a dictionary of the same rows by quest
// detail id that every load (JSON or cache) rebuilds; the dictionary itself is never stored.

#include "BondQuestInfo.h"
#include "RowSearch.h"

#define LV_BOND_QUEST_INFOS_FIELDS(FIELD, INHERITED) FIELD(mst_bond_quest_detail, RowArray<BondQuestInfo>)

class BondQuestInfos : public ParameterBase {
    LV_PARAMETER_CLASS(BondQuestInfos, nullptr, LV_BOND_QUEST_INFOS_FIELDS)

public:
    // The table from its master JSON file with its dictionary built; null when the file gives no table.
    static BondQuestInfos* deserialize(const std::string& path);
    bool deserialize(ByteStream& stream) override;

    // Id -> BondQuestInfo; retained.
    virtual CCDictionary* getBondDict() const { return m_bondDict; }
    virtual void setBondDict(CCDictionary* v) { m_bondDict = v; }
    // A new dictionary of the rows by id (a later row with an id replaces an earlier one).
    void createBondDict();

    BondQuestInfo* getBondQuestInfoByDetailId(const std::string& id) const {
        return lvdata::rowForKey<BondQuestInfo>(m_bondDict, id);
    }
    BondQuestInfo* getBondQuestInfoByIndex(int index) const {
        return lvdata::rowAt<BondQuestInfo>(m_mst_bond_quest_detail, index);
    }
    // Appends the rows of that bond group, in table order; true when it appended any.
    bool getBondQuestInfoByMstID(const std::string& bondId, CCArray* outArray) const;

private:
    CCRefPtr<CCDictionary> m_bondDict;
};
