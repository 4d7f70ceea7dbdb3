/*
 * Holds the counters as plain integers behind virtual getters and setters, next to one dictionary
 * for the counters that vary by gacha. Setters overwrite the value as given, without incrementing
 * or checking it, and no lock guards the fields.
 */
#pragma once
// The request counters the server hands back ("PlayerService.getNextSequnece"), one field per counter
// that can be restored, plus the collaboration summons' counters by gacha id. Transient: never saved.

#include "CCDictionary.h"
#include "ServerObject.h"

// Adding a counter takes a member with a zero default and its getter and setter pair; there is no
// serialized form to extend.
class UserSequence : public ServerObject {
public:
    // Returns null when init fails, which can only happen in a subclass since init here returns
    // true.
    static UserSequence* create();
    bool init() override { return true; }

    virtual int getquest() const { return m_quest; }
    virtual void setquest(int v) { m_quest = v; }
    virtual int getwinBattle() const { return m_winBattle; }
    virtual void setwinBattle(int v) { m_winBattle = v; }
    virtual int getloseBattle() const { return m_loseBattle; }
    virtual void setloseBattle(int v) { m_loseBattle = v; }
    virtual int getcontinueBattle() const { return m_continueBattle; }
    virtual void setcontinueBattle(int v) { m_continueBattle = v; }
    virtual int gethealStamina() const { return m_healStamina; }
    virtual void sethealStamina(int v) { m_healStamina = v; }
    virtual int getextendMaxCharacter() const { return m_extendMaxCharacter; }
    virtual void setextendMaxCharacter(int v) { m_extendMaxCharacter = v; }
    virtual int getextendMaxFriend() const { return m_extendMaxFriend; }
    virtual void setextendMaxFriend(int v) { m_extendMaxFriend = v; }
    virtual int getgemGacha0() const { return m_gemGacha0; }
    virtual void setgemGacha0(int v) { m_gemGacha0 = v; }
    virtual int getgemGacha1() const { return m_gemGacha1; }
    virtual void setgemGacha1(int v) { m_gemGacha1 = v; }
    virtual int getbuyItem() const { return m_buyItem; }
    virtual void setbuyItem(int v) { m_buyItem = v; }
    virtual int getnormalGacha() const { return m_normalGacha; }
    virtual void setnormalGacha(int v) { m_normalGacha = v; }
    virtual int getlevelupMansion() const { return m_levelupMansion; }
    virtual void setlevelupMansion(int v) { m_levelupMansion = v; }
    // This pair is spelled with a capital E, unlike the other counters, so callers have to match
    // it exactly.
    virtual int getExchange() const { return m_exchange; }
    virtual void setExchange(int v) { m_exchange = v; }
    // Gacha id text -> CCInteger counter; retained.
    virtual CCDictionary* getcollaborationGacha() const { return m_collaborationGacha.get(); }
    // Replaces the whole dictionary instead of merging: setting one that holds only gacha "7"
    // drops the counters of every other id. Null clears it.
    virtual void setcollaborationGacha(CCDictionary* counters) { m_collaborationGacha = counters; }

protected:
    UserSequence() = default;
    // Protected, so the object can't live on the stack or be deleted directly by outside code; its
    // lifetime ends through release.
    ~UserSequence() override = default;

private:
    // Zero is the value before any setter runs, so a getter can't tell a counter never set from
    // one set to 0.
    int m_quest = 0;
    int m_winBattle = 0;
    int m_loseBattle = 0;
    int m_continueBattle = 0;
    int m_healStamina = 0;
    int m_extendMaxCharacter = 0;
    int m_extendMaxFriend = 0;
    int m_gemGacha0 = 0;
    int m_gemGacha1 = 0;
    int m_buyItem = 0;
    int m_normalGacha = 0;
    int m_levelupMansion = 0;
    int m_exchange = 0;
    // Null until the setter is called, so readers of the getter must check it before looking up an
    // id.
    CCRefPtr<CCDictionary> m_collaborationGacha;
};
