/*
 * Derives rank, stamina, material and reward figures from the stored profile, and writes and reads
 * its kept form. Tables, configuration and the server clock are fetched from GameManager at each
 * call, so a result can change without a change to the record. The stamina queries are not plain
 * reads: getCurrentNextHealSecond may move the stamina, the record's time and NextHealSecond
 * together, and the other two stamina methods go through it. serialize and deserialize expand the
 * same field lists and must keep the same order.
 */
#include "PlayerInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CCLog.h"
#include "CCValue.h"
#include "ConfigInfos.h"
#include "GameManager.h"
#include "PlayerExpInfos.h"
#include "SOutil.h"

namespace {

constexpr const char* kTag = "PlayerInfo";

// The refill interval, or 0 (logged once) when no configuration gives a positive one.
int healInterval() {
    ConfigInfos* configs = GameManager::sharedGameManager()->getConfigs();
    const int interval = configs ? configs->getConfigInt(ConfigInfos::HEAL_STAMINA_INTERVAL) : 0;
    if (interval <= 0) {
        // Static, so one message per process covers every profile, however often the clock is
        // asked.
        static bool logged = false;
        if (!logged) {
            logged = true;
            CCLogError(
                kTag, "no positive stamina refill interval (configuration gives %d); stamina is not credited",
                interval);
        }
        return 0;
    }
    return interval;
}

// The number of a material kind written as plain decimal digits ("7", "16"), or 0 for anything else.
int kindOfId(const std::string& id) {
    // Four digits at most keep the sum below 10000, so it cannot overflow; an id such as "07"
    // still reads as 7.
    if (id.empty() || id.size() > 4) return 0;
    int kind = 0;
    for (char c : id) {
        if (c < '0' || c > '9') return 0;
        // "16" goes 0 * 10 + 1 = 1, then 1 * 10 + 6 = 16.
        kind = kind * 10 + (c - '0');
    }
    return kind;
}

}  // namespace

int PlayerInfo::getNeedExperience(int level) const {
    PlayerExpInfos* table = GameManager::sharedGameManager()->getPlayerExps();
    // A missing table looks the same as the final rank to the methods below, so until one is
    // loaded no experience is added and no rank is raised.
    PlayerExpInfo* row = table ? table->getPlayerExpInfoByLevel(level) : nullptr;
    return row ? row->getexperience() : 0;
}

bool PlayerInfo::isMaxLevel() const { return getNeedExperience(m_Level) == 0; }

// Leaves the experience as it is, so what was gathered so far counts against the new rank's need.
void PlayerInfo::addLevel() {
    if (!isMaxLevel()) ++m_Level;
}

// With needs of 100, 150 and 200 from rank 1 on, 80 held and 200 added: 280 passes rank 1 and
// leaves 180, which passes rank 2 and leaves 30 at rank 3.
void PlayerInfo::addExperience(int amount) {
    if (isMaxLevel()) return;
    m_Experience += amount;
    // The need is read again after each step because it belongs to the rank just reached. The test
    // against 0 ends the loop at the final rank, where any experience of 0 or more would otherwise
    // satisfy the comparison forever.
    for (int need = getNeedExperience(m_Level); need != 0 && m_Experience >= need;
         need = getNeedExperience(m_Level)) {
        ++m_Level;
        // need still belongs to the rank just left here; it is refreshed only after the body.
        m_Experience -= need;
    }
}

int PlayerInfo::getExperienceToNextRank() const {
    const int need = getNeedExperience(m_Level);
    // A need of 100 with 80 held gives 20; without the test for 0 the final rank would give a
    // negative number.
    return need == 0 ? 0 : need - m_Experience;
}

