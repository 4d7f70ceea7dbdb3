#include "ItemStoreInfo.h"

#include "GameManager.h"
#include "UserInfo.h"

bool ItemStoreInfo::isAvaiable() const {
    UserInfo* user = GameManager::sharedGameManager()->getUserInfo();
    PlayerInfo* player = user ? user->getPlayerInfo() : nullptr;
    return player && player->isStoreAvaiable(m_id);
}
