#pragma once
// The decisions of the summon screens, apart from their drawing: which summon event the top shows, the
// price and the way a summon button leads, what the player can still afford, where a pull returns to,
// the soul pictures and reveals of the effects, the wrapping of the top's picture strip, and the
// geometry of the material pentagon.

#include <string>

class CCDictionary;
class CollaborationGachaInfos;
class GachaData;
class GemGachaCampaignInfo;
class GemGachaCampaignInfos;
class GemGachaEventInfos;

namespace summon {

inline constexpr int kScreenTop = 301, kScreenNormal = 302, kScreenNormalEffect = 303, kScreenOneStart = 304,
                     kScreenOneEffect = 305, kScreenTenStart = 306, kScreenTenEffect = 307,
                     kScreenCollaboration = 310, kScreenHistory = 308, kScreenRecipes = 309;

// Strictly inside the window: a summon that starts or ends this very second is not running.
bool inWindow(double start, double finish, double now);

// The gem summon the top shows (the last qualifying row wins); null when no row qualifies. While a
// limited row runs only limited rows in their window qualify; otherwise every row that is not limited,
// whatever its dates. Campaigns come from the campaign table when there is one.
GachaData* makeNormalSet(const GemGachaEventInfos* events, const GemGachaCampaignInfos* campaigns, double now);
// The collaboration summon running now (the last in its window wins); null without one.
GachaData* makeCollaborationSet(const CollaborationGachaInfos* rows, const GemGachaCampaignInfos* campaigns,
                                double now);

// The strip's automatic scroll: the interval in seconds and the ticks to wait after a page change. App
// setting "105" (tenths of a second) and "106" replace them; a "105" of 0 or less would scroll every
// frame and a negative "106" would never wait, so those keep the defaults.
struct StripTiming {
    float interval = 4.0f;
    int skipCount = 1;
};
StripTiming stripTiming(CCDictionary* appSettings);

// The price of one pull of the button: the campaign's gem_num, else 5 (single, collaboration) or 50
// (ten).
int pricePerPull(const std::string& buttonId, const GemGachaCampaignInfo* campaign);
// Pulls the player's gems pay for: the campaign's count, else the gems over the normal price.
int affordablePulls(const GemGachaCampaignInfo* campaign, int totalGems, int normalPrice);

// Where a summon button leads.
enum class GachaWay { BoxFull, OneStart, TenStart, Collaboration, GemsShort };
// A box over its limit stops every summon; a box exactly at it still summons.
GachaWay gachaWay(const std::string& buttonId, int price, int totalGems, int ownedCount, int boxLimit);

// The screen after a gem pull: the top when nothing is affordable any more, the box is over its limit or
// the campaign is used up; otherwise the pull's start screen again.
int screenAfterPull(bool ten, const GemGachaCampaignInfo* campaign, int totalGems, int ownedCount, int boxLimit);

// The soul of a single pull or a material summon: gold above rarity 2; of a ten pull: gold for 3 to 7.
// "_plus" when the youkai carries a bonus.
std::string singleSoulPicture(int rarity, int bonusCount);
std::string tenSoulPicture(int rarity, int bonusCount);
// The ten pull's eleventh soul (index 10) is the guaranteed one.
inline constexpr int kLastSoul = 10;
// Whether a ten pull's soul turns gold before it opens; `random` is uniform in [0, 1).
bool showsSoulChange(int rarity, int index, double random);
// Whether the soul's youkai is shown in its own card before the next soul.
bool needsCardDialog(bool isNew, int rarity, int index);

// The strip of n pictures has n + 2 pages: page 0 repeats the last picture, page n + 1 the first.
// After a scroll has settled on a page: the page to jump to without animation (the same page when no
// jump is needed).
int settledPage(int page, int pictures);
// An arrow press from the page: the page to jump to first (-1: none), then the page to scroll to.
struct PageStep {
    int jumpTo = -1;
    int scrollTo = 1;
};
PageStep rightStep(int page, int pictures);
PageStep leftStep(int page, int pictures);

// The material pentagon: amounts 30 (at 52 px from the centre) to 999 (at 200 px).
inline constexpr int kMinAmount = 30, kMaxAmount = 999;
inline constexpr int kMinRadius = 52, kMaxRadius = 200;
float radiusForAmount(int amount);
// The radius a drag at that distance reaches, bounded by what the player owns.
int dragRadius(float distance, int owned);
int amountForRadius(int radius, int owned);
// An amount the player may choose: 30 at least, what is owned at most (30 when less is owned).
int clampAmount(int amount, int owned);

}  // namespace summon
