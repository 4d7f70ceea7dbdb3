#pragma once
// What the game server answers for a login through the publisher's account: the linked game player,
// the publisher account id, the game password issued for that player and the two tutorial statuses.
// The password lives in memory only; it is kept across runs, if at all, only by the local account store.

#include <string>

#include "ServerObject.h"

class TallowinInfo : public ServerObject {
public:
    CREATE_FUNC(TallowinInfo)
    bool init() override { return true; }

    virtual std::string getPlayerId() const { return m_playerId; }
    virtual void setPlayerId(const std::string& v) { m_playerId = v; }
    virtual std::string getTallowinId() const { return m_tallowinId; }
    virtual void setTallowinId(const std::string& v) { m_tallowinId = v; }
    virtual std::string getPassword() const { return m_password; }
    virtual void setPassword(const std::string& v) { m_password = v; }
    virtual int getTutorialstatus() const { return m_tutorialStatus; }
    virtual void setTutorialstatus(int v) { m_tutorialStatus = v; }
    virtual int getExtra_Tutorialstatus() const { return m_extraTutorialStatus; }
    virtual void setExtra_Tutorialstatus(int v) { m_extraTutorialStatus = v; }

protected:
    TallowinInfo() = default;
    ~TallowinInfo() override = default;

private:
    std::string m_playerId;
    std::string m_tallowinId;
    std::string m_password;
    int m_tutorialStatus = 0;
    int m_extraTutorialStatus = 0;
};
