#pragma once
// One member slot of a party: the card in it ("0" for an empty slot), whether it holds the battle
// helper, and the member's stats with the party's leader-skill effects, which the party screens have
// MyParty::setMemberParamWithLSEffect fill (they are never kept).

#include <string>

#include "ByteStream.h"
#include "CCObject.h"

class MyCharacter;

class MyPartyDetail : public CCObject {
public:
    CREATE_FUNC(MyPartyDetail)

    virtual std::string getId() const { return m_id; }
    virtual void setId(const std::string& v) { m_id = v; }
    // "0" marks an empty slot.
    virtual std::string getMyCardNo() const { return m_myCardNo; }
    virtual void setMyCardNo(const std::string& v) { m_myCardNo = v; }
    virtual bool getIsHelper() const { return m_isHelper; }
    virtual void setIsHelper(bool v) { m_isHelper = v; }
    virtual int getLifeWithLS() const { return m_lifeWithLS; }
    virtual void setLifeWithLS(int v) { m_lifeWithLS = v; }
    virtual int getAtkWithLS() const { return m_atkWithLS; }
    virtual void setAtkWithLS(int v) { m_atkWithLS = v; }
    virtual int getDefWithLS() const { return m_defWithLS; }
    virtual void setDefWithLS(int v) { m_defWithLS = v; }
    virtual int getLuckWithLS() const { return m_luckWithLS; }
    virtual void setLuckWithLS(int v) { m_luckWithLS = v; }
    virtual int getSpdWithLS() const { return m_spdWithLS; }
    virtual void setSpdWithLS(int v) { m_spdWithLS = v; }
    virtual bool init() { return true; }

    // Not the empty slot "0" (an empty card number counts as existing).
    bool isExists() const { return m_myCardNo != "0"; }
    // The helper slot: the hub's battle helper's leader; otherwise the card in the player's box; null
    // when absent.
    MyCharacter* getMyCharacter() const;

    // Id, card number, helper flag; the stats with leader-skill effects are not kept.
    virtual void serialize(ByteStream& stream) const;
    virtual bool deserialize(ByteStream& stream);

protected:
    MyPartyDetail() = default;
    ~MyPartyDetail() override = default;

private:
    std::string m_id;
    std::string m_myCardNo;
    bool m_isHelper = false;
    int m_lifeWithLS = 0;
    int m_atkWithLS = 0;
    int m_defWithLS = 0;
    int m_luckWithLS = 0;
    int m_spdWithLS = 0;
};
