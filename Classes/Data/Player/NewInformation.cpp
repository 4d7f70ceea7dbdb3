/*
 * Works out how long the cat's store still takes to fill, from its level row, the next pick-up
 * time and GameManager's clock.
 */
#include "NewInformation.h"

#include "GameManager.h"
#include "PlayerInfo.h"
#include "UserInfo.h"
#include "MansionInfos.h"
#include "PlayerInfo.h"
#include "UserInfo.h"

int NewInformation::getMaxMaterialTime() const {
    GameManager* hub = GameManager::sharedGameManager();
    const double now = hub->getCurrentTime();
    MansionInfos* mansions = hub->getMansionInfos();
    PlayerInfo* player = UserInfo::getHubPlayerInfo();
    MansionInfo* store = mansions ? mansions->getMansionInfoById(kMansionBakeneko) : nullptr;
    if (now == 0 || !player || !store) return 0;
    MansionLevelInfo* level = store->getMainsionLevelInfoByLevel(player->getbakeneko_level());
    if (!level) return 0;
    // With param1 = 600, param2 = 5 and the pick-up 100 seconds ahead, this is 600 × 4 + 100 =
    // 2500. The cast makes the product a double, so it cannot overflow an int.
    const double rest =
        static_cast<double>(level->getparam1()) * (level->getparam2() - 1) + m_next_pickup_time - now;
    return rest > 0 ? static_cast<int>(rest) : 0;
}
