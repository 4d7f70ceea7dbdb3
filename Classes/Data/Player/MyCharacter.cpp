/*
 * Answers questions about one owned youkai by joining its own numbers, such as level, bond and
 * bonus, with shared master rows reached through GameManager. Rows are looked up again on each
 * call, so the record holds only ids and counters. The experience methods change those counters,
 * while getLevelupData runs the same climb on local copies. The uchouten getters go from the skill
 * to an extension row and on to its type row, and compare builds its sort keys from the record,
 * the master row and the stat getters.
 */
#include "MyCharacter.h"

#include <cstdlib>

#include "BondInfos.h"
#include "CCLog.h"
#include "CCValue.h"
#include "CharacterExperienceInfos.h"
#include "CharacterInfos.h"
#include "CommonFunctions.h"
#include "ErrandDataArray.h"
#include "GameManager.h"
#include "MyBondDictionary.h"
#include "MyCharacterDictionary.h"
#include "SOutil.h"
#include "SkillExtensionInfos.h"
#include "SkillExtensionTypeInfos.h"
#include "SkillInfo.h"

namespace {

constexpr const char* kMaxWord = "最大";

GameManager* hub() { return GameManager::sharedGameManager(); }

// compareValue answers 1 for the value that comes first in the order it is asked for, a record 0 for
// the one that goes first: asking compareValue for the opposite order gives the record's answer.
template <class T>
int order(const T& a, const T& b, bool descending) {
    return compareValue(a, b, descending);
}

// Takes the getter as a member pointer so that the sort cases share one null check; a youkai
// without a master row sorts as 0.
int rowValue(const CharacterInfo* row, int (CharacterInfo::*get)() const) { return row ? (row->*get)() : 0; }

}  // namespace

// --- master look-ups ---------------------------------------------------------------------------------

CharacterInfo* MyCharacter::getCharacterInfo() const {
    CharacterInfos* table = hub()->getCharacters();
    return table ? table->getCharacterInfoById(m_CharacterId) : nullptr;
}

// A missing row counts as the maximum, so addLevel and addExperience leave such a youkai as it is.
// A level beyond the final one counts as the maximum too.
bool MyCharacter::isMaxLevel(int level) const {
    CharacterInfo* row = getCharacterInfo();
    return !row || level >= row->getfinal_level();
}

// True means nothing was raised because the end was already reached. The raise that arrives at the
// final level still answers false.
bool MyCharacter::addLevel() {
    if (isMaxLevel()) return true;
    ++m_Level;
    return false;
}

bool MyCharacter::isMaxBondLevel() const {
    CharacterInfo* row = getCharacterInfo();
    return !row || m_BondLevel >= row->getfinal_bond_level();
}

bool MyCharacter::addBondLevel() {
    if (isMaxBondLevel()) return true;
    ++m_BondLevel;
    return false;
}

// Without a master row the limit is 0, so a skill level of 0 or more counts as full.
bool MyCharacter::isMaxSkill() const {
    CharacterInfo* row = getCharacterInfo();
    return m_SkillLevel >= (row ? row->getSkillMax() : 0);
}

bool MyCharacter::isEvolution() const { return !getEvolutionID().empty(); }

bool MyCharacter::isHighEvolution() const { return !getHighEvolutionID().empty(); }

std::string MyCharacter::getEvolutionID() const {
    CharacterInfo* row = getCharacterInfo();
    return row ? row->getevolution_id() : std::string();
}

std::string MyCharacter::getHighEvolutionID() const {
    CharacterInfo* row = getCharacterInfo();
    return row ? row->getmst_high_evolution_id() : std::string();
}

// Rarity 3 and up pass; a missing row counts as 0 and fails.
bool MyCharacter::rarityCheck() const { return rowValue(getCharacterInfo(), &CharacterInfo::getrarity) > 2; }

bool MyCharacter::isErrand() const {
    ErrandDataArray* errands = hub()->getMyErrandData();
    return errands && errands->isErrandYoukai(m_MyCardNo);
}

bool MyCharacter::isBonusMax() const { return m_BonusNum == CharacterInfo::kMaxBonusNum; }

BondInfo* MyCharacter::getBondInfo() const {
    CharacterInfo* row = getCharacterInfo();
    BondInfos* bonds = hub()->getBonds();
    return row && bonds ? bonds->getBondInfoById(row->getmst_bond_id()) : nullptr;
}

