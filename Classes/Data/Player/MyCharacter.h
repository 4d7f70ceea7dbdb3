#pragma once
// One owned youkai (a card): what the server keeps of it, and what follows from its master row: level
// and bond rules, stats with bonus points and special virtues, the compose preview, pictures, its skill
// extensions (uchouten) and its place in every sort order of the youkai lists.
//
// Everything that needs the master row looks it up through the hub each time (CharacterInfos by
// CharacterId). Without a row the look-ups answer false, 0, "" or null, the level and bond rules see
// the youkai at its maximum (nothing to gain), and its stats read 0.

#include <string>

#include "ByteStream.h"
#include "CCObject.h"
#include "RecordFields.h"
#include "ReplyFields.h"
#include "SortTypes.h"

// Kept in this order. MyCardNo: the card number, unique per player (a decimal number), the key of the
// box; CharacterId: the master row's id; Status: Tags as a number; Experience and BondExperience are
// gathered inside the current level, not in total; BonusNum runs 0 to 108 (shown as 煩惱);
// skill_extension_num: how many skill extensions are open.
#define LV_MY_CHARACTER_FIELDS(FIELD, INHERITED) \
    FIELD(MyCardNo, String)                      \
    FIELD(CharacterId, String)                   \
    FIELD(Status, Int)                           \
    FIELD(IsFavorite, Int)                       \
    FIELD(Level, Int)                            \
    FIELD(Experience, Int)                       \
    FIELD(BondLevel, Int)                        \
    FIELD(BondExperience, Int)                   \
    FIELD(SkillLevel, Int)                       \
    FIELD(BonusNum, Int)                         \
    FIELD(skill_extension_num, Int)

// One owned youkai as every reply that carries owned youkai sends it.
#define LV_MY_CHARACTER_REPLY(KEY, READ, WITHIN)                                                  \
    KEY(MyCardNo, "id") KEY(CharacterId, "mst_character_id") KEY(Status, "status")                \
    KEY(IsFavorite, "favorite") KEY(Level, "level") KEY(Experience, "experience")                 \
    KEY(BondLevel, "bond_level") KEY(BondExperience, "bond_experience") KEY(SkillLevel, "skill_level") \
    KEY(BonusNum, "bonus_num") KEY(skill_extension_num, "skill_extension_num")
// Another player's leader youkai, flattened into that player's object under dotted names; its status
// and favourite mark are not sent.
#define LV_MY_CHARACTER_LEADER_REPLY(KEY, READ, WITHIN)                                           \
    KEY(MyCardNo, "character_data.id") KEY(CharacterId, "character_data.mst_character_id")        \
    KEY(Level, "character_data.level") KEY(Experience, "character_data.experience")               \
    KEY(BondLevel, "character_data.bond_level") KEY(BondExperience, "character_data.bond_experience") \
    KEY(SkillLevel, "character_data.skill_level") KEY(BonusNum, "character_data.bonus_num")       \
    KEY(skill_extension_num, "character_data.skill_extension_num")

class BondInfo;
class CharacterInfo;
class SkillExtensionInfo;
class SkillExtensionTypeInfo;

class MyCharacter : public CCObject {
public:
    // Status: only Owned counts as in the player's box.
    enum class Tags : int { Owned = 0, Material = 1, Sold = 2 };

    CREATE_FUNC(MyCharacter)
    virtual bool init() { return true; }
    LV_RECORD_FIELDS(LV_MY_CHARACTER_FIELDS)
    LV_RECORD_STREAM(LV_MY_CHARACTER_FIELDS)
    LV_RECORD_REPLY(MyCharacter, replyFields, LV_MY_CHARACTER_REPLY)
    LV_RECORD_REPLY(MyCharacter, leaderReplyFields, LV_MY_CHARACTER_LEADER_REPLY)

