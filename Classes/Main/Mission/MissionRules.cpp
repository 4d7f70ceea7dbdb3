/*
 * Turns the player's holdings and the mission status reply into what the mission screens show and
 * allow. A caller takes a snapshot with currentHoldings and hands it to overLimit, which reads
 * nothing else, so the limit check works on any Holdings value. currentMissions joins the master
 * rows to the status entries by mission id, filters them and moves the cleared ones to the front.
 * Nothing is remembered between calls; the functions that read the hub do so afresh each time.
 */
#include "MissionRules.h"

#include <algorithm>
#include <cstdio>

#include "ConfigInfos.h"
#include "GameManager.h"
#include "ItemInfo.h"
#include "ItemInfos.h"
#include "MissionInfos.h"
#include "MissionStatusAll.h"
#include "MyCharacterDictionary.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "PlayerInfo.h"
#include "RowSearch.h"
#include "UserInfo.h"

namespace mission {

namespace {

// Each kind is also an index into Holdings::materials and materialCaps, so a kind added here must
// stay below kMaterialKinds (17).
constexpr int kSingleMaterialKinds[] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16};

// Clamped at 0 so that free room never shows as a negative excess: 95 held plus 10 against a cap
// of 100 gives 5, while 50 held gives 0.
int excess(int held, int amount, int cap) { return std::max(0, held + amount - cap); }

// A material kind of the reward id, or 0 for an id that names none.
int singleMaterialKind(const std::string& objId) {
    // The text has to match exactly: "3" gives 3, while "03" and "7" give 0, which overLimit
    // treats as having no limit.
    for (int kind : kSingleMaterialKinds)
        if (objId == std::to_string(kind)) return kind;
    return 0;
}

}  // namespace

Holdings currentHoldings(const std::string& itemId) {
    // Hub objects that are null are skipped and their fields keep the defaults. Without the player
    // info the money, box and material caps stay 0, so overLimit counts a positive amount as
    // excess.
    Holdings held;
    GameManager* gm = GameManager::sharedGameManager();
    if (ConfigInfos* configs = gm->getConfigs()) held.gemCap = configs->getConfigInt(ConfigInfos::CAP_GEM);
    UserInfo* user = gm->getUserInfo();
    if (PlayerInfo* player = user ? user->getPlayerInfo() : nullptr) {
        held.totalGem = player->getTotalGem();
        held.money = player->getMoney();
        held.maxMoney = player->getmax_money();
        held.boxSize = player->getMaxCharacter();
        for (int kind : kSingleMaterialKinds) {
            held.materials[kind] = player->getMaterialNum(static_cast<AttributeTypes>(kind));
            held.materialCaps[kind] = player->getMaxMaterialNum(static_cast<AttributeTypes>(kind));
        }
    }
    if (MyCharacterDictionary* box = gm->getMyCharacters()) held.youkai = box->getTotalCardCount();
    MyItemArray* items = gm->getMyItemArray();
    // The held count and the table maximum come from separate lookups, so one can be set without
    // the other; overLimit needs both before it compares.
    if (MyItem* item = items ? items->getMyItemById(itemId) : nullptr) held.itemCount = item->getitem_num();
    ItemInfos* itemTable = gm->getItemInfos();
    if (ItemInfo* row = itemTable ? itemTable->getItemInfoById(itemId) : nullptr) held.itemMax = row->getitem_max();
    return held;
}

bool isAllMaterials(int objType, const std::string& objId) {
    return objType == kRewardMaterial && (objId == "0" || objId == "10");
}

std::vector<int> allMaterialKinds(const std::string& objId) {
    if (objId == "0") return {1, 2, 3, 4, 5};
    if (objId == "10") return {11, 12, 13, 14, 15};
    return {};
}

std::vector<int> overLimit(const Holdings& held, int objType, const std::string& objId, int objNum) {
    // Keeps the rule that an empty list means the reward fits: a single reward never returns a
    // lone 0.
    auto single = [](int over) { return over > 0 ? std::vector<int>{over} : std::vector<int>{}; };
    switch (objType) {
        case kRewardGem: return single(excess(held.totalGem, objNum, held.gemCap));
        case kRewardMoney: return single(excess(held.money, objNum, held.maxMoney));
        case kRewardYoukai: return single(excess(held.youkai, objNum, held.boxSize));
        case kRewardItem:
            if (!held.itemCount || !held.itemMax) return {};
            return single(excess(*held.itemCount, objNum, *held.itemMax));
        case kRewardMaterial: {
            // Tested before the single lookup, because "0" and "10" are not single kinds and would
            // otherwise come out as having no limit.
            if (isAllMaterials(objType, objId)) {
                // With 10 of each, caps of 100 and stocks of 95, 50, 50, 50 and 100, the list
                // becomes 5, 0, 0, 0, 10. The zeros stay so that a position still tells its
                // material; the list is dropped only when all five fit.
                std::vector<int> values;
                bool over = false;
                for (int kind : allMaterialKinds(objId)) {
                    values.push_back(excess(held.materials[kind], objNum, held.materialCaps[kind]));
                    over = over || values.back() > 0;
                }
                return over ? values : std::vector<int>{};
            }
            const int kind = singleMaterialKind(objId);
            if (kind == 0) return {};
            return single(excess(held.materials[kind], objNum, held.materialCaps[kind]));
        }
        default: return {};
    }
}

