#include "UserInfo.h"

#include "AmfLoader.h"
#include "DatabaseManager.h"
#include "GameManager.h"
#include "SOutil.h"

UserInfo* UserInfo::load(bool withSession) {
    UserInfo* user = UserInfo::create();
    if (!user) return nullptr;
    DatabaseManager::loadUserData(&user);
    GameManager::sharedGameManager()->setUserInfo(user);
    if (withSession && !user->getPlayerId().empty()) {
        const std::string session = AmfLoader::requestSession(user->getPlayerId(), user->getPassword());
        std::lock_guard<std::recursive_mutex> lock(AmfLoader::sessionMutex());
        user->setSession(session);
    }
    user->setOs(AppPlatform::getOsType());
    user->setModel(AppPlatform::getModelInfo());
    return user;
}

void UserInfo::serialize(ByteStream& stream) const {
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
        stream.fail();
        return false;
    }
    setPlayerInfo(profile);
    return true;
}
