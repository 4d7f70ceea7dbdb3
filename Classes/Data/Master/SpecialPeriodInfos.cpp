#include "SpecialPeriodInfos.h"

#include "RowSearch.h"

namespace {

bool isOfArea(const SpecialPeriodInfo* row, int mapId, int area) {
    return row->getparam_id1() == std::to_string(mapId) && row->getparam_id2() == std::to_string(area);
}

}  // namespace

CCArray* SpecialPeriodInfos::getNormalExpPercentage(int mapId, int area) const {
    return lvdata::filter<SpecialPeriodInfo>(m_mst_special_period.get(), [&](const SpecialPeriodInfo* row) {
        const int type = row->getspecial_period_type();
        return (type == SpecialPeriodInfo::kTypeNormalExperience ||
                type == SpecialPeriodInfo::kTypeNormalExperience2) &&
               isOfArea(row, mapId, area) && row->isAvailable();
    });
}

SpecialPeriodInfo* SpecialPeriodInfos::getNormalStaminaPercentage(int mapId, int area) const {
    return lvdata::findFirst<SpecialPeriodInfo>(
        m_mst_special_period.get(), [&](const SpecialPeriodInfo* row) {
            return row->getspecial_period_type() == SpecialPeriodInfo::kTypeNormalStamina &&
                   isOfArea(row, mapId, area) && row->isAvailable();
        });
}

SpecialPeriodInfo* SpecialPeriodInfos::getSpecialStaminaPercentage(const std::string& questId) const {
    return lvdata::findFirst<SpecialPeriodInfo>(
        m_mst_special_period.get(), [&](const SpecialPeriodInfo* row) {
            return row->getspecial_period_type() == SpecialPeriodInfo::kTypeSpecialStamina &&
                   row->getparam_id1() == questId && row->isAvailable();
        });
}

CCArray* SpecialPeriodInfos::getAvailableSpecialPeriodsOfErrand() const {
    return lvdata::filter<SpecialPeriodInfo>(m_mst_special_period.get(), [](const SpecialPeriodInfo* row) {
        return row->isErrandCategory() && row->isAvailable();
    });
}