GoTo goToFor(int conditionType) {
    using Kind = GoTo::Kind;
    // Conditions can share a screen, as 7 and 8 both give 120. One without a case gets the default
    // GoTo, so tapping its mission leads nowhere until a case is added here.
    switch (conditionType) {
        case 1: case 9: case 14: case 15: return {Kind::Screen, 102};
        case 2: case 3: case 4: case 10: case 11: case 12: case 16: return {Kind::Screen, 201};
        case 5: case 13: return {Kind::Screen, 301};
        case 6: return {Kind::Screen, 401};
        case 7: case 8: return {Kind::Screen, 120};
        case 17: return {Kind::Screen, 207};
        case 18: return {Kind::Screen, 106};
        case kConditionReview: return {Kind::Review, 0};
        case 41: return {Kind::Screen, 502};
        case 42: return {Kind::SocialPage, 103};
        case 43: return {Kind::Screen, 405};
        default: return {};
    }
}

CCDictionary* groupStatuses(MissionStatusAll* status, MissionTypes group) {
    if (!status) return nullptr;
    switch (group) {
        case MissionTypes::Main: return status->getMainMissions();
        case MissionTypes::Daily: return status->getDailyMissions();
        case MissionTypes::Weekly: return status->getWeeklyMissions();
        case MissionTypes::Bonus: return status->getBonusMissions();
    }
    // Reached only by a value outside the four groups, such as a number cast to MissionTypes.
    return nullptr;
}

std::vector<MissionInfo*> currentMissions(MissionInfos* missions, MissionStatusAll* status, MissionTypes group,
                                          bool hideReview) {
    // The result holds plain pointers to the master rows and does not keep them alive.
    std::vector<MissionInfo*> shown;
    CCDictionary* statuses = groupStatuses(status, group);
    if (!missions || !statuses) return shown;
    // The master table is keyed by the group's number as text, so group 2 is looked up as "2".
    auto* rows = lvdata::rowForKey<MissionDict>(missions->getmst_mission(), std::to_string(static_cast<int>(group)));
    if (!rows) return shown;
    lvdata::forEach<MissionInfo>(rows->getmst_mission(), [&](MissionInfo* row) {
        // A mission without a status entry passes this test and counts as not cleared below, so
        // availability alone decides whether it can be shown.
        MissionStatus* own = lvdata::rowForKey<MissionStatus>(statuses, row->getid());
        if (own && own->isRewardCollected()) return;
        if (!status->isMissionAvailable(row)) return;
        if (hideReview && row->getcondition_type() == kConditionReview) return;
        shown.push_back(row);
    });
    auto cleared = [&](MissionInfo* row) {
        MissionStatus* own = lvdata::rowForKey<MissionStatus>(statuses, row->getid());
        return own && own->isCleared();
    };
    // The stable form is what keeps master order on both sides: open A, cleared B, open C, cleared
    // D becomes B, D, A, C.
    std::stable_partition(shown.begin(), shown.end(), cleared);
    return shown;
}

bool reviewHidden() {
    GameManager* gm = GameManager::sharedGameManager();
    ConfigInfos* configs = gm->getConfigs();
    // Without config data only the server's age decides.
    return gm->getAppType() == GameManager::AppTypes::ServerOlder || (configs && !configs->isSerialCodeDisplayed());
}

int shownAmount(const MissionInfo& mission) {
    // Affects the displayed number only; overLimit works with the amount its caller passes.
    return mission.getid() == kFixedAmountMission ? kFixedAmount : mission.getobj_num();
}

std::string rewardText(const std::string& name, int objType, int amount) {
    return name + " " + std::to_string(amount) + (objType == kRewardYoukai ? "隻" : "個");
}

std::string progressText(int executionNum, int conditionNum) {
    return std::to_string(executionNum) + "/" + std::to_string(conditionNum);
}

}  // namespace mission
