#include "NormalQuestInfos.h"

#include "RowSearch.h"

NormalQuestMapInfo* NormalQuestInfos::getNormalQuestMapInfoByIndex(int index) const {
    return lvdata::rowAt<NormalQuestMapInfo>(m_mst_normal_quest_map.get(), index);
}

int NormalQuestInfos::getIndexById(const std::string& id) const {
    return lvdata::indexOfFirst<NormalQuestMapInfo>(
        m_mst_normal_quest_map.get(), [&](const NormalQuestMapInfo* map) { return map->getid() == id; });
}

NormalQuestMapInfo* NormalQuestInfos::getNormalQuestMapInfoById(const std::string& id) const {
    return getNormalQuestMapInfoByIndex(getIndexById(id));
}

NormalQuestMapInfo* NormalQuestInfos::getNormalQuestMapInfoByDetailId(const std::string& detailId) const {
    return lvdata::findFirst<NormalQuestMapInfo>(
        m_mst_normal_quest_map.get(), [&](const NormalQuestMapInfo* map) {
            return map->getNormalQuestInfoByDetailId(detailId) != nullptr;
        });
}

NormalQuestInfo* NormalQuestInfos::getNormalQuestInfoByDetailId(const std::string& detailId) const {
    NormalQuestMapInfo* map = getNormalQuestMapInfoByDetailId(detailId);
    return map ? map->getNormalQuestInfoByDetailId(detailId) : nullptr;
}

NormalQuestDetailInfo* NormalQuestInfos::getNormalQuestDetailInfoByDetailId(
    const std::string& detailId) const {
    NormalQuestInfo* area = getNormalQuestInfoByDetailId(detailId);
    return area ? area->getNormalQuestDetailInfoByDetailId(detailId) : nullptr;
}