// Reads the player's best progress in the bond group, not this youkai's own bond level, so youkai
// of the same group get the same answer. The target is the group's final level, not the one in the
// youkai's row.
bool MyCharacter::isKizunaAllOpened() const {
    BondInfo* bond = getBondInfo();
    MyBondDictionary* myBonds = hub()->getMyBonds();
    MyBond* progress = bond && myBonds ? myBonds->getMyBondById(bond->getid()) : nullptr;
    return progress && progress->getbond_level() == bond->getfinal_bond_level();
}

// --- pictures ----------------------------------------------------------------------------------------

std::string MyCharacter::getFaceIconFileName(bool small) const {
    CharacterInfo* row = getCharacterInfo();
    if (!row) return std::string();
    // From bond level 2 the row's Dere picture replaces the plain one. getBustupFileName has the
    // same threshold; change both together, or face and bust-up would disagree.
    return m_BondLevel >= 2 ? row->getDereFaceIconFileName(small) : row->getFaceIconFileName(small);
}

std::string MyCharacter::getBustupFileName() const {
    CharacterInfo* row = getCharacterInfo();
    if (!row) return std::string();
    return m_BondLevel >= 2 ? row->getDereBustupFileName() : row->getBustupFileName();
}

std::string MyCharacter::getBodyFileName() const {
    CharacterInfo* row = getCharacterInfo();
    return row ? row->getBodyFileName() : std::string();
}

// --- stats -------------------------------------------------------------------------------------------

int MyCharacter::getLife(const std::string& virtueId) const {
    CharacterInfo* row = getCharacterInfo();
    // Life takes the bond level besides the level and the bonus count. Attack and defense leave
    // the bond level out, and speed and luck take none of the three.
    return row ? row->getLife(m_Level, m_BondLevel, m_BonusNum, virtueId) : 0;
}

int MyCharacter::getAttack(const std::string& virtueId) const {
    CharacterInfo* row = getCharacterInfo();
    return row ? row->getAttack(m_Level, m_BonusNum, virtueId) : 0;
}

int MyCharacter::getDefense(const std::string& virtueId) const {
    CharacterInfo* row = getCharacterInfo();
    return row ? row->getDefense(m_Level, m_BonusNum, virtueId) : 0;
}

int MyCharacter::getSpeed(const std::string& virtueId) const {
    CharacterInfo* row = getCharacterInfo();
    return row ? row->getSpeed(virtueId) : 0;
}

int MyCharacter::getLuck(const std::string& virtueId) const {
    CharacterInfo* row = getCharacterInfo();
    return row ? row->getLuck(virtueId) : 0;
}

int MyCharacter::getBonusTotalNum(const std::string& kind) const {
    CharacterInfo* row = getCharacterInfo();
    // Without a row this gives the raw bonus count, not 0 as the stat getters do.
    return row ? row->getBonusNum(kind, m_BonusNum) : m_BonusNum;
}

// --- texts -------------------------------------------------------------------------------------------

std::string MyCharacter::getLevelText(int level, bool useMaxWord) const {
    // With a final level of 50, level 50 gives "Lv.最大" when the word is wanted, and 49 gives
    // "Lv.49". Without a master row isMaxLevel holds, so the word appears for any level.
    return "Lv." + (useMaxWord && isMaxLevel(level) ? std::string(kMaxWord) : std::to_string(level));
}

std::string MyCharacter::getBonusTotalText(int value, bool useMaxWord) {
    return "+" + (useMaxWord && value == CharacterInfo::kMaxBonusNum ? std::string(kMaxWord) : std::to_string(value));
}

// --- experience and bond -----------------------------------------------------------------------------

int MyCharacter::getNeedExperience(int level) const {
    CharacterInfo* row = getCharacterInfo();
    CharacterExperienceInfos* curves = hub()->getCharacterExperiences();
    // 0 means there is no further step: the final level, missing master data or a missing curve
    // row. addExperience relies on this to stop.
    if (!row || !curves || level == row->getfinal_level()) return 0;
    CharacterExperienceInfo* step = curves->getCharacterExperienceInfoInfoById(row->getrarity(), level);
    return step ? step->getexperience() : 0;
}

int MyCharacter::getBaseExperience(int level) const {
    CharacterInfo* row = getCharacterInfo();
    CharacterExperienceInfos* curves = hub()->getCharacterExperiences();
    if (!row || !curves) return 0;
    int total = 0;
    // Sums the steps below the given level: level 4 adds the needs of levels 1, 2 and 3, and level
    // 1 gives 0. A level missing from the curve adds nothing.
    for (int l = 1; l < level; ++l) {
        CharacterExperienceInfo* step = curves->getCharacterExperienceInfoInfoById(row->getrarity(), l);
        total += step ? step->getexperience() : 0;
    }
    return total;
}

