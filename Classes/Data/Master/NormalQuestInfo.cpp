#include "NormalQuestInfo.h"

#include "GameManager.h"
#include "QuestDataArray.h"
#include "RowSearch.h"
#include "SpecialPeriodInfos.h"

NormalQuestDetailInfo* NormalQuestInfo::getNormalQuestDetailInfoByIndex(int index) const {
    return lvdata::rowAt<NormalQuestDetailInfo>(m_mst_normal_quest_detail.get(), index);
}

int NormalQuestInfo::getIndexById(const std::string& detailId) const {
    return lvdata::indexOfFirst<NormalQuestDetailInfo>(
        m_mst_normal_quest_detail.get(),
        [&](const NormalQuestDetailInfo* d) { return d->getid() == detailId; });
}

NormalQuestDetailInfo* NormalQuestInfo::getNormalQuestDetailInfoByDetailId(
    const std::string& detailId) const {
    return getNormalQuestDetailInfoByIndex(getIndexById(detailId));
}

bool NormalQuestInfo::isLastQuest(const std::string& detailId) const {
    auto* last = m_mst_normal_quest_detail
                     ? dynamic_cast<NormalQuestDetailInfo*>(m_mst_normal_quest_detail->lastObject())
                     : nullptr;
    return last && last->getid() == detailId;
}

std::vector<int> NormalQuestInfo::getQuestCharmEffects() const {
    SpecialPeriodInfos* periods = GameManager::sharedGameManager()->getSpecialPeriodInfos();
    NormalQuestDetailInfo* first = getNormalQuestDetailInfoByIndex(0);
    if (!periods || !first) return {};
    return periods->getNormalQuestEffects(first->getmst_normal_quest_map_id(),
                                          first->getmst_normal_quest_num());
}

int NormalQuestInfo::getNormalQuestStatus(const QuestDataArray* questData) const {
    return NormalQuestDetailInfo::combineStatuses(
        m_mst_normal_quest_detail.get(),
        [](CCObject* o, const QuestDataArray* data) {
            auto* detail = dynamic_cast<NormalQuestDetailInfo*>(o);
            return detail ? detail->getNormalQuestDetailStatus(data)
                          : static_cast<int>(NormalQuestDetailInfo::kStatusLocked);
        },
        questData);
}

int NormalQuestInfo::getPercentageOfFoundEnemy(const QuestDataArray* questData) const {
    if (m_local_enemy <= 0) return 0;
    CCDictionary* found = questData ? questData->getLocalEnemies() : nullptr;
    auto* enemies = lvdata::rowForKey<CCArray>(found, m_id);
    const float count = enemies ? static_cast<float>(enemies->count()) : 0.0f;
    return static_cast<int>(count / static_cast<float>(m_local_enemy) * 100.0f);
}
