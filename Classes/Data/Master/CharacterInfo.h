#pragma once
// One youkai of the youkai master table: names, attribute, species, rarity, cost, stats at the first and
// the last level, skills, evolution, voices, sale and compose values; and what follows from them: its
// stats at a level, bond level, bonus count and special virtue, the experience it gives as compose
// material, the names of its pictures.
//
// The eight stat ints come from the JSON but are never read for arithmetic: right after a load from JSON
// they are copied into DispersedNumeric twins (copyData), which the cache keeps in their place and every
// stat computation reads. After a load from the cache the plain ints stay 0. Their getters carry a
// trailing underscore so that no caller mistakes them for the stats.

#include <string>

#include "DispersedNumeric.h"
#include "ParameterBase.h"

class CharacterBonusMaxInfo;
class LeaderSkillInfo;
class SkillInfo;
class SkillTypeInfo;

// INHERITED marks the eight stat ints: declared below with their underscored getters, placed here in the
// table's order.
#define LV_CHARACTER_INFO_FIELDS(FIELD, INHERITED) \
    FIELD(attribute, Int)                          \
    FIELD(character_voice, String)                 \
    FIELD(cost, Int)                               \
    FIELD(description, String)                     \
    FIELD(evolution_id, String)                    \
    INHERITED(final_attack)                        \
    FIELD(final_bond_level, Int)                   \
    INHERITED(final_defense)                       \
    FIELD(final_level, Int)                        \
    INHERITED(final_life)                          \
    FIELD(id, String)                              \
    INHERITED(initial_attack)                      \
    INHERITED(initial_defense)                     \
    INHERITED(initial_life)                        \
    FIELD(kana_name, String)                       \
    INHERITED(luck)                                \
    FIELD(mst_bond_id, String)                     \
    FIELD(mst_leader_skill_id, Int)                \
    FIELD(mst_skill_id, Int)                       \
    FIELD(name, String)                            \
    FIELD(possession_flag, Int)                    \
    FIELD(possession_id, String)                   \
    FIELD(rarity, Int)                             \
    FIELD(sale_amount, Int)                        \
    FIELD(species, Int)                            \
    INHERITED(speed)                               \
    FIELD(synthesis_bonus_num, Int)                \
    FIELD(synthesis_experience, Int)               \
    FIELD(voice001, String)                        \
    FIELD(voice002, String)                        \
    FIELD(voice003, String)                        \
    FIELD(voice004, String)                        \
    FIELD(voice005, String)                        \
    FIELD(voice_id, String)                        \
    FIELD(category_sort_num, Int)                  \
    FIELD(mst_high_evolution_id, String)           \
    FIELD(skill_level_up_flag, Int)

// (twin, plain stat int) in the twins' order, which is also the head of the cached row.
#define LV_CHARACTER_INFO_STATS(X)      \
    X(FinalAttack2, final_attack)       \
    X(FinalDefense2, final_defense)     \
    X(FinalLife2, final_life)           \
    X(InitialAttack2, initial_attack)   \
    X(InitialDefense2, initial_defense) \
    X(InitialLife2, initial_life)       \
    X(Luck2, luck)                      \
    X(Speed2, speed)

class CharacterInfo : public ParameterBase {
    LV_PARAMETER_CLASS(CharacterInfo, "id", LV_CHARACTER_INFO_FIELDS)

#define LV_CHARACTER_INFO_PLAIN_STAT(Twin, name)                 \
public:                                                          \
    using lvkind_##name = ::lvparam::Int;                        \
    virtual int get##name##_() const { return m_##name; }        \
    virtual void set##name(int value) { m_##name = value; }      \
                                                                 \
protected:                                                       \
    int m_##name = 0;
    LV_CHARACTER_INFO_STATS(LV_CHARACTER_INFO_PLAIN_STAT)
#undef LV_CHARACTER_INFO_PLAIN_STAT

#define LV_CHARACTER_INFO_TWIN(Twin, name)                                         \
public:                                                                            \
    virtual const DispersedNumeric& get##Twin() const { return m_##Twin; }        \
    virtual void set##Twin(const DispersedNumeric& value) { m_##Twin = value; }   \
                                                                                   \
protected:                                                                         \
    DispersedNumeric m_##Twin;
    LV_CHARACTER_INFO_STATS(LV_CHARACTER_INFO_TWIN)
#undef LV_CHARACTER_INFO_TWIN

public:
    enum class ParamTypes : int { Life = 0, Attack = 1, Defense = 2, Luck = 3, Speed = 4 };
    // The bonus count at which the bonus is full and the rarity's extras are added.
    static constexpr int kMaxBonusNum = 108;