// m_Experience counts points inside the current level, so each raise takes off the step it paid
// for. With needs of 100 at level 1 and 150 at level 2, adding 300 to an empty level 1 ends at
// level 3 with 50 left, if level 3 needs more than that. Points left over on reaching the final
// level stay; later ones are ignored.
void MyCharacter::addExperience(int amount) {
    if (isMaxLevel()) return;
    m_Experience += amount;
    for (;;) {
        const int need = getNeedExperience(m_Level);
        // Without the zero test the loop would not end at the final level: addLevel raises nothing
        // there and a need of 0 takes nothing off.
        if (need == 0 || m_Experience < need) break;
        addLevel();
        m_Experience -= need;
    }
}

int MyCharacter::getNeedBondExperience(int bondLevel) const {
    CharacterInfo* row = getCharacterInfo();
    BondInfo* bond = getBondInfo();
    if (!row || !bond || bondLevel == row->getfinal_bond_level()) return 0;
    const int finalBondLevel = row->getfinal_bond_level();
    // A step is offered only if the youkai's own final bond level lies beyond it: with a final
    // level of 3, level 2 still has a need, while level 3 has already answered 0 above.
    switch (bondLevel) {
        case 1: return bond->getbond_experience_1();
        case 2: return finalBondLevel <= 2 ? 0 : bond->getbond_experience_2();
        case 3: return finalBondLevel < 4 ? 0 : bond->getbond_experience_3();
        default: return 0;
    }
}

void MyCharacter::addBondExperience(int amount) {
    if (isMaxBondLevel()) return;
    // The points are added before the group is looked up, so they are kept even when no group is
    // found and the climb is skipped.
    m_BondExperience += amount;
    BondInfo* bond = getBondInfo();
    if (!bond) return;
    // Each step is tried once, in order, so one call can pass several.
    const int steps[] = {bond->getbond_experience_1(), bond->getbond_experience_2(), bond->getbond_experience_3()};
    for (int from = 1; from <= 3; ++from) {
        // For the first step the check at the top still holds. Later steps need a new one, because
        // an earlier turn may have reached the final bond level.
        if (m_BondLevel != from || (from > 1 && isMaxBondLevel())) continue;
        if (m_BondExperience < steps[from - 1]) continue;
        addBondLevel();
        // The remainder pays for the next step. With steps of 10, 20 and 30 and a final bond level
        // of 4, 35 points at bond level 1 with none before give level 2 with 25, then level 3 with
        // 5, where the third step fails.
        m_BondExperience -= steps[from - 1];
    }
}

// Previews the result of adding experience without changing the youkai, and returns the level
// reached. currentExp is the amount before the addition. From level 5 with 30 points, adding 200
// with needs of 100 and 150 makes a pool of 230: level 6 is reached, needExp is 150 and restExp
// 130, the points already held there. At the end of the curve both are 0.
int MyCharacter::getLevelupData(int addExp, int& attack, int& defense, int& life, int& currentExp, int& needExp,
                                int& restExp) const {
    int level = m_Level;
    currentExp = m_Experience;
    CharacterInfo* row = getCharacterInfo();
    CharacterExperienceInfos* curves = hub()->getCharacterExperiences();
    int pool = addExp + m_Experience;
    const int finalLevel = row ? row->getfinal_level() : level;
    for (;;) {
        CharacterExperienceInfo* step =
            row && curves ? curves->getCharacterExperienceInfoInfoById(row->getrarity(), level) : nullptr;
        const int need = step ? step->getexperience() : 0;
        const bool atEnd = need == 0 || level >= finalLevel;
        if (!atEnd && pool >= need) {
            pool -= need;
            ++level;
            continue;
        }
        // Passes a bonus count of 0 and no virtue, so these values can differ from what getAttack,
        // getDefense and getLife give for a youkai with bonuses.
        attack = row ? row->getAttack(level, 0, "") : 0;
        defense = row ? row->getDefense(level, 0, "") : 0;
        life = row ? row->getLife(level, m_BondLevel, 0, "") : 0;
        needExp = atEnd ? 0 : need;
        restExp = atEnd ? 0 : pool;
        return level;
    }
}

