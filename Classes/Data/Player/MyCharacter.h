#pragma once
// One owned youkai (a card). Only the kept fields and the errand test exist so far; the master look-ups,
// stats, level rules and sort compares join it with the rest of the owned-youkai records.

#include <string>

#include "ByteStream.h"
#include "CCObject.h"

class MyCharacter : public CCObject {
public:
    CREATE_FUNC(MyCharacter)
    virtual bool init() { return true; }

    // The card number, unique per player; the key of the box.
    virtual std::string getMyCardNo() const { return m_myCardNo; }
    virtual void setMyCardNo(const std::string& v) { m_myCardNo = v; }
    // The id of the youkai's master row.
    virtual std::string getCharacterId() const { return m_characterId; }
    virtual void setCharacterId(const std::string& v) { m_characterId = v; }
    // 0 in the box, 1 used up as a material, 2 sold: only 0 counts as owned.
    virtual int getStatus() const { return m_status; }
    virtual void setStatus(int v) { m_status = v; }
    virtual int getIsFavorite() const { return m_isFavorite; }
    virtual void setIsFavorite(int v) { m_isFavorite = v; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int v) { m_level = v; }
    virtual int getExperience() const { return m_experience; }
    virtual void setExperience(int v) { m_experience = v; }
    virtual int getBondLevel() const { return m_bondLevel; }
    virtual void setBondLevel(int v) { m_bondLevel = v; }
    virtual int getBondExperience() const { return m_bondExperience; }
    virtual void setBondExperience(int v) { m_bondExperience = v; }
    virtual int getSkillLevel() const { return m_skillLevel; }
    virtual void setSkillLevel(int v) { m_skillLevel = v; }
    virtual int getBonusNum() const { return m_bonusNum; }
    virtual void setBonusNum(int v) { m_bonusNum = v; }
    virtual int getskill_extension_num() const { return m_skillExtensionNum; }
    virtual void setskill_extension_num(int v) { m_skillExtensionNum = v; }

    // Away on an errand (by the hub's errand slots).
    bool isErrand() const;

    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);

protected:
    MyCharacter() = default;
    ~MyCharacter() override = default;

private:
    std::string m_myCardNo;
    std::string m_characterId;
    int m_status = 0;
    int m_isFavorite = 0;
    int m_level = 0;
    int m_experience = 0;
    int m_bondLevel = 0;
    int m_bondExperience = 0;
    int m_skillLevel = 0;
    int m_bonusNum = 0;
    int m_skillExtensionNum = 0;
};
