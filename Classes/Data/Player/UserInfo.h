#pragma once
// The account record: player id, password, session, device, transfer password, the two account flags
// and the player's live profile.
//
// The passwords and the session exist only in memory here: the account id and password are kept across
// runs solely by the local account store (DatabaseManager), and the save-file form carries the profile
// alone, never an account field.

#include "AppPlatform.h"
#include "ByteStream.h"
#include "PlayerInfo.h"
#include "ServerObject.h"

#include <string>

class UserInfo : public ServerObject {
public:
    CREATE_FUNC(UserInfo)
    bool init() override { return true; }

    // Builds the account record at start-up and hands it to the hub at once: player id and password
    // from the local account store, then (withSession and a known player) a fresh session from a
    // synchronous login ("" when it fails), then the device. Autoreleased; the hub retains it.
    static UserInfo* load(bool withSession);

    // A request worker renewing the session reads these three of the hub's record and writes its
    // session, so they are read and written under the session mutex (AmfLoader::sessionMutex).
    virtual std::string getPlayerId() const;
    virtual void setPlayerId(const std::string& v);
    virtual std::string getPassword() const;
    virtual void setPassword(const std::string& v);
    virtual std::string getSession() const;
    virtual void setSession(const std::string& v);
    // 0 until set from AppPlatform::getOsType.
    virtual int getOs() const { return m_os; }
    virtual void setOs(int v) { m_os = v; }
    void setOs(AppPlatform::OsTypes v) { m_os = static_cast<int>(v); }
    virtual std::string getModel() const { return m_model; }
    virtual void setModel(const std::string& v) { m_model = v; }
    virtual int getrecovery_flag() const { return m_recoveryFlag; }
    virtual void setrecovery_flag(int v) { m_recoveryFlag = v; }
    virtual std::string getTransitionPassword() const { return m_transitionPassword; }
    virtual void setTransitionPassword(const std::string& v) { m_transitionPassword = v; }
    virtual double getTransitionExpire() const { return m_transitionExpire; }
    virtual void setTransitionExpire(double v) { m_transitionExpire = v; }
    virtual std::string getNewPassword() const { return m_newPassword; }
    virtual void setNewPassword(const std::string& v) { m_newPassword = v; }
    virtual bool getVoiceDownloadFlag() const { return m_voiceDownloadFlag; }
    virtual void setVoiceDownloadFlag(bool v) { m_voiceDownloadFlag = v; }
    virtual bool getPushDeliverFlag() const { return m_pushDeliverFlag; }
    virtual void setPushDeliverFlag(bool v) { m_pushDeliverFlag = v; }
    // The live profile; retained.
    virtual PlayerInfo* getPlayerInfo() const { return m_playerInfo; }
    virtual void setPlayerInfo(PlayerInfo* v) { m_playerInfo = v; }
    // The profile of the account the hub holds; null without an account or a profile.
    static PlayerInfo* getHubPlayerInfo();

    // The kept form: a null flag (1 no profile) and the profile's own form.
    virtual void serialize(ByteStream& stream) const;
    // Reads the profile into a new PlayerInfo (or drops the one held when the form has none).
    virtual bool deserialize(ByteStream& stream);
    using ServerObject::deserialize;

protected:
    UserInfo() = default;
    ~UserInfo() override = default;

private:
    std::string m_playerId, m_password, m_session;
    int m_os = 0;
    std::string m_model;
    int m_recoveryFlag = 0;
    std::string m_transitionPassword;
    double m_transitionExpire = 0.0;
    std::string m_newPassword;
    bool m_voiceDownloadFlag = false;
    bool m_pushDeliverFlag = false;
    CCRefPtr<PlayerInfo> m_playerInfo;
};
