/*
 * Builds the account record, guards its credentials with the session mutex and stores the profile.
 * The accessors for id, password and session go through two small locking helpers, and load fills
 * the record in a fixed order: stored account, hub, session, device.
 */
#include "UserInfo.h"

#include "AmfLoader.h"
#include "DatabaseManager.h"
#include "GameManager.h"
#include "SOutil.h"

namespace {

std::string readLocked(const std::string& field) {
    std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
    // The return value is copied before the lock is released, so callers get their own string.
    return field;
}

void writeLocked(std::string& field, const std::string& value) {
    std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
    field = value;
}

}  // namespace

PlayerInfo* UserInfo::getHubPlayerInfo() {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}

UserInfo* UserInfo::load(bool withSession) {
    UserInfo* user = UserInfo::create();
    if (!user) return nullptr;
    DatabaseManager::loadUserData(&user);
    GameManager::sharedGameManager()->setUserInfo(user);
    // The login needs the id and password that loadUserData filled in, so it must come after that
    // call.
    if (withSession && !user->getPlayerId().empty())
        user->setSession(AmfLoader::requestSession(user->getPlayerId(), user->getPassword()));
    user->setOs(AppPlatform::getOsType());
    user->setModel(AppPlatform::getModelInfo());
    return user;
}

std::string UserInfo::getPlayerId() const { return readLocked(m_playerId); }
void UserInfo::setPlayerId(const std::string& v) { writeLocked(m_playerId, v); }
std::string UserInfo::getPassword() const { return readLocked(m_password); }
void UserInfo::setPassword(const std::string& v) { writeLocked(m_password, v); }
std::string UserInfo::getSession() const { return readLocked(m_session); }
void UserInfo::setSession(const std::string& v) { writeLocked(m_session, v); }

void UserInfo::serialize(ByteStream& stream) const {
    // The flag says absent, not present: true is written without a profile and nothing follows it.
    SOutil::serialize2SsTemple<bool>(stream, m_playerInfo == nullptr);
    if (m_playerInfo) m_playerInfo->serialize(stream);
}

bool UserInfo::deserialize(ByteStream& stream) {
    bool absent = true;
    if (!SOutil::deserialize4SsTemple<bool>(stream, &absent)) return false;
    if (absent) {
        setPlayerInfo(nullptr);
        return true;
    }
    PlayerInfo* profile = PlayerInfo::create();
    if (!profile || !profile->deserialize(stream)) {
        // Marks the stream as failed too, so later reads from it see the error; the profile held
        // before stays in place.
        stream.fail();
        return false;
    }
    setPlayerInfo(profile);
    return true;
}
