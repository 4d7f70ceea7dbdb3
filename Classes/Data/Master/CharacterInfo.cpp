#include "CharacterInfo.h"

#include <cmath>
#include <initializer_list>

#include "CCLog.h"
#include "CCValue.h"
#include "CharacterBonusMaxInfos.h"
#include "CommonFunctions.h"
#include "ConfigInfos.h"
#include "GameManager.h"
#include "LeaderSkillInfos.h"
#include "RarityInfos.h"
#include "SkillInfos.h"
#include "SkillTypeInfos.h"
#include "SpeciesInfos.h"
#include "SpecialVirtueInfos.h"

namespace {

constexpr const char* kTag = "CharacterInfo";
constexpr const char* kNoSkillName = "無";
constexpr const char* kUnknownSpecies = "不明";
constexpr const char* kNoPicture = "png/character/no_pic.webp";

GameManager* hub() { return GameManager::sharedGameManager(); }

// The cached row after the twins: the table's order without the plain stat ints.
constexpr std::initializer_list<const char*> kCachedFields = {
    "attribute",         "character_voice",     "cost",           "description",      "evolution_id",
    "final_bond_level",  "final_level",         "id",             "kana_name",        "mst_bond_id",
    "mst_leader_skill_id", "mst_skill_id",      "name",           "possession_flag",  "possession_id",
    "rarity",            "sale_amount",         "species",        "synthesis_bonus_num",
    "synthesis_experience", "voice001",         "voice002",       "voice003",         "voice004",
    "voice005",          "voice_id",            "category_sort_num", "mst_high_evolution_id",
    "skill_level_up_flag",
};

// prefix + name + suffix, or "" when the name from the data could leave the picture folder.
std::string pictureName(const char* prefix, const std::string& name, const char* suffix) {
    if (!isSafePathName(name)) {
        CCLogError(kTag, "picture name '%s' is refused as a path piece; no picture", name.c_str());
        return std::string();
    }
    return prefix + name + suffix;
}

}  // namespace

void CharacterInfo::copyData() {
#define LV_CHARACTER_INFO_COPY(Twin, name) m_##Twin.setValue(m_##name);
    LV_CHARACTER_INFO_STATS(LV_CHARACTER_INFO_COPY)
#undef LV_CHARACTER_INFO_COPY
}

void CharacterInfo::serialize(ByteStream& stream) const {
#define LV_CHARACTER_INFO_WRITE(Twin, name) SOutil::serialize2SsTemple<int>(stream, m_##Twin.getValue());
    LV_CHARACTER_INFO_STATS(LV_CHARACTER_INFO_WRITE)
#undef LV_CHARACTER_INFO_WRITE
    serializeInOrder(stream, kCachedFields);
}

bool CharacterInfo::deserialize(ByteStream& stream) {
    int value = 0;
#define LV_CHARACTER_INFO_READ(Twin, name)                                  \
    if (!SOutil::deserialize4SsTemple<int>(stream, &value)) return false;   \
    m_##Twin.setValue(value);
    LV_CHARACTER_INFO_STATS(LV_CHARACTER_INFO_READ)
#undef LV_CHARACTER_INFO_READ
    return deserializeInOrder(stream, kCachedFields);
}

// --- master look-ups ---------------------------------------------------------------------------------

CharacterBonusMaxInfo* CharacterInfo::getCharacterBonusMaxInfo() const {
    CharacterBonusMaxInfos* table = hub()->getCharacterBonusMaxInfos();
    return table ? table->getCharacterBonusMaxInfoByRarity(m_rarity) : nullptr;
}

int CharacterInfo::getAttackMaxBonus() const {
    CharacterBonusMaxInfo* row = getCharacterBonusMaxInfo();
    return row ? row->getbonus_attack() : 0;
}

int CharacterInfo::getDefenseMaxBonus() const {
    CharacterBonusMaxInfo* row = getCharacterBonusMaxInfo();
    return row ? row->getbonus_defense() : 0;
}

int CharacterInfo::getLifeMaxBonus() const {
    CharacterBonusMaxInfo* row = getCharacterBonusMaxInfo();
    return row ? row->getbonus_life() : 0;
}

SkillInfo* CharacterInfo::getSkillInfo() const {
    SkillInfos* table = hub()->getSkills();
    return table ? table->getSkillInfoById(std::to_string(m_mst_skill_id)) : nullptr;
}

LeaderSkillInfo* CharacterInfo::getLeaderSkillInfo() const {
    LeaderSkillInfos* table = hub()->getLeaderSkills();
    return table ? table->getLeaderSkillInfoById(std::to_string(m_mst_leader_skill_id)) : nullptr;
}

