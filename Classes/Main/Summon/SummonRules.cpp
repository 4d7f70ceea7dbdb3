/*
 * Computes what the summon screens show and where they lead, keeping no state of its own. The
 * clock, the random number, the gems and the box counts all come in as arguments, so equal input
 * gives equal answers. The set builders turn server rows and campaigns into a GachaData. The price
 * and way functions judge a button before a pull and screenAfterPull() after it, while the page
 * and pentagon functions are plain arithmetic.
 */
#include "SummonRules.h"

#include <algorithm>
#include <cstdio>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCValue.h"
#include "CollaborationGachaInfos.h"
#include "GachaData.h"
#include "GemGachaCampaignInfos.h"
#include "GemGachaEventInfos.h"

namespace summon {

namespace {

constexpr int kButtonOneX = 160, kButtonTenX = 480, kButtonCollaborationX = 317;
constexpr int kPlainButtonOne = 10000, kPlainButtonTen = 10001;

std::string formatted(const char* format, int value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Null rows give an empty array, not null. Entries of another type are skipped, so there can be
// fewer pictures than rows.
template <class TopImage>
CCArray* topImages(CCArray* rows) {
    CCArray* images = CCArray::create();
    if (!rows) return images;
    for (unsigned int i = 0; i < rows->count(); ++i)
        if (auto* row = dynamic_cast<TopImage*>(rows->objectAtIndex(i)))
            images->addObject(CCString::create(formatted("png/gacha/gacha_top_%d.webp", row->gettop_image_id())));
    return images;
}

// `present` tells a stored 0 from a missing setting, as both return 0; an empty value counts as
// missing.
int appSetting(CCDictionary* settings, const char* key, bool* present) {
    *present = false;
    if (!settings) return 0;
    const CCString* value = settings->valueForKey(key);
    if (!value || value->length() == 0) return 0;
    *present = true;
    return value->intValue();
}

}  // namespace

bool inWindow(double start, double finish, double now) { return start < now && now < finish; }

GachaData* makeNormalSet(const GemGachaEventInfos* events, const GemGachaCampaignInfos* campaigns, double now) {
    CCArray* rows = events ? events->getmst_gem_gacha() : nullptr;
    if (!rows) return nullptr;
    auto limitedRunning = [&](const GemGachaEventInfo* row) {
        return row->getlimited_flag() == 1 && inWindow(row->getstart_datetime(), row->getfinish_datetime(), now);
    };
    // A first pass is needed because one running limited row changes which rows qualify, wherever
    // it stands in the list. With a plain row, a running limited row and another plain row, only
    // the middle one is used.
    bool limited = false;
    for (unsigned int i = 0; i < rows->count(); ++i)
        if (auto* row = dynamic_cast<GemGachaEventInfo*>(rows->objectAtIndex(i)); row && limitedRunning(row))
            limited = true;
    GachaData* set = nullptr;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = dynamic_cast<GemGachaEventInfo*>(rows->objectAtIndex(i));
        if (!row) continue;
        if (limited ? !limitedRunning(row) : row->getlimited_flag() == 1) continue;
        set = GachaData::create();
        set->setGachaImageID(row->getgacha_image_id());
        set->setTelopString(row->getmarquee_text());
        set->setBannerImage(formatted("png/banner/banner_%d.png", row->getgacha_image_id()));
        GemGachaCampaignInfo* one = campaigns ? campaigns->getAvailableGachaOneCampaign() : nullptr;
        GemGachaCampaignInfo* ten = campaigns ? campaigns->getAvailableGachaTenCampaign() : nullptr;
        set->setOneGachaCampaignInfo(one);
        set->setTenGachaCampaignInfo(ten);
        // A campaign brings its own button picture; without one the plain picture of that button
        // is used.
        set->setButtonOneImage(
            formatted("png/gacha/gacha_button_%d.png", one ? one->getbutton_image_id() : kPlainButtonOne));
        set->setButtonTenImage(
            formatted("png/gacha/gacha_button_%d.png", ten ? ten->getbutton_image_id() : kPlainButtonTen));
        set->setGachaOneID(GachaData::kRareOneGachaID);
        set->setGachaTenID(GachaData::kRareTenGachaID);
        set->setButtonOneX(kButtonOneX);
        set->setButtonTenX(kButtonTenX);
        set->setTopImages(topImages<GemGachaTopImageInfo>(row->gettop_image_ids()));
    }
    return set;
}

GachaData* makeCollaborationSet(const CollaborationGachaInfos* rows, const GemGachaCampaignInfos* campaigns,
                                double now) {
    CCArray* list = rows ? rows->getmst_collaboration_gacha() : nullptr;
    if (!list) return nullptr;
    GachaData* set = nullptr;
    for (unsigned int i = 0; i < list->count(); ++i) {
        auto* row = dynamic_cast<CollaborationGachaInfo*>(list->objectAtIndex(i));
        if (!row || !inWindow(row->getstart_datetime(), row->getfinish_datetime(), now)) continue;
        set = GachaData::create();
        set->setGachaImageID(row->getgacha_image_id());
        set->setTelopString(row->getmarquee_text());
        set->setBannerImage(formatted("png/banner/banner_%d.png", row->getgacha_image_id()));
        set->setOneGachaCampaignInfo(campaigns ? campaigns->getAvailableCollaboCampaign() : nullptr);
        set->setButtonOneImage(formatted("png/gacha/gacha_button_%d.png", row->getgacha_image_id()));
        set->setGachaOneID(row->getid());
        // A collaboration has a single button, so the ten pull gets the "nothing" id and its
        // picture, position and campaign are not set here.
        set->setGachaTenID(GachaData::kNothingGachaID);
        set->setButtonOneX(kButtonCollaborationX);
        set->setTopImages(topImages<CollaborationGachaTopImageInfo>(row->gettop_image_ids()));
    }
    return set;
}

StripTiming stripTiming(CCDictionary* appSettings) {
    StripTiming timing;
    bool present = false;
    const int tenths = appSetting(appSettings, "105", &present);
    // A "105" of 25 gives 2.5 seconds. Unlike here, 0 is accepted for "106" below and means no
    // ticks to wait.
    if (present && tenths > 0) timing.interval = static_cast<float>(tenths) * 0.1f;
    const int skip = appSetting(appSettings, "106", &present);
    if (present && skip >= 0) timing.skipCount = skip;
    return timing;
}

int pricePerPull(const std::string& buttonId, const GemGachaCampaignInfo* campaign) {
    if (campaign) return campaign->getgem_num();
    // Any id but the ten pull's takes the single price, which is how collaboration ids get theirs.
    return buttonId == GachaData::kRareTenGachaID ? GemGachaCampaignInfo::kNormalPriceTen
                                                  : GemGachaCampaignInfo::kNormalPriceOne;
}

int affordablePulls(const GemGachaCampaignInfo* campaign, int totalGems, int normalPrice) {
    if (campaign) return campaign->getRestGachaCountAll();
    // The division drops the remainder: 49 gems at 5 pay for 9 pulls, at 50 for none. Negative
    // gems count as 0, and a price of 0 or less returns 0 instead of dividing.
    return normalPrice > 0 ? std::max(0, totalGems) / normalPrice : 0;
}

GachaWay gachaWay(const std::string& buttonId, int price, int totalGems, int ownedCount, int boxLimit) {
    // The box is tested before the gems, so a player with both problems is told of the box. Gems
    // equal to the price are enough.
    if (ownedCount > boxLimit) return GachaWay::BoxFull;
    if (totalGems < price) return GachaWay::GemsShort;
    if (buttonId == GachaData::kRareOneGachaID) return GachaWay::OneStart;
    if (buttonId == GachaData::kRareTenGachaID) return GachaWay::TenStart;
    return GachaWay::Collaboration;
}

int screenAfterPull(bool ten, const GemGachaCampaignInfo* campaign, int totalGems, int ownedCount, int boxLimit) {
    const int normalPrice = ten ? GemGachaCampaignInfo::kNormalPriceTen : GemGachaCampaignInfo::kNormalPriceOne;
    // Tested apart from affordablePulls(), which reads a different count of the campaign: a 0 here
    // leads to the top even if that other count is above 0.
    const bool usedUp = campaign && campaign->getRestGachaCount() == 0;
    if (affordablePulls(campaign, totalGems, normalPrice) <= 0 || ownedCount > boxLimit || usedUp) return kScreenTop;
    return ten ? kScreenTenStart : kScreenOneStart;
}

namespace {
std::string soul(bool gold, int bonusCount) {
    return std::string("png/parts/soul_") + (gold ? "gold" : "blue") + (bonusCount > 0 ? "_plus" : "") + ".png";
}
}  // namespace

std::string singleSoulPicture(int rarity, int bonusCount) { return soul(rarity > 2, bonusCount); }
// Rarity 8 and above is blue here but gold in singleSoulPicture().
std::string tenSoulPicture(int rarity, int bonusCount) { return soul(rarity >= 3 && rarity <= 7, bonusCount); }

bool showsSoulChange(int rarity, int index, double random) {
    // This test comes first, so a low rarity does not change even as the last soul. Rarity 3
    // before the last soul changes for a random of 0.1 but not for 0.25.
    if (rarity <= 2) return false;
    if (rarity >= 4 || index == kLastSoul) return true;
    return random < 0.25;
}

bool needsCardDialog(bool isNew, int rarity, int index) { return isNew || rarity > 3 || index == kLastSoul; }

// With 5 pictures the pages run from 0 to 6: page 0 settles on 5, page 6 on 1, and page 3 stays.
int settledPage(int page, int pictures) {
    if (page <= 0) return pictures;
    if (page >= pictures + 1) return 1;
    return page;
}

PageStep rightStep(int page, int pictures) {
    if (page < pictures) return {-1, page + 1};
    // From page 5 of 5 the strip first jumps to page 0, which shows the same picture, then scrolls
    // to 1. The wrap so looks like any other step forward.
    return {0, 1};
}

PageStep leftStep(int page, int pictures) {
    // The mirror case: from page 1 of 5 it jumps to the copy on page 6, then scrolls back to 5.
    if (page <= 1) return {pictures + 1, pictures};
    return {-1, page - 1};
}

// Linear and not clamped: 353 lies a third of the way from 30 to 999, giving about 101.3 px.
float radiusForAmount(int amount) {
    return static_cast<float>(kMinRadius) +
           static_cast<float>(amount - kMinAmount) * static_cast<float>(kMaxRadius - kMinRadius) /
               static_cast<float>(kMaxAmount - kMinAmount);
}

int dragRadius(float distance, int owned) {
    if (distance <= static_cast<float>(kMinRadius)) return kMinRadius;
    // The owned amount's reach is measured from 20 rather than 30, a few pixels past the amount's own
    // radius: the end of the gauge stays reachable with a finger's imprecision.
    const int ownedRadius = kMinRadius + (owned * (kMaxRadius - kMinRadius) - 2960) / (kMaxAmount - kMinAmount);
    // For 100 owned, ownedRadius is 52 + 11840 / 969 = 64, which amountForRadius() turns into 108
    // and clamps to 100. Measured from 30 it would be 62, giving only 95. The inner max keeps the
    // radius at 52 when little is owned; the cap below is needed because 999 owned gives 201.
    const int reach = std::min(static_cast<int>(distance), std::max(kMinRadius, ownedRadius));
    return std::min(reach, kMaxRadius);
}

int amountForRadius(int radius, int owned) {
    const int amount = kMinAmount + (radius - kMinRadius) * (kMaxAmount - kMinAmount) / (kMaxRadius - kMinRadius);
    return clampAmount(amount, owned);
}

// The minimum is applied last, so it wins over the owned amount: with 12 owned the result is 30.
// Callers cannot take the result as proof that the player owns that much.
int clampAmount(int amount, int owned) { return std::max(kMinAmount, std::min(amount, owned)); }

}  // namespace summon