// Example with an interval of 300, stamina 3 of 10, NextHealSecond 100 and 750 seconds elapsed:
// past is 650 and further is 2, so stamina becomes 6. The remaining 50 seconds move the record's
// time to now - 50, NextHealSecond becomes 300 and the result is 250. A second call at the same
// moment finds 50 elapsed and again returns 250.
int PlayerInfo::getCurrentNextHealSecond() {
    if (m_Stamina >= m_MaxStamina) return 0;
    const double now = GameManager::sharedGameManager()->getCurrentTime();
    double elapsed = now - getTime();
    const int interval = healInterval();
    // Without an interval the points after the next could never be timed, so nothing is credited.
    if (interval > 0 && elapsed >= m_NextHealSecond) {
        // The point that was due, then one per whole interval after it: counted, not stepped through, as
        // a cap and a clock from the server can be far apart.
        const double past = elapsed - m_NextHealSecond;
        // Kept as a double because a very long gap could exceed an int; it is narrowed only once
        // it is known to be below the missing count.
        const double further = std::floor(past / interval);
        // Widened before subtracting, so the difference cannot overflow an int.
        const long long missing = static_cast<long long>(m_MaxStamina) - m_Stamina;
        if (1 + further >= static_cast<double>(missing)) {
            // The record is left as the point before the last one left it.
            if (missing >= 2) {
                // With one point missing this call credits no earlier point, so time and
                // NextHealSecond stay. With three missing, an interval of 300 and past 900, the
                // points fell 900, 600 and 300 seconds ago; the time becomes now - (900 - 1 *
                // 300), the second of them.
                m_NextHealSecond = interval;
                setTime(now - (past - static_cast<double>(missing - 2) * interval));
            }
            m_Stamina = m_MaxStamina;
            return 0;
        }
        // Fewer points than are missing get added, so stamina stays below its maximum here.
        m_Stamina += 1 + static_cast<int>(further);
        // The lower bound absorbs rounding in the subtraction, which could otherwise put the
        // record's time after now.
        elapsed = std::max(0.0, past - further * interval);
        m_NextHealSecond = interval;
        setTime(now - elapsed);
    }
    const double left = m_NextHealSecond - elapsed;
    // The fraction is dropped, so less than a second left gives 0 although stamina is not full
    // yet. A point overdue while there is no interval gives 0 too.
    return left > 0 ? static_cast<int>(left) : 0;
}

int PlayerInfo::getMaxHealSecond() {
    if (m_Stamina >= m_MaxStamina || !GameManager::sharedGameManager()->getConfigs()) return 0;
    const int interval = healInterval();
    // Has to run before the missing points are counted, since it may credit some of them.
    const int next = getCurrentNextHealSecond();
    // Asked again because the call above may have filled the stamina; the formula below would then
    // give 0 + interval * -1, a negative time.
    if (m_Stamina >= m_MaxStamina) return 0;
    // The next point takes its own remaining time and the others a full interval: stamina 6 of 10,
    // next 250 and interval 300 give 250 + 300 * 3 = 1150. With no interval only the wait for the
    // next point remains.
    return next + interval * (m_MaxStamina - m_Stamina - 1);
}

