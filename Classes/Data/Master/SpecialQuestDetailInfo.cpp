/*
 * Works out whether a stage is open, what it costs now and how it is announced. The window comes
 * from the stage's own fields, while the current cost needs the hub's quest and special-period
 * tables.
 */
#include "SpecialQuestDetailInfo.h"

#include <cstdio>

#include "BaseDialogLayer.h"
#include "CommonFunctions.h"
#include "GameManager.h"
#include "SpecialPeriodInfos.h"
#include "SpecialQuestInfos.h"

bool SpecialQuestDetailInfo::isAvailable(int mode) const {
    // Both ends must be 0 to mean no window. With start 1000 and finish 0 the window is still
    // tested, and mode 0 is false at any time.
    if (m_start_datetime == 0 && m_finish_datetime == 0) return true;
    const double now = GameManager::sharedGameManager()->getCurrentTime();
    switch (mode) {
        case kWithinWindow:
            return m_start_datetime <= now && now <= m_finish_datetime;
        case kAfterStart:
            return now >= m_start_datetime;
        case kBeforeFinish:
            return now <= m_finish_datetime;
        default:
            return true;
    }
}

int SpecialQuestDetailInfo::getRealStamina() const {
    GameManager* hub = GameManager::sharedGameManager();
    SpecialQuestInfos* quests = hub->getSpecialQuests();
    // A stage does not store its quest, and stamina periods are keyed by quest id, so the quest is
    // first found from the stage id.
    SpecialQuestInfo* quest = quests ? quests->getSpecialQuestInfoByDetailId(m_id) : nullptr;
    SpecialPeriodInfos* periods = hub->getSpecialPeriodInfos();
    SpecialPeriodInfo* period =
        quest && periods ? periods->getSpecialStaminaPercentage(quest->getid()) : nullptr;
    // A missing table, quest or period each falls back to the plain cost.
    return period ? period->applyPercentage(m_stamina) : m_stamina;
}

std::string SpecialQuestDetailInfo::getStartAnnounceString() const {
    const std::tm start = convertEpochToTm(m_start_datetime, false);
    char text[64];
    // std::tm counts years from 1900 and months from 0, so tm_year 115 and tm_mon 3 print as
    // 2015/04.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d 開放", start.tm_year + 1900, start.tm_mon + 1,
                  start.tm_mday, start.tm_hour, start.tm_min);
    return text;
}

std::string SpecialQuestDetailInfo::getFinishAnnounceString() const {
    return BaseDialogLayer::getMessageByType(BaseDialogLayer::kDialogSpecialQuestFinishAnnounce);
}

std::string SpecialQuestDetailInfo::getStageName() const { return m_name + "【" + m_description + "】"; }
