/*
 * Decides when a special quest is open, how far the player has got with it, and which condition,
 * virtues and effects belong to it. special_type selects the dated or weekly rule for both
 * isOpenNow and getRestTime. The progress queries share everyStage, which pairs each stage with
 * its record in the QuestDataArray passed in. The remaining queries follow ids stored on the quest
 * into the hub's tables and give null, an empty list or a permissive answer when the target is
 * absent.
 */
#include "SpecialQuestInfo.h"

#include <ctime>

#include "CommonFunctions.h"
#include "GameManager.h"
#include "QuestDataArray.h"
#include "RowSearch.h"
#include "SpecialPeriodInfos.h"
#include "SpecialQuestBaseConditionInfo.h"
#include "SpecialQuestConditionInfos.h"
#include "SpecialQuestType2Infos.h"
#include "SpecialVirtueInfos.h"

namespace {

// Calls f(stage, its progress record or null) for every stage; false as soon as f says so.
template <class F>
bool everyStage(CCArray* stages, const QuestDataArray* questData, F f) {
    if (!stages) return true;
    for (CCObject* o : *stages) {
        auto* stage = dynamic_cast<SpecialQuestDetailInfo*>(o);
        if (!stage) continue;
        // Null quest data makes every record null, so a quest with stages then counts as new and
        // not as complete.
        QuestData* record = questData ? questData->getSpecialQuestDataByDetailId(stage->getid()) : nullptr;
        if (!f(record)) return false;
    }
    // Reached with no stages as well, which is why an empty quest is both new and complete.
    return true;
}

bool isCleared(const QuestData* record) {
    // A stage without a record has not been cleared.
    return record && record->getQuestStatus() == QuestData::kQuestCleared;
}

}  // namespace

bool SpecialQuestInfo::isSpecialQuestAvailable() const {
    return isPeriodAvailable(m_start_datetime, m_finish_datetime);
}

bool SpecialQuestInfo::isWeeklyQuestAvailable() const {
    return isWeeklyAvailable(m_appearance_sun, m_appearance_mon, m_appearance_tue, m_appearance_wed,
                             m_appearance_thu, m_appearance_fri, m_appearance_sat, m_appearance_time);
}

bool SpecialQuestInfo::isOpenNow() const {
    if (m_special_type == kSpecialDated) return isSpecialQuestAvailable();
    if (m_special_type == kSpecialWeekly) return isWeeklyQuestAvailable();
    return false;
}

double SpecialQuestInfo::getRestTime() const {
    const double now = GameManager::sharedGameManager()->getCurrentTime();
    // The difference is not clamped: with finish 5000 and now 5600 the result is -600.
    if (m_special_type == kSpecialDated) return m_finish_datetime - now;
    if (m_special_type != kSpecialWeekly) return 0;
    std::tm today = convertEpochToTm(now, true);
    // Only the time of day is matched here. The weekday flags play no part, so a positive result
    // does not show that the quest is open today; isOpenNow does.
    auto* window = lvdata::findFirst<AppearanceTimeInfo>(m_appearance_time.get(), [&](AppearanceTimeInfo* w) {
        return w->isTimeAvailable(today.tm_hour, today.tm_min, today.tm_sec);
    });
    if (!window) return 0;
    // Copying today keeps the date, so only the clock fields differ. At 12:30:00 with a window
    // finishing at 13:00:00 the result is 1800 seconds.
    std::tm finish = today;
    finish.tm_hour = window->getFinishTimeHour();
    finish.tm_min = window->getFinishTimeMinute();
    finish.tm_sec = window->getFinishTimeSecond();
    // Both moments read as the same kind of calendar time, so the zone they are taken in cancels out.
    return std::difftime(std::mktime(&finish), std::mktime(&today));
}

bool SpecialQuestInfo::isNew(const QuestDataArray* questData) const {
    // One record of whatever status is enough to end the new state; the stage need not be cleared.
    return everyStage(m_mst_special_quest_detail, questData, [](const QuestData* record) { return !record; });
}

bool SpecialQuestInfo::isComp(const QuestDataArray* questData) const {
    return everyStage(m_mst_special_quest_detail, questData, isCleared);
}

bool SpecialQuestInfo::isDetailQuestCleared(const QuestDataArray* questData) const {
    // A double negative: everyStage stops with false at the first cleared stage, and the negation
    // turns that into true. With stages uncleared, cleared, the second one gives true; without
    // stages the result is false.
    return !everyStage(m_mst_special_quest_detail, questData,
                       [](const QuestData* record) { return !isCleared(record); });
}

SpecialQuestDetailInfo* SpecialQuestInfo::getSpecialQuestDetailInfoByIndex(int index) const {
    return lvdata::rowAt<SpecialQuestDetailInfo>(m_mst_special_quest_detail, index);
}

SpecialQuestDetailInfo* SpecialQuestInfo::getSpecialQuestDetailInfoByDetailId(
    const std::string& detailId) const {
    return lvdata::findFirst<SpecialQuestDetailInfo>(
        m_mst_special_quest_detail.get(), [&](SpecialQuestDetailInfo* d) { return d->getid() == detailId; });
}

SpecialQuestConditionInfo* SpecialQuestInfo::getSpecialQuestConditionInfo() const {
    SpecialQuestConditionInfos* conditions =
        GameManager::sharedGameManager()->getSpecialQuestConditionInfos();
    return conditions ? conditions->getSpecialQuestConditionInfoById(m_mst_special_quest_condition_id)
                      : nullptr;
}

CCArray* SpecialQuestInfo::getVirtues() const {
    SpecialVirtueInfos* virtues = GameManager::sharedGameManager()->getSpecialVirtueInfos();
    SpecialVirtueInfo* virtue =
        virtues ? virtues->getSpecialVirtueInfoById(m_mst_special_virtue_id) : nullptr;
    // The list belongs to the virtue row, so a caller should treat it as shared table data and not
    // alter it.
    return virtue ? virtue->getmst_special_base_virtue_ids() : nullptr;
}

SpecialQuestType2Info* SpecialQuestInfo::getSpecialQuestType2Info() const {
    SpecialQuestType2Infos* classes = GameManager::sharedGameManager()->getSpecialQuestType2Infos();
    // The lookup goes by special_type2, which is separate from the special_type that rules the
    // opening times.
    return classes ? classes->getInfoBySpecialType2(m_special_type2) : nullptr;
}

bool SpecialQuestInfo::canContinue() const {
    SpecialQuestConditionInfo* condition = getSpecialQuestConditionInfo();
    if (!condition) return true;
    // One no-continue entry is enough, wherever it stands in the list. References without a row
    // were already dropped from it, so they cannot forbid continuing.
    return !lvdata::findFirst<SpecialQuestBaseConditionInfo>(
        condition->getSpecialQuestBaseConditionInfos(), [](SpecialQuestBaseConditionInfo* base) {
            return base->getcondition_type() == SpecialQuestBaseConditionInfo::kConditionNoContinue;
        });
}

std::vector<int> SpecialQuestInfo::getQuestCharmEffects(bool withRanking) const {
    SpecialPeriodInfos* periods = GameManager::sharedGameManager()->getSpecialPeriodInfos();
    // The quest supplies its own id and virtue id, and SpecialPeriodInfos does the gathering, so
    // the order and filtering of the effects are settled there.
    return periods ? periods->getSpecialQuestEffects(m_id, m_mst_special_virtue_id, withRanking)
                   : std::vector<int>();
}
