/*
 * Answers questions about one map by searching its area list through the lvdata helpers. Stage
 * look-ups and the map's status are passed down to the areas, so this code holds no stage rules of
 * its own.
 */
#include "NormalQuestMapInfo.h"

#include "RowSearch.h"

NormalQuestInfo* NormalQuestMapInfo::getNormalQuestInfoByIndex(int index) const {
    return lvdata::rowAt<NormalQuestInfo>(m_mst_normal_quest.get(), index);
}

int NormalQuestMapInfo::getIndexById(const std::string& id) const {
    return lvdata::indexOfFirst<NormalQuestInfo>(
        m_mst_normal_quest.get(), [&](const NormalQuestInfo* area) { return area->getid() == id; });
}

NormalQuestInfo* NormalQuestMapInfo::getNormalQuestInfoById(const std::string& id) const {
    // An unknown id reaches the index look-up as -1, so a null result here relies on rowAt turning
    // down negative indexes.
    return getNormalQuestInfoByIndex(getIndexById(id));
}

NormalQuestInfo* NormalQuestMapInfo::getNormalQuestInfoByDetailId(const std::string& detailId) const {
    return lvdata::findFirst<NormalQuestInfo>(m_mst_normal_quest.get(), [&](const NormalQuestInfo* area) {
        return area->getIndexById(detailId) >= 0;
    });
}

int NormalQuestMapInfo::getNormalQuestMapStatus(const QuestDataArray* questData) const {
    return NormalQuestDetailInfo::combineStatuses(
        m_mst_normal_quest.get(),
        [](CCObject* o, const QuestDataArray* data) {
            // An entry that is not an area counts as locked instead of being skipped, so it still
            // takes part in the combined status.
            auto* area = dynamic_cast<NormalQuestInfo*>(o);
            return area ? area->getNormalQuestStatus(data)
                        : static_cast<int>(NormalQuestDetailInfo::kStatusLocked);
        },
        questData);
}
