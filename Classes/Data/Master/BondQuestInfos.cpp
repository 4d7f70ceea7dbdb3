#include "BondQuestInfos.h"

BondQuestInfos* BondQuestInfos::deserialize(const std::string& path) {
    BondQuestInfos* table = ParameterBase::loadFromJsonFile<BondQuestInfos>(path);
    if (table) table->createBondDict();
    return table;
}

bool BondQuestInfos::deserialize(ByteStream& stream) {
    const bool ok = ParameterBase::deserialize(stream);
    createBondDict();
    return ok;
}

void BondQuestInfos::createBondDict() {
    CCDictionary* dict = CCDictionary::create();
    if (m_mst_bond_quest_detail)
        for (CCObject* o : *m_mst_bond_quest_detail)
            if (auto* row = dynamic_cast<BondQuestInfo*>(o)) dict->setObject(row, row->getid());
    setBondDict(dict);
}

bool BondQuestInfos::getBondQuestInfoByMstID(const std::string& bondId, CCArray* outArray) const {
    if (!outArray || !m_mst_bond_quest_detail) return false;
    bool appended = false;
    for (CCObject* o : *m_mst_bond_quest_detail) {
        auto* row = dynamic_cast<BondQuestInfo*>(o);
        if (row && row->getmst_bond_id() == bondId) {
            outArray->addObject(row);
            appended = true;
        }
    }
    return appended;
}