    // --- master look-ups ----------------------------------------------------------------------------
    CharacterInfo* getCharacterInfo() const;
    bool isMaxLevel() const { return isMaxLevel(m_Level); }
    bool isMaxLevel(int level) const;
    // Adds a level unless at the maximum; answers whether it was at the maximum.
    bool addLevel();
    bool isMaxBondLevel() const;
    bool addBondLevel();
    bool isMaxSkill() const;
    bool isEvolution() const;
    bool isHighEvolution() const;
    std::string getEvolutionID() const;
    std::string getHighEvolutionID() const;
    // Rarity above 2.
    bool rarityCheck() const;
    // Away on an errand (by the hub's errand slots).
    bool isErrand() const;
    bool isBonusMax() const;
    // The player's bond for this youkai's group has reached the group's final bond level.
    bool isKizunaAllOpened() const;

    // --- pictures (the "dere" faces from bond level 2 on) --------------------------------------------
    std::string getFaceIconFileName(bool small) const;
    std::string getBustupFileName() const;
    std::string getBodyFileName() const;

    // --- stats (virtueId: a special-virtue id, empty for none) ----------------------------------------
    int getLife(const std::string& virtueId) const;
    int getAttack(const std::string& virtueId) const;
    int getDefense(const std::string& virtueId) const;
    int getSpeed(const std::string& virtueId) const;
    int getLuck(const std::string& virtueId) const;
    // The bonus one stat ("life", "attack", "defense") receives: BonusNum, at 108 plus the rarity's extra.
    int getBonusTotalNum(const std::string& kind) const;

    // --- texts ---------------------------------------------------------------------------------------
    // "Lv.N", or "Lv.最大" at the final level when useMaxWord.
    std::string getLevelText(bool useMaxWord) const { return getLevelText(m_Level, useMaxWord); }
    std::string getLevelText(int level, bool useMaxWord) const;
    // "+N", or "+最大" for 108 when useMaxWord.
    static std::string getBonusTotalText(int value, bool useMaxWord);
    std::string getBonusTotalText(bool useMaxWord) const { return getBonusTotalText(m_BonusNum, useMaxWord); }

    // --- experience and bond -------------------------------------------------------------------------
    // What carries the youkai's rarity from the level to the next; 0 at the final level.
    int getNeedExperience(int level) const;
    // The total experience from level 1 to the level.
    int getBaseExperience(int level) const;
    // Adds experience and raises levels while it covers their need; the surplus stays at the final level.
    void addExperience(int amount);
    // What passes a bond level (0 at the final one and for levels the group does not have).
    int getNeedBondExperience(int bondLevel) const;
    // Adds bond experience; one call can pass several bond levels and keeps the remainder.
    void addBondExperience(int amount);
    // The compose preview for addExp more experience: the level reached, with the stats at that level
    // (no bonus points, no virtue), the experience now, what the reached level needs and what of the
    // pool is left in it.
    int getLevelupData(int addExp, int& attack, int& defense, int& life, int& currentExp, int& needExp,
                       int& restExp) const;
    // Sets the status and recounts the youkai's bond group in the hub's box.
    void changeStatus(Tags status);

    // --- uchouten (the skill's extensions; i below getUchoutenMax(), else logged) ---------------------
    int getUchoutenMax() const;
    int getUchoutenNum() const { return m_skill_extension_num; }
    std::string getUchoutenIcon(int i) const;
    int getUchoutenImageId(int i) const;
    std::string getUchoutenName(int i) const;
    std::string getUchoutenUnit(int i) const;
    std::string getUchoutenDescription(int i) const;
    int getUchoutenValue(int i) const;
    std::string getUchoutenValueStr(int i, bool withUnit) const;
    // The badge of how many are open: empty for none, the "max" badge when all are.
    std::string getUchoutenNumberIconName() const;

    // --- sorting -------------------------------------------------------------------------------------
    // 0 when lhs goes before rhs under the key, 1 after, 2 on a tie; descending puts the larger value
    // first. A key the youkai lists do not have answers 1.
    static int compare(const MyCharacter* lhs, const MyCharacter* rhs, SortTypes type, bool descending);
    // With each key's own direction.
    static int compare(const MyCharacter* lhs, const MyCharacter* rhs, SortTypes type);
    static bool isDescendingByDefault(SortTypes type);

protected:
    MyCharacter() = default;
    ~MyCharacter() override = default;

private:
    BondInfo* getBondInfo() const;
    SkillExtensionInfo* getUchoutenInfo(int i, const char* caller) const;
    SkillExtensionTypeInfo* getUchoutenTypeInfo(int i, const char* caller) const;
};