    // Copies the eight plain stat ints into their twins; run after every load from JSON.
    void copyData();

    // The twins first, then the fields in table order without the plain stat ints.
    void serialize(ByteStream& stream) const override;
    bool deserialize(ByteStream& stream) override;

    // --- master look-ups (through the hub's tables; null, 0, "無", "不明" or "" on a miss) ---------------
    CharacterBonusMaxInfo* getCharacterBonusMaxInfo() const;
    int getAttackMaxBonus() const;
    int getDefenseMaxBonus() const;
    int getLifeMaxBonus() const;
    SkillInfo* getSkillInfo() const;
    LeaderSkillInfo* getLeaderSkillInfo() const;
    SkillTypeInfo* getSkillTypeInfo() const;
    bool hasSkill() const;
    bool hasLeaderSkill() const;
    std::string getSkillName() const;
    std::string getLeaderSkillName() const;
    std::string getSkillDescription() const;
    std::string getLeaderSkillDescription() const;
    // The skill's final level; 0 without a skill.
    int getSkillMax() const;
    std::string getSpeciesStr() const;

    // --- stats (virtueKey: a special-virtue key, empty for none) ------------------------------------
    int getLife(int level, int bondLevel, int bonusNum, const std::string& virtueKey) const;
    int getAttack(int level, int bonusNum, const std::string& virtueKey) const;
    int getDefense(int level, int bonusNum, const std::string& virtueKey) const;
    int getSpeed(const std::string& virtueKey) const;
    int getLuck(const std::string& virtueKey) const;
    // The bonus points to show for "life", "attack" or "defense": the count, or at full bonus 108 plus
    // the rarity's extra for that stat. Another kind is a programming error: logged, 108.
    int getBonusNum(const std::string& kind, int bonusNum) const;
    // The value with the virtue's multiplier for the stat applied (floor), unchanged without one.
    int calcVirtue(ParamTypes type, int value, const std::string& virtueKey) const;
    // The virtue's multiplier for the stat (1.5 for +50 %), 0 for none.
    float getTypeVirtue(ParamTypes type, const std::string& virtueKey) const;
    bool hasVirtue(const std::string& virtueKey) const;
    // "×1.5倍" of the attack multiplier; empty without one.
    std::string getDisplayedVirtue(const std::string& virtueKey) const;
    // The compose experience this youkai gives at a level to a youkai of the attribute (half again for
    // the same attribute).
    int getSynthesisExperience(int attribute, int level) const;

    // --- pictures (empty when a name from the data could leave its folder; logged) ----------------------
    static std::string getFaceIconFileName(const std::string& id, bool small);
    std::string getFaceIconFileName(bool small) const;
    std::string getDereFaceIconFileName(bool small) const;
    static std::string getBodyFileName(const std::string& id);
    std::string getBodyFileName() const;
    std::string getBustupFileName() const;
    std::string getDereBustupFileName() const;
    static std::string getSpeciesIconFileName(int species);
    std::string getSpeciesIconFileName() const;
    // The format's "%s" filled with the rarity's picture key; empty for a rarity mst_rarity lacks.
    static std::string getRarityFileName(const char* format, int rarity);
    static std::string getRarityIconFileName(int rarity);
    std::string getRarityIconFileName() const;
    static std::string getRarityLargeIconFileName(int rarity);
    std::string getRarityLargeIconFileName() const;
    static std::string getRaritySmallIconFileName(int rarity);
    std::string getRaritySmallIconFileName() const;
    // The party screen's rarity line: silver at rarity 2, gold from 3; empty below.
    std::string getRarityLineFileName() const;
};
