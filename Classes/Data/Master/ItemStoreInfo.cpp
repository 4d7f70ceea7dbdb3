#include "ItemStoreInfo.h"

#include "GameManager.h"
#include "UserInfo.h"

bool ItemStoreInfo::isAvaiable() const {
    PlayerInfo* player = UserInfo::getHubPlayerInfo();
    return player && player->isStoreAvaiable(m_id);
}