SkillTypeInfo* CharacterInfo::getSkillTypeInfo() const {
    SkillInfo* skill = getSkillInfo();
    SkillTypeInfos* table = hub()->getSkillTypes();
    return skill && table ? table->getSkillTypeInfoById(std::to_string(skill->getskill_type())) : nullptr;
}

bool CharacterInfo::hasSkill() const { return getSkillInfo() != nullptr; }

bool CharacterInfo::hasLeaderSkill() const { return getLeaderSkillInfo() != nullptr; }

std::string CharacterInfo::getSkillName() const {
    SkillInfo* skill = getSkillInfo();
    return skill ? skill->getname() : kNoSkillName;
}

std::string CharacterInfo::getLeaderSkillName() const {
    LeaderSkillInfo* skill = getLeaderSkillInfo();
    return skill ? skill->getname() : kNoSkillName;
}

std::string CharacterInfo::getSkillDescription() const {
    SkillInfo* skill = getSkillInfo();
    return skill ? skill->getdescription() : std::string();
}

std::string CharacterInfo::getLeaderSkillDescription() const {
    LeaderSkillInfo* skill = getLeaderSkillInfo();
    return skill ? skill->getdescription() : std::string();
}

int CharacterInfo::getSkillMax() const {
    SkillInfo* skill = getSkillInfo();
    return skill ? skill->getfinal_level() : 0;
}

std::string CharacterInfo::getSpeciesStr() const {
    SpeciesInfos* table = hub()->getSpeciesInfos();
    SpeciesInfo* row = table ? table->getSpeciesInfoById(m_species) : nullptr;
    return row ? row->getname() : kUnknownSpecies;
}

// --- stats -------------------------------------------------------------------------------------------

int CharacterInfo::getAttack(int level, int bonusNum, const std::string& virtueKey) const {
    int value = calcLevelValue(m_InitialAttack2.getValue(), m_FinalAttack2.getValue(), m_final_level, level) + bonusNum;
    if (bonusNum == kMaxBonusNum) value += getAttackMaxBonus();
    return calcVirtue(ParamTypes::Attack, value, virtueKey);
}

int CharacterInfo::getDefense(int level, int bonusNum, const std::string& virtueKey) const {
    int value = calcLevelValue(m_InitialDefense2.getValue(), m_FinalDefense2.getValue(), m_final_level, level) + bonusNum;
    if (bonusNum == kMaxBonusNum) value += getDefenseMaxBonus();
    return calcVirtue(ParamTypes::Defense, value, virtueKey);
}

int CharacterInfo::getLife(int level, int bondLevel, int bonusNum, const std::string& virtueKey) const {
    // Bond levels 2 to 4 raise life by the percentage configured for that level; the configuration's
    // BOND_LEVEL_n types carry the number n itself.
    float multiplier = 1.0f;
    if (bondLevel >= ConfigInfos::BOND_LEVEL_2 && bondLevel <= ConfigInfos::BOND_LEVEL_4) {
        ConfigInfos* configs = hub()->getConfigs();
        const int percent = configs ? configs->getConfigInt(bondLevel) : 0;
        multiplier = static_cast<float>(1.0 + percent * 0.01);
    }
    const int base = calcLevelValue(m_InitialLife2.getValue(), m_FinalLife2.getValue(), m_final_level, level);
    int value = static_cast<int>(std::floor(static_cast<float>(base) * multiplier)) + bonusNum;
    if (bonusNum == kMaxBonusNum) value += getLifeMaxBonus();
    return calcVirtue(ParamTypes::Life, value, virtueKey);
}

int CharacterInfo::getSpeed(const std::string& virtueKey) const {
    return calcVirtue(ParamTypes::Speed, m_Speed2.getValue(), virtueKey);
}

int CharacterInfo::getLuck(const std::string& virtueKey) const {
    return calcVirtue(ParamTypes::Luck, m_Luck2.getValue(), virtueKey);
}

int CharacterInfo::getBonusNum(const std::string& kind, int bonusNum) const {
    if (bonusNum != kMaxBonusNum) return bonusNum;
    if (kind == "life") return kMaxBonusNum + getLifeMaxBonus();
    if (kind == "attack") return kMaxBonusNum + getAttackMaxBonus();
    if (kind == "defense") return kMaxBonusNum + getDefenseMaxBonus();
    const std::string detail = "no bonus of the kind '" + kind + "'; 108 shown";
    CC_LOG_INVARIANT(detail.c_str());
    return kMaxBonusNum;
}

int CharacterInfo::calcVirtue(ParamTypes type, int value, const std::string& virtueKey) const {
    const float factor = getTypeVirtue(type, virtueKey);
    if (factor == 0.0f) return value;
    return static_cast<int>(std::floor(static_cast<float>(value) * factor));
}