void MyCharacter::changeStatus(Tags status) {
    // Stored before the recount, so that a count which reads the status sees the new one.
    m_Status = static_cast<int>(status);
    CharacterInfo* row = getCharacterInfo();
    MyCharacterDictionary* box = hub()->getMyCharacters();
    if (row && box) box->calcCountByBondId(row->getmst_bond_id());
}

// --- uchouten ----------------------------------------------------------------------------------------

int MyCharacter::getUchoutenMax() const {
    CharacterInfo* row = getCharacterInfo();
    SkillInfo* skill = row ? row->getSkillInfo() : nullptr;
    CCArray* extensions = skill ? skill->getmst_skill_extension() : nullptr;
    // Counts the extensions listed on the skill in the master data, not m_skill_extension_num, the
    // youkai's own number.
    return extensions ? static_cast<int>(extensions->count()) : 0;
}

// The caller's name is passed along so that the log names the getter that was asked, not this
// helper. A missing skill gives null without a log entry; an index out of range is logged.
SkillExtensionInfo* MyCharacter::getUchoutenInfo(int i, const char* caller) const {
    CharacterInfo* row = getCharacterInfo();
    SkillInfo* skill = row ? row->getSkillInfo() : nullptr;
    if (!skill) return nullptr;
    if (i < 0 || i >= getUchoutenMax()) {
        const std::string detail = "youkai '" + m_CharacterId + "': uchouten " + std::to_string(i) + " of " +
                                   std::to_string(getUchoutenMax());
        CCLogInvariant(__FILE__, caller, __LINE__, detail.c_str());
        return nullptr;
    }
    // The range check also proves that the array exists: without one getUchoutenMax is 0 and no
    // index passes. The skill's entry supplies only an id; the texts and values are in the table
    // row.
    auto* reference = dynamic_cast<SkillExtensionArray*>(skill->getmst_skill_extension()->objectAtIndex(i));
    SkillExtensionInfos* table = hub()->getSkillExtensionInfos();
    return reference && table ? table->getSkillExtentionInfoById(reference->getid()) : nullptr;
}

SkillExtensionTypeInfo* MyCharacter::getUchoutenTypeInfo(int i, const char* caller) const {
    SkillExtensionInfo* extension = getUchoutenInfo(i, caller);
    SkillExtensionTypeInfos* table = hub()->getSkillExtensionTypeInfos();
    return extension && table ? table->getSkillExtentionTypeInfoById(extension->getmst_skill_extension_type_id())
                              : nullptr;
}

std::string MyCharacter::getUchoutenIcon(int i) const {
    SkillExtensionTypeInfo* kind = getUchoutenTypeInfo(i, "getUchoutenIcon");
    // The id is padded to three digits: image 7 gives i_uchouten007.png.
    return kind ? CCString::createWithFormat("png/parts/i_uchouten%03d.png", kind->getimage_id())->getString()
                : std::string();
}

int MyCharacter::getUchoutenImageId(int i) const {
    SkillExtensionTypeInfo* kind = getUchoutenTypeInfo(i, "getUchoutenImageId");
    return kind ? kind->getimage_id() : 0;
}

std::string MyCharacter::getUchoutenName(int i) const {
    SkillExtensionTypeInfo* kind = getUchoutenTypeInfo(i, "getUchoutenName");
    return kind ? kind->getname() : std::string();
}

std::string MyCharacter::getUchoutenUnit(int i) const {
    SkillExtensionTypeInfo* kind = getUchoutenTypeInfo(i, "getUchoutenUnit");
    return kind ? kind->getunit() : std::string();
}

std::string MyCharacter::getUchoutenDescription(int i) const {
    SkillExtensionInfo* extension = getUchoutenInfo(i, "getUchoutenDescription");
    return extension ? extension->getdescription() : std::string();
}

int MyCharacter::getUchoutenValue(int i) const {
    SkillExtensionInfo* extension = getUchoutenInfo(i, "getUchoutenValue");
    return extension ? extension->getparam_value() : 0;
}

std::string MyCharacter::getUchoutenValueStr(int i, bool withUnit) const {
    SkillExtensionInfo* extension = getUchoutenInfo(i, "getUchoutenValueStr");
    if (!extension) return std::string();
    // The unit is in the type row, so it takes a second look-up; if that row is missing, the
    // number stands alone.
    return std::to_string(extension->getparam_value()) + (withUnit ? getUchoutenUnit(i) : std::string());
}

