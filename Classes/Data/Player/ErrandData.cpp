/*
 * Works out the state of an errand slot from its own fields, the master data held by GameManager
 * and the current game time. The start time plus the kind's duration gives the finish time, on
 * which the rest time and the client status both rest. Levels follow the experience curve of the
 * slot's errand type, and a missing curve or row stops growth instead of failing.
 */
#include "ErrandData.h"

#include <cmath>
#include <limits>

#include "ErrandExperienceInfos.h"
#include "ErrandInfos.h"
#include "GameManager.h"

// One list drives both serialize and deserialize, so its order is the stream layout: moving,
// adding or removing an entry changes how data already written is read.
#define LV_ERRAND_DATA_KEPT(X)  \
    X(id)                       \
    X(errand_type)              \
    X(level)                    \
    X(experience)               \
    X(status)                   \
    X(character_id)             \
    X(log_errand_type)          \
    X(log_level)                \
    X(log_experience)           \
    X(log_status)               \
    X(log_start_datetime)       \
    X(log_finish_datetime)      \
    X(log_character_id)         \
    X(log_shortcut_stamina)     \
    X(log_shortcut_datetime)    \
    X(log_great_success_flag)   \
    X(log_errand_experience)    \
    X(log_character_experience) \
    X(log_material_wood)        \
    X(log_material_fire)        \
    X(log_material_earth)       \
    X(log_material_metal)       \
    X(log_material_water)       \
    X(log_material_overflow)    \
    X(log_obj_type)             \
    X(log_obj_id)               \
    X(log_obj_num)              \
    X(log_obj_overflow)

namespace {

// Null when the curves are not loaded or hold no row for this type and level; callers must check.
ErrandExperienceInfo* curveRow(const ErrandData* slot, int level) {
    ErrandExperienceInfos* curves = GameManager::sharedGameManager()->getErrandExperienceInfos();
    return curves
               ? curves->getExperienceInfoByTypeAndLv(static_cast<ErrandTypes>(slot->geterrand_type()), level)
               : nullptr;
}

}  // namespace

ErrandData* ErrandData::createDefaultData(ErrandTypes type) {
    ErrandData* slot = create();
    if (!slot) return nullptr;
    slot->m_errand_type = static_cast<int>(type);
    slot->m_level = 1;
    return slot;
}

double ErrandData::getCalcFinishTime() const {
    ErrandInfos* kinds = GameManager::sharedGameManager()->getErrandInfos();
    ErrandInfo* kind = kinds ? kinds->getErrandInfoByType(static_cast<ErrandTypes>(m_errand_type)) : nullptr;
    return m_log_start_datetime + (kind ? kind->geterrand_second() : 0);
}

int ErrandData::getRestTime() const {
    // Truncation goes toward zero, so with 0.9 seconds left this is already 0 while
    // getClientStatus still says running.
    const double rest = std::trunc(getCalcFinishTime() - GameManager::sharedGameManager()->getCurrentTime());
    // Times come from the server; keep an absurd one inside the int range.
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // Written as a negated comparison so that NaN, which fails every ordering test, also lands
    // here and never reaches the cast.
    if (!(rest >= kMin)) return std::numeric_limits<int>::min();
    if (rest > kMax) return std::numeric_limits<int>::max();
    return static_cast<int>(rest);
}

int ErrandData::getClientStatus() const {
    if (m_status == 0) return kClientIdle;
    // With a start of 1000 and a duration of 600 the slot runs at 1599 and is finished at 1600. A
    // non-zero shortcut time finishes it at once, and so does any status other than 0 or 1.
    if (m_status == 1 && GameManager::sharedGameManager()->getCurrentTime() < getCalcFinishTime() &&
        m_log_shortcut_datetime == 0)
        return kClientRunning;
    return kClientFinished;
}

int ErrandData::getMaterialNum(int attribute) const {
    return valueOfAttribute(attribute, m_log_material_wood, m_log_material_fire, m_log_material_earth,
                            m_log_material_metal, m_log_material_water);
}

int ErrandData::getMaxLevel() const {
    ErrandExperienceInfos* curves = GameManager::sharedGameManager()->getErrandExperienceInfos();
    return curves ? curves->getMaxLevelByType(static_cast<ErrandTypes>(m_errand_type)) : 0;
}

bool ErrandData::isMaxLevel() const { return m_level >= getMaxLevel(); }

int ErrandData::getNeedExperience(int level) const {
    if (isMaxLevel()) return 0;
    ErrandExperienceInfo* row = curveRow(this, level);
    return row ? row->getexperience() : 0;
}

int ErrandData::getNeedExperienceToNextLv() const { return getNeedExperience(m_level); }

void ErrandData::addExperience(int amount) {
    if (isMaxLevel()) return;
    m_experience += amount;
    // A level the curve does not list has no known need: the slot stays there rather than rising free.
    while (ErrandExperienceInfo* row = curveRow(this, m_level)) {
        const int need = row->getexperience();
        // Example: 30 held plus 240 added is 270; with needs of 100 and then 150, level 1 becomes
        // level 3 with 20 left over.
        if (m_experience < need) return;
        m_experience -= need;
        ++m_level;
        // Checked after each rise so that the surplus is dropped on reaching the top level, even
        // if the curve has a row for it.
        if (isMaxLevel()) {
            m_experience = 0;
            return;
        }
    }
}

void ErrandData::serialize(ByteStream& stream) const { LV_ERRAND_DATA_KEPT(LV_RECORD_WRITE) }

bool ErrandData::deserialize(ByteStream& stream) {
    LV_ERRAND_DATA_KEPT(LV_RECORD_READ)
    return stream.ok();
}
