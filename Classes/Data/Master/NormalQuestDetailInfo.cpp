#include "NormalQuestDetailInfo.h"

#include "GameManager.h"
#include "NormalQuestInfos.h"
#include "QuestDataArray.h"
#include "SpecialPeriodInfos.h"

std::string NormalQuestDetailInfo::getStageName() const {
    NormalQuestInfos* table = GameManager::sharedGameManager()->getNormalQuests();
    NormalQuestInfo* area = table ? table->getNormalQuestInfoByDetailId(m_id) : nullptr;
    return area ? "【" + area->getname() + "】" + m_name : m_name;
}

int NormalQuestDetailInfo::getRealStamina() const {
    SpecialPeriodInfos* periods = GameManager::sharedGameManager()->getSpecialPeriodInfos();
    SpecialPeriodInfo* period =
        periods ? periods->getNormalStaminaPercentage(m_mst_normal_quest_map_id, m_mst_normal_quest_num)
                : nullptr;
    return period ? period->applyPercentage(m_stamina) : m_stamina;
}

int NormalQuestDetailInfo::getNormalQuestDetailStatus(const QuestDataArray* questData) const {
    QuestData* record = questData ? questData->getNormalQuestDataByDetailId(m_id) : nullptr;
    if (!record) return kStatusLocked;
    return record->getQuestStatus() == QuestData::kQuestCleared ? kStatusCleared : kStatusOpen;
}

int NormalQuestDetailInfo::combineStatuses(const CCArray* elements,
                                           int (*statusOf)(CCObject*, const QuestDataArray*),
                                           const QuestDataArray* questData) {
    bool allCleared = true;
    bool anyOpen = false;
    if (elements) {
        for (CCObject* o : *elements) {
            const int status = statusOf(o, questData);
            allCleared = allCleared && status == kStatusCleared;
            anyOpen = anyOpen || status == kStatusOpen;
        }
    }
    if (allCleared) return kStatusCleared;
    return anyOpen ? kStatusOpen : kStatusLocked;
}