float CharacterInfo::getTypeVirtue(ParamTypes type, const std::string& virtueKey) const {
    const int index = static_cast<int>(type);
    if (virtueKey.empty() || index < 0 || index > static_cast<int>(ParamTypes::Speed)) return 0.0f;
    SpecialVirtueInfos* virtues = GameManager::sharedGameManager()->getSpecialVirtueInfos();
    SpecialBaseVirtueInfo* base = virtues ? virtues->getAvailableSpecialBaseVirtueInfo(virtueKey, m_id) : nullptr;
    if (!base) return 0.0f;
    switch (type) {
        case ParamTypes::Life: return base->getTimesOfLife();
        case ParamTypes::Attack: return base->getTimesOfAtk();
        case ParamTypes::Defense: return base->getTimesOfDef();
        case ParamTypes::Luck: return base->getTimesOfLuck();
        case ParamTypes::Speed: return base->getTimesOfSpd();
    }
    return 0.0f;
}

bool CharacterInfo::hasVirtue(const std::string& virtueKey) const {
    return getTypeVirtue(ParamTypes::Attack, virtueKey) != 0.0f;
}

std::string CharacterInfo::getDisplayedVirtue(const std::string& virtueKey) const {
    const float factor = getTypeVirtue(ParamTypes::Attack, virtueKey);
    if (factor == 0.0f) return std::string();
    return CCString::createWithFormat("×%.1f倍", static_cast<double>(factor))->getString();
}

int CharacterInfo::getSynthesisExperience(int attribute, int level) const {
    const int experience = level * m_synthesis_experience;
    if (attribute != m_attribute) return experience;
    return static_cast<int>(static_cast<float>(experience) * 1.5f);
}

// --- pictures ----------------------------------------------------------------------------------------

std::string CharacterInfo::getFaceIconFileName(const std::string& id, bool small) {
    if (id == "0") return kNoPicture;
    return small ? pictureName("", id, "_icon_n.png") : pictureName("png/character/", id, "_out_face.webp");
}

std::string CharacterInfo::getFaceIconFileName(bool small) const { return getFaceIconFileName(m_id, small); }

std::string CharacterInfo::getDereFaceIconFileName(bool small) const {
    return small ? pictureName("", m_id, "_icon_d.png") : pictureName("png/character/", m_id, "_out_face_d.webp");
}

std::string CharacterInfo::getBodyFileName(const std::string& id) {
    return pictureName("png/character/", id, "_out_body.webp");
}

std::string CharacterInfo::getBodyFileName() const { return getBodyFileName(m_id); }

std::string CharacterInfo::getBustupFileName() const { return pictureName("png/character/", m_id, "_out_bustup.webp"); }

std::string CharacterInfo::getDereBustupFileName() const {
    return pictureName("png/character/", m_id, "_out_bustup_d.webp");
}

std::string CharacterInfo::getSpeciesIconFileName(int species) {
    return CCString::createWithFormat("png/parts/i_trb_%03d.png", species)->getString();
}

std::string CharacterInfo::getSpeciesIconFileName() const { return getSpeciesIconFileName(m_species); }

std::string CharacterInfo::getRarityFileName(const char* format, int rarity) {
    RarityInfos* table = hub()->getRarityInfos();
    RarityInfo* row = table ? table->getRarityInfoByRarity(rarity) : nullptr;
    if (!row || !isSafePathName(row->getrarity_id())) {
        if (row) CCLogError(kTag, "rarity picture key '%s' is refused as a path piece", row->getrarity_id().c_str());
        return std::string();
    }
    std::string name = format;
    const std::size_t at = name.find("%s");
    if (at != std::string::npos) name.replace(at, 2, row->getrarity_id());
    return name;
}

std::string CharacterInfo::getRarityIconFileName(int rarity) {
    return getRarityFileName("png/parts/rarity_80x48_%s.png", rarity);
}

std::string CharacterInfo::getRarityIconFileName() const { return getRarityIconFileName(m_rarity); }

std::string CharacterInfo::getRarityLargeIconFileName(int rarity) {
    return getRarityFileName("png/parts/rarity_156x82_%s.png", rarity);
}

std::string CharacterInfo::getRarityLargeIconFileName() const { return getRarityLargeIconFileName(m_rarity); }

std::string CharacterInfo::getRaritySmallIconFileName(int rarity) {
    return getRarityFileName("png/parts/rarity_58x32_%s.png", rarity);
}

std::string CharacterInfo::getRaritySmallIconFileName() const { return getRaritySmallIconFileName(m_rarity); }

std::string CharacterInfo::getRarityLineFileName() const {
    if (m_rarity == 2) return "png/party/rare_silver.png";
    if (m_rarity >= 3) return "png/party/rare_gold.png";
    return std::string();
}
