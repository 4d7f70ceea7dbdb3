/*
 * Turns touches, random draws, game records and server replies into plain results for the mansion
 * screens. Nothing is kept between calls: apart from draw(), which advances the C library's
 * generator, and addMaterialsToPlayer(), which writes to the player, the functions just compute
 * from their arguments.
 */
#include "ResidenceRules.h"

#include <cmath>
#include <cstdlib>

#include "MansionInfo.h"
#include "MansionInfos.h"
#include "PickupMaterials.h"
#include "PlayerInfo.h"
#include "ServerObject.h"

namespace residence {

namespace {
constexpr float kCatMargin = 50;
constexpr float kGateLeft = 270, kGateNarrower = 200, kGateLower = 100;
constexpr int kRarePercent = 4;
constexpr int kOrdinaryPoses = kOyashikiCatLastOrdinary + 1;
constexpr int kShyAfterTaps = 4;
}  // namespace

bool isCatTouched(const CCRect& catBox, const CCPoint& touch) {
    const CCRect grown(catBox.origin.x - kCatMargin, catBox.origin.y - kCatMargin,
                       catBox.size.width + 2 * kCatMargin, catBox.size.height + 2 * kCatMargin);
    return grown.containsPoint(touch);
}

// In cocos2d-x y runs upward from the bottom, so taking 100 off the height drops the top strip: in
// a gate 400 high, y from 0 to 300 can count.
bool isMonTouched(const CCSize& gateSize, const CCPoint& touchInGate) {
    const CCRect part(kGateLeft, 0, gateSize.width - kGateNarrower, gateSize.height - kGateLower);
    return part.containsPoint(touchInGate);
}

OyashikiCatAnimeTypes catPoseOf(double first, double second) {
    // The percentage is cut to a whole number, so 0 to 4 are five cases in a hundred: 0.049 gives
    // 4 and is rare, 0.06 gives 6 and is not.
    if (static_cast<int>(first * 100) <= kRarePercent) return kOyashikiCatRare;
    const int pose = static_cast<int>(second * kOrdinaryPoses);
    return static_cast<OyashikiCatAnimeTypes>(pose < kOrdinaryPoses ? pose : kOyashikiCatLastOrdinary);
}

// lrand48() gives 0 to 2147483647, so dividing by 2^31 keeps the result below 1.
double draw() { return static_cast<double>(lrand48()) / 2147483648.0; }

OyashikiCatAnimeTypes drawCatPose() {
    // Drawn in a statement of its own, since C++ doesn't fix the order in which two arguments are
    // evaluated.
    const double first = draw();
    return catPoseOf(first, draw());
}

int catLineOf(int taps, bool tooSoon, double r) {
    if (tooSoon) return r < 0.5 ? 4 : 5;
    const int lines = taps > kShyAfterTaps ? 3 : 2;
    const int line = 1 + static_cast<int>(r * lines);
    return line > lines ? lines : line;
}

int catVoiceOf(int line) { return line <= 3 ? line : line + 2; }

bool UpgradePage::isShort() const {
    for (const MaterialCost& m : materials)
        if (m.left() < 0) return true;
    return false;
}

UpgradePage upgradePageOf(const MansionInfos* mansions, const PlayerInfo* player, MansionIds building) {
    UpgradePage page;
    MansionInfo* info = mansions ? mansions->getMansionInfoById(building) : nullptr;
    if (!info || !player) return page;
    page.found = true;
    page.level = player->getMansionLevel(building);
    page.nextLevel = page.level + 1;
    if (MansionLevelInfo* now = info->getMainsionLevelInfoByLevel(page.level)) page.description = now->getdescription();
    page.maxLevel = info->isMaxLevel(page.level);
    MansionLevelInfo* next = page.maxLevel ? nullptr : info->getMainsionLevelInfoByLevel(page.nextLevel);
    // A missing row for the next level counts as the top level too, so callers can rely on
    // maxLevel alone.
    if (!next) {
        page.maxLevel = true;
        return page;
    }
    page.nextDescription = next->getdescription();
    for (int attribute = 1; attribute <= 5; ++attribute) {
        const auto kind = static_cast<AttributeTypes>(attribute);
        const int cost = next->getMaterialNum(kind);
        if (cost != 0) page.materials.push_back({attribute, cost, player->getMaterialNum(kind)});
    }
    page.gemCost = next->getgem();
    page.gems = player->getTotalGem();
    return page;
}

PickupRoute pickupRouteOf(const ServerObject* reply) {
    if (!reply) return PickupRoute::Failed;
    switch (static_cast<int>(reply->getStatus())) {
        case ServerObject::kStatusCodeSuccess: return PickupRoute::Collected;
        case kStatusStoreFull: return PickupRoute::StoreFull;
        case kStatusTooSoon: return PickupRoute::TooSoon;
        default: return PickupRoute::Failed;
    }
}

// Adds to what the player owns now, so a second call with the same pick-up credits it again; the
// caller has to hand it over once.
void addMaterialsToPlayer(PlayerInfo* player, const PickupMaterials* pickup) {
    if (!player || !pickup) return;
    for (int attribute = 1; attribute <= 5; ++attribute) {
        const auto kind = static_cast<AttributeTypes>(attribute);
        player->setMaterialNum(kind, player->getMaterialNum(kind) + pickup->getDropMaterialCount(kind));
    }
}

}  // namespace residence