std::string PlayerInfo::getNextHealSecondString() {
    const int seconds = getCurrentNextHealSecond();
    if (seconds == 0) return {};
    char text[32];
    // 3725 seconds give "62:05".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// The one mapping from kind to member, shared by the material getters and the setter, so a new
// kind needs its pair of members added only here. The pointer leads into this record and must not
// outlive it.
const int* PlayerInfo::materialField(AttributeTypes kind, bool cap) const {
    switch (kind) {
        case kAttributeWood:
            return cap ? &m_MaxMaterialWood : &m_MaterialWood;
        case kAttributeFire:
            return cap ? &m_MaxMaterialFire : &m_MaterialFire;
        case kAttributeEarth:
            return cap ? &m_MaxMaterialEarth : &m_MaterialEarth;
        case kAttributeMetal:
            return cap ? &m_MaxMaterialMetal : &m_MaterialMetal;
        case kAttributeWater:
            return cap ? &m_MaxMaterialWater : &m_MaterialWater;
        case kAttributeHighWood:
            return cap ? &m_max_material_high_wood : &m_material_high_wood;
        case kAttributeHighFire:
            return cap ? &m_max_material_high_fire : &m_material_high_fire;
        case kAttributeHighEarth:
            return cap ? &m_max_material_high_earth : &m_material_high_earth;
        case kAttributeHighMetal:
            return cap ? &m_max_material_high_metal : &m_material_high_metal;
        case kAttributeHighWater:
            return cap ? &m_max_material_high_water : &m_material_high_water;
        case kAttributeHighUnattribute:
            return cap ? &m_max_material_high_unattribute : &m_material_high_unattribute;
    }
    // Reached by numbers that match no case, which getItemNum can produce by casting an id, such
    // as 0 for text that is no number.
    return nullptr;
}

int* PlayerInfo::materialField(AttributeTypes kind, bool cap) {
    // Casting const away is allowed because this overload runs only on a non-const record.
    return const_cast<int*>(static_cast<const PlayerInfo*>(this)->materialField(kind, cap));
}

int PlayerInfo::getMaterialNum(AttributeTypes kind) const {
    const int* field = materialField(kind, false);
    return field ? *field : 0;
}

void PlayerInfo::setMaterialNum(AttributeTypes kind, int value) {
    if (int* field = materialField(kind, false)) *field = value;
}

int PlayerInfo::getMaxMaterialNum(AttributeTypes kind) const {
    const int* field = materialField(kind, true);
    return field ? *field : 0;
}

int PlayerInfo::getMansionLevel(MansionIds id) const {
    switch (id) {
        case kMansionMainHouse:
            return m_main_house_level;
        case kMansionWarehouse:
            return m_warehouse_level;
        case kMansionSubHouse:
            return m_sub_house_level;
        case kMansionHotSpring:
            return m_hot_spring_level;
        case kMansionGate:
            return m_gate_level;
        case kMansionBakeneko:
            return m_bakeneko_level;
    }
    return 0;
}

bool PlayerInfo::isStoreAvaiable(const std::string& storeId) const {
    if (!m_mst_store) return false;
    // A missing key and an object of another class both come out of the cast as null and count as
    // not available.
    auto* available = dynamic_cast<CCInteger*>(m_mst_store->objectForKey(storeId));
    return available && available->getValue() == 1;
}

void PlayerInfo::setStoreAvaiable(const std::string& storeId, bool available) {
    // Puts in a new CCInteger instead of changing the old one. The dictionary itself is changed,
    // so holders of getmst_store see it and serialize writes it.
    if (m_mst_store) m_mst_store->setObject(CCInteger::create(available ? 1 : 0), storeId);
}

int PlayerInfo::getItemNum(int type, const std::string& id) const {
    switch (type) {
        case 1:
            return m_Money;
        case 2:
            // An id that is no plain number becomes kind 0, which has no member and therefore
            // counts as 0.
            return getMaterialNum(static_cast<AttributeTypes>(kindOfId(id)));
        case 3: {
            CCArray* owned =
                GameManager::sharedGameManager()->getMyCharactersByCharacterMasterID(id, std::string());
            return owned ? static_cast<int>(owned->count()) : 0;
        }
        default:
            return 0;
    }
}

void PlayerInfo::dump() const {}

void PlayerInfo::serialize(ByteStream& stream) const {
// The semicolon belongs to the macro because the lists set their entries side by side with nothing
// between them.
#define LV_PLAYER_INFO_WRITE(Name) SOutil::serialize2SsTemple<int>(stream, m_##Name);
    SOutil::serialize2SsString(stream, m_Name);
    LV_PLAYER_INFO_COUNTS(LV_PLAYER_INFO_WRITE)
    SOutil::serialize2SsString(stream, m_InvitationCode);
    LV_PLAYER_INFO_LIMITS(LV_PLAYER_INFO_WRITE)
    LV_PLAYER_INFO_BUILDINGS(LV_PLAYER_INFO_WRITE)
    SOutil::serialize2SsIntegerDictionary(stream, m_mst_store);
    SOutil::serialize2SsStringArray(stream, m_mst_ranking_ids);
    // max_money travels in this list, away from Money in the counts.
    LV_PLAYER_INFO_HIGH_MATERIALS(LV_PLAYER_INFO_WRITE)
#undef LV_PLAYER_INFO_WRITE
}

// Numbers and texts go straight into the members while the stream is read. When it returns false
// they may already be overwritten, whereas the collections and the record's time are still the old
// ones.
bool PlayerInfo::deserialize(ByteStream& stream) {
#define LV_PLAYER_INFO_READ(Name) SOutil::deserialize4SsTemple<int>(stream, &m_##Name);
    SOutil::deserialize4SsString(stream, &m_Name);
    LV_PLAYER_INFO_COUNTS(LV_PLAYER_INFO_READ)
    SOutil::deserialize4SsString(stream, &m_InvitationCode);
    LV_PLAYER_INFO_LIMITS(LV_PLAYER_INFO_READ)
    LV_PLAYER_INFO_BUILDINGS(LV_PLAYER_INFO_READ)
    CCDictionary* store = SOutil::deserialize4SsIntegerDictionary(stream);
    // Both collections wait in locals until the stream proves good, but they must be read at this
    // point to keep the stream's position right for the high materials.
    CCArray* rankings = SOutil::deserialize4SsStringArray(stream);
    LV_PLAYER_INFO_HIGH_MATERIALS(LV_PLAYER_INFO_READ)
#undef LV_PLAYER_INFO_READ
    if (!stream.ok()) return false;
    setmst_store(store);
    setmst_ranking_ids(rankings);
    // Without a time the clock would count from 1970 and refill the stamina at once.
    setTime(GameManager::sharedGameManager()->getCurrentTime());
    return true;
}

bool PlayerInfo::StoreAvailability::read(const lvreply::Node& node, CCDictionary*& out) {
    // Created before the lambda, which copies the pointer. A node without entries thus yields an
    // empty dictionary, not null, and setStoreAvaiable can add to it later.
    out = CCDictionary::create();
    lvreply::forEachPresent(node, [out](const lvreply::Node& entry) {
        lvreply::Node available = lvreply::member(entry, "available");
        if (!available.isnull()) out->setObject(CCInteger::create(lvreply::intOf(available)), entry->name);
    });
    return true;
}