std::string MyCharacter::getUchoutenNumberIconName() const {
    const int count = getUchoutenMax();
    if (count == 0 || m_skill_extension_num == 0) return std::string();
    // With 3 extensions on the skill, 3 gives the "max" picture and 2 gives i_uchoten_02.png.
    // These names are spelled i_uchoten, unlike the i_uchouten of getUchoutenIcon.
    if (m_skill_extension_num == count) return "png/parts/i_uchoten_max.png";
    return CCString::createWithFormat("png/parts/i_uchoten_%02d.png", m_skill_extension_num)->getString();
}

// --- sorting -----------------------------------------------------------------------------------------

bool MyCharacter::isDescendingByDefault(SortTypes type) {
    switch (type) {
        case kSortCharacterAttribute:
        case kSortCharacterSpecies:
        case kSortCharacterId:
            return false;
        default:
            // Relies on the enum order: a sort type outside the range from kSortCharacterFavorite
            // to kSortCharacterUchouten is ascending, so a new descending one must lie inside it.
            return type >= kSortCharacterFavorite && type <= kSortCharacterUchouten;
    }
}

int MyCharacter::compare(const MyCharacter* lhs, const MyCharacter* rhs, SortTypes type) {
    return compare(lhs, rhs, type, isDescendingByDefault(type));
}

int MyCharacter::compare(const MyCharacter* lhs, const MyCharacter* rhs, SortTypes type, bool descending) {
    // A missing record gives the same answer as an unknown sort type, and nothing is compared.
    if (!lhs || !rhs) return 1;
    const CharacterInfo* l = lhs->getCharacterInfo();
    const CharacterInfo* r = rhs->getCharacterInfo();
    auto byRow = [&](int (CharacterInfo::*get)() const) { return order(rowValue(l, get), rowValue(r, get), descending); };
    switch (type) {
        case kSortCharacterFavorite: return order(lhs->m_IsFavorite, rhs->m_IsFavorite, descending);
        case kSortCharacterObtained:
            // Card numbers are compared as numbers: as text, "10" would come before "9".
            return order(std::strtol(lhs->m_MyCardNo.c_str(), nullptr, 10),
                         std::strtol(rhs->m_MyCardNo.c_str(), nullptr, 10), descending);
        case kSortCharacterRarity: return byRow(&CharacterInfo::getrarity);
        case kSortCharacterAttribute: return byRow(&CharacterInfo::getattribute);
        case kSortCharacterSpecies: return byRow(&CharacterInfo::getspecies);
        case kSortCharacterLevel: return order(lhs->m_Level, rhs->m_Level, descending);
        case kSortCharacterLife: return order(lhs->getLife(""), rhs->getLife(""), descending);
        case kSortCharacterAttack: return order(lhs->getAttack(""), rhs->getAttack(""), descending);
        case kSortCharacterDefense: return order(lhs->getDefense(""), rhs->getDefense(""), descending);
        case kSortCharacterSpeed: return order(lhs->getSpeed(""), rhs->getSpeed(""), descending);
        case kSortCharacterLuck: return order(lhs->getLuck(""), rhs->getLuck(""), descending);
        case kSortCharacterCost: return byRow(&CharacterInfo::getcost);
        case kSortCharacterBond:
            // Only splits youkai whose group is fully opened from the rest; bond levels in between
            // compare as equal.
            return order(lhs->isKizunaAllOpened() ? 1 : 0, rhs->isKizunaAllOpened() ? 1 : 0, descending);
        case kSortCharacterBonus: return order(lhs->m_BonusNum, rhs->m_BonusNum, descending);
        case kSortCharacterSameBondCount: {
            MyCharacterDictionary* box = hub()->getMyCharacters();
            auto count = [box](const CharacterInfo* row) {
                return box && row ? box->getCountByBondId(row->getmst_bond_id()) : 0;
            };
            return order(count(l), count(r), descending);
        }
        // Compared as text, unlike the card numbers, so digits are ordered character by character.
        case kSortCharacterId: return order(lhs->m_CharacterId, rhs->m_CharacterId, descending);
        case kSortCharacterUchouten: {
            const int byExtensions = order(lhs->m_skill_extension_num, rhs->m_skill_extension_num, descending);
            // 2 is the answer for equal values; only then does the skill level decide.
            return byExtensions != 2 ? byExtensions : order(lhs->m_SkillLevel, rhs->m_SkillLevel, descending);
        }
        default: return 1;
    }
}
