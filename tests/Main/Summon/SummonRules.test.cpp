// The summon screens' decisions: which summon the top shows at the edges of its window, where a summon
// button leads by gems, price and box, where a pull returns to, the strip's wrapping, its timing from the
// app settings, the souls and reveals of the effects, and the material pentagon's geometry.

#include "SummonRules.h"

#include <gtest/gtest.h>

#include <string>

#include "CCDictionary.h"
#include "CCValue.h"
#include "CampaignInfo.h"
#include "CollaborationGachaInfos.h"
#include "GachaData.h"
#include "GemGachaCampaignInfos.h"
#include "GemGachaEventInfos.h"
#include "MasterTableFixture.h"
#include "PlayerInfo.h"
#include "UserInfo.h"

namespace {

// Calls the decision functions of the summon namespace directly, with plain numbers or small
// master tables, and compares what they return. Most checks are tables of cases standing on either
// side of a boundary, so a changed comparison shows up as one failing row. The fixture's helpers
// write JSON rows, load them as master tables and put the campaign count, the player and the time
// in the hub. kNow is passed as the current time, and windows are placed around it by adding or
// taking off a few units.
constexpr double kNow = 5000;

// Every value that a result can carry derives from the image number, so a test can tell which row
// was chosen: image 4 gives the text "m4", image id 4 and the top pictures 40 and 41.
std::string eventRow(int image, int limited, double start, double finish) {
    return "{\"name\":\"e\",\"marquee_text\":\"m" + std::to_string(image) + "\",\"limited_flag\":" +
           std::to_string(limited) + ",\"gacha_image_id\":" + std::to_string(image) +
           ",\"start_datetime\":" + std::to_string(start) + ",\"finish_datetime\":" + std::to_string(finish) +
           ",\"top_image_ids\":[{\"top_image_id\":" + std::to_string(image * 10) + "},{\"top_image_id\":" +
           std::to_string(image * 10 + 1) + "}]}";
}

class SummonRulesTest : public MasterTableFixture {
protected:
    // The rows are objects already joined by commas. The events form a JSON array, where order
    // matters because a later row can win, while the campaigns below form an object keyed by id.
    GemGachaEventInfos* events(const std::string& rows) {
        return load<GemGachaEventInfos>("mst_gem_gacha", "{\"mst_gem_gacha\":[" + rows + "]}");
    }
    // The pulls allowed stand in the master row and the pulls used in the player's CampaignInfo,
    // joined by the key "c1", which has to be the same in both. The row's dates, 1 to 99999,
    // enclose kNow, so the campaign is running in every test that loads it.
    GemGachaCampaignInfos* campaigns(int gemNum, int limit, int used) {
        CampaignInfo* info = CampaignInfo::create();
        CCDictionary* counts = CCDictionary::create();
        counts->setObject(CCInteger::create(used), "c1");
        info->setgacha_campaign(counts);
        hub()->setMyCampaignInfo(info);
        hub()->setCurrentTime(kNow);
        return load<GemGachaCampaignInfos>(
            "mst_gem_gacha_campaign",
            "{\"mst_gem_gacha_campaign\":{\"c1\":{\"id\":\"c1\",\"campaign_type\":0,\"limit_num\":" +
                std::to_string(limit) + ",\"gem_num\":" + std::to_string(gemNum) +
                ",\"button_image_id\":7,\"start_datetime\":1,\"finish_datetime\":99999}}}");
    }
    // Puts a new UserInfo in the hub that holds nothing but a player with this many gems, so
    // whatever user stood there before is replaced.
    static void gems(int total) {
        PlayerInfo* player = PlayerInfo::create();
        player->setGem(total);
        UserInfo* user = UserInfo::create();
        user->setPlayerInfo(player);
        hub()->setUserInfo(user);
    }
};

TEST_F(SummonRulesTest, aLimitedSummonRunsOnlyStrictlyInsideItsWindowAndThenHidesTheOthers) {
    struct Case {
        const char* what;
        double start, finish;
        int shownImage;  // the limited row is 2, the plain one 1
    };
    // Both ends of the window are exclusive. With kNow at 5000, the window 4999 to 5001 runs, but
    // one starting at 5000 or finishing at 5000 does not, and the plain row's image 1 is shown
    // instead.
    const Case cases[] = {
        {"inside", kNow - 1, kNow + 1, 2},
        {"starting this second", kNow, kNow + 10, 1},
        {"ending this second", kNow - 10, kNow, 1},
        {"over", kNow - 10, kNow - 5, 1},
        {"to come", kNow + 5, kNow + 10, 1},
    };
    for (const Case& c : cases) {
        // The plain row is out of its dates: without a running limited row it is shown all the same.
        GemGachaEventInfos* table = events(eventRow(1, 0, 1, 2) + "," + eventRow(2, 1, c.start, c.finish));
        ASSERT_NE(nullptr, table);
        CCRefPtr<GachaData> set = summon::makeNormalSet(table, nullptr, kNow);
        ASSERT_TRUE(set) << c.what;
        EXPECT_EQ(c.shownImage, set->getGachaImageID()) << c.what;
    }
}

// Rows 1 and 4 are both plain and both qualify, and the later one wins. Row 9 is last of all but
// limited, and its window opens at 5001, so it must not take the place of row 4.
TEST_F(SummonRulesTest, theLastQualifyingRowWinsAndCarriesItsPicturesButtonsAndCampaigns) {
    // A price of 3, two pulls allowed and none used. The row's campaign_type of 0 ties it to the
    // single pull, which is why the set carries it on that side only.
    GemGachaCampaignInfos* offers = campaigns(3, 2, 0);
    GemGachaEventInfos* table = events(eventRow(1, 0, 0, 1) + "," + eventRow(4, 0, 0, 1) + "," +
                                       eventRow(9, 1, kNow + 1, kNow + 2));
    ASSERT_NE(nullptr, table);
    CCRefPtr<GachaData> set = summon::makeNormalSet(table, offers, kNow);
    ASSERT_TRUE(set);
    EXPECT_EQ(4, set->getGachaImageID());
    EXPECT_EQ("m4", set->getTelopString());
    EXPECT_EQ("png/banner/banner_4.png", set->getBannerImage());
    // The count is asserted before the two pictures are read by index, so a short list ends the
    // test here instead of failing inside the casts below.
    ASSERT_EQ(2u, set->getTopImages()->count());
    EXPECT_STREQ("png/gacha/gacha_top_40.webp", dynamic_cast<CCString*>(set->getTopImages()->objectAtIndex(0))->getCString());
    EXPECT_STREQ("png/gacha/gacha_top_41.webp", dynamic_cast<CCString*>(set->getTopImages()->objectAtIndex(1))->getCString());
    // The single campaign names its button; there is no ten campaign.
    EXPECT_EQ("png/gacha/gacha_button_7.png", set->getButtonOneImage());
    EXPECT_EQ("png/gacha/gacha_button_10001.png", set->getButtonTenImage());
    EXPECT_EQ(GachaData::kRareOneGachaID, set->getGachaOneID());
    EXPECT_EQ(GachaData::kRareTenGachaID, set->getGachaTenID());
    // The two buttons of a normal set stand at 160 and 480. A collaboration has one button only,
    // and its place is 317.
    EXPECT_EQ(160, set->getButtonOneX());
    EXPECT_EQ(480, set->getButtonTenX());
    ASSERT_NE(nullptr, set->getOneGachaCampaignInfo());
    EXPECT_EQ("c1", set->getOneGachaCampaignInfo()->getid());
    EXPECT_EQ(nullptr, set->getTenGachaCampaignInfo());
    // Only limited rows, none running: nothing to show.
    GemGachaEventInfos* limitedOnly = events(eventRow(2, 1, kNow + 1, kNow + 2));
    EXPECT_EQ(nullptr, summon::makeNormalSet(limitedOnly, nullptr, kNow));
}

// A collaboration has no plain row to fall back on, so outside its window the result is null and
// not another set.
TEST_F(SummonRulesTest, aCollaborationRunsStrictlyInsideItsWindow) {
    auto rows = [&](double start, double finish) {
        return load<CollaborationGachaInfos>(
            "mst_collaboration_gacha",
            "{\"mst_collaboration_gacha\":[{\"id\":\"7\",\"marquee_text\":\"c\",\"gacha_image_id\":3,"
            "\"start_datetime\":" + std::to_string(start) + ",\"finish_datetime\":" + std::to_string(finish) +
                ",\"top_image_ids\":[{\"top_image_id\":3}]}]}");
    };
    CCRefPtr<GachaData> inside = summon::makeCollaborationSet(rows(kNow - 1, kNow + 1), nullptr, kNow);
    ASSERT_TRUE(inside);
    // The row's own id becomes the id of the single pull, and kNothingGachaID marks that there is
    // no ten pull.
    EXPECT_EQ("7", inside->getGachaOneID());
    EXPECT_EQ(GachaData::kNothingGachaID, inside->getGachaTenID());
    EXPECT_EQ(317, inside->getButtonOneX());
    EXPECT_EQ("png/gacha/gacha_button_3.png", inside->getButtonOneImage());
    EXPECT_EQ(nullptr, summon::makeCollaborationSet(rows(kNow, kNow + 1), nullptr, kNow));
    EXPECT_EQ(nullptr, summon::makeCollaborationSet(rows(kNow - 1, kNow), nullptr, kNow));
}

TEST_F(SummonRulesTest, aSummonButtonLeadsByTheBoxThenTheGemsAgainstItsPrice) {
    using W = summon::GachaWay;
    struct Case {
        const char* id;
        int gems, owned, limit;
        W way;
    };
    // The rows come in pairs around a price: 4 and 5 gems for a single pull, 49 and 50 for ten. An
    // id that is neither of the two rare ones, here "7", costs 5 as well but leads to
    // Collaboration. The box counts as full only when owned is greater than the limit, so 100 of
    // 100 passes and 101 does not.
    const Case cases[] = {
        {GachaData::kRareOneGachaID, 4, 10, 100, W::GemsShort},
        {GachaData::kRareOneGachaID, 5, 10, 100, W::OneStart},
        {GachaData::kRareTenGachaID, 49, 10, 100, W::GemsShort},
        {GachaData::kRareTenGachaID, 50, 10, 100, W::TenStart},
        {"7", 5, 10, 100, W::Collaboration},
        {"7", 4, 10, 100, W::GemsShort},
        {GachaData::kRareOneGachaID, 500, 100, 100, W::OneStart},  // a box exactly full still summons
        {GachaData::kRareOneGachaID, 500, 101, 100, W::BoxFull},
        {GachaData::kRareTenGachaID, 0, 101, 100, W::BoxFull},     // the box before the gems
    };
    for (const Case& c : cases) {
        const int price = summon::pricePerPull(c.id, nullptr);
        EXPECT_EQ(c.way, summon::gachaWay(c.id, price, c.gems, c.owned, c.limit))
            << c.id << " gems " << c.gems << " owned " << c.owned;
    }
    // A campaign's price replaces 5 and 50.
    GemGachaCampaignInfos* offers = campaigns(3, 2, 0);
    GemGachaCampaignInfo* campaign = offers->getGemGachaCampaignInfoById("c1");
    // The campaign's price is taken whatever the id, so the same campaign answers 3 for the ten
    // pull too. Choosing the campaign that belongs to a button is left to the caller.
    EXPECT_EQ(3, summon::pricePerPull(GachaData::kRareOneGachaID, campaign));
    EXPECT_EQ(3, summon::pricePerPull(GachaData::kRareTenGachaID, campaign));
    // The price is a price that can just be met: 3 gems against 3 start the pull, 2 do not.
    EXPECT_EQ(W::OneStart, summon::gachaWay(GachaData::kRareOneGachaID, 3, 3, 0, 10));
    EXPECT_EQ(W::GemsShort, summon::gachaWay(GachaData::kRareOneGachaID, 3, 2, 0, 10));
}

TEST_F(SummonRulesTest, aPullReturnsToItsStartWhileAnotherIsPossibleElseToTheTop) {
    struct Case {
        bool ten;
        int gems, owned, limit;
        int screen;
    };
    // 304 and 306 are the start screens of the single and the ten pull, 301 is the top. The gems
    // are those left after the pull, so 5 lead back to 304 and 4 to the top. A box over its limit
    // leads to the top even with 50 gems.
    const Case plain[] = {
        {false, 5, 10, 100, 304}, {false, 4, 10, 100, 301}, {true, 50, 10, 100, 306},
        {true, 49, 10, 100, 301}, {false, 50, 101, 100, 301}, {false, 50, 100, 100, 304},
    };
    for (const Case& c : plain)
        EXPECT_EQ(c.screen, summon::screenAfterPull(c.ten, nullptr, c.gems, c.owned, c.limit))
            << (c.ten ? "ten" : "single") << " gems " << c.gems << " owned " << c.owned;
    // A campaign with one pull left counts as used up only once the reply has used it.
    gems(100);
    GemGachaCampaignInfo* lastOne = campaigns(3, 1, 0)->getGemGachaCampaignInfoById("c1");
    EXPECT_EQ(304, summon::screenAfterPull(false, lastOne, 100, 10, 100));
    // The second call puts a CampaignInfo with a count of 1 in the hub, so lastOne is judged
    // before it is made. With 100 gems and 10 of 100 in the box, only the used-up campaign can be
    // the reason for 301.
    GemGachaCampaignInfo* usedUp = campaigns(3, 1, 1)->getGemGachaCampaignInfoById("c1");
    EXPECT_EQ(301, summon::screenAfterPull(false, usedUp, 100, 10, 100));
}

// The real pictures are pages 1 to n. Page 0 is a copy of the last and page n + 1 a copy of the
// first, so with three pictures the strip has pages 0 to 4, page 4 settles on 1 and page 0 on 3.
TEST_F(SummonRulesTest, theStripWrapsInBothDirectionsForOneToThreePictures) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("pictures " + std::to_string(n));
        // The copies at either end hand over to the real page they show.
        EXPECT_EQ(n, summon::settledPage(0, n));
        EXPECT_EQ(1, summon::settledPage(n + 1, n));
        for (int page = 1; page <= n; ++page) EXPECT_EQ(page, summon::settledPage(page, n));
        // Right from the last page: jump to the copy of the last picture, then scroll onto the first.
        const summon::PageStep fromLast = summon::rightStep(n, n);
        // With three pictures the step from page 3 jumps to 0, which looks the same, and scrolls
        // one page on to 1. Without the jump the strip would run back across all its pages.
        EXPECT_EQ(0, fromLast.jumpTo);
        EXPECT_EQ(1, fromLast.scrollTo);
        // Left from the first page: jump to the copy of the first, then scroll onto the last.
        const summon::PageStep fromFirst = summon::leftStep(1, n);
        EXPECT_EQ(n + 1, fromFirst.jumpTo);
        EXPECT_EQ(n, fromFirst.scrollTo);
        // A jumpTo of -1 means that the strip scrolls without a jump. With a single picture this
        // loop has no turns, since there every step wraps.
        for (int page = 1; page < n; ++page) {
            EXPECT_EQ(-1, summon::rightStep(page, n).jumpTo);
            EXPECT_EQ(page + 1, summon::rightStep(page, n).scrollTo);
            EXPECT_EQ(-1, summon::leftStep(page + 1, n).jumpTo);
            EXPECT_EQ(page, summon::leftStep(page + 1, n).scrollTo);
        }
    }
}

TEST_F(SummonRulesTest, theAppSettingsTimeTheStripUnlessTheyWouldBreakIt) {
    struct Case {
        const char* interval;
        const char* skip;
        float seconds;
        int skipCount;
    };
    // The interval is given in tenths of a second, so "25" becomes 2.5. An interval of zero or
    // less falls back to 4 seconds, whereas a skip count of 0 is accepted and only a negative one
    // falls back to 1.
    const Case cases[] = {
        {nullptr, nullptr, 4.0f, 1}, {"25", "3", 2.5f, 3}, {"0", "0", 4.0f, 0}, {"-5", "-1", 4.0f, 1}, {"1", "", 0.1f, 1},
    };
    for (const Case& c : cases) {
        CCDictionary* settings = CCDictionary::create();
        // A null in the table leaves the key out altogether, which tests a missing setting and not
        // an empty one.
        if (c.interval) settings->setObject(CCString::create(c.interval), "105");
        if (c.skip) settings->setObject(CCString::create(c.skip), "106");
        const summon::StripTiming timing = summon::stripTiming(settings);
        EXPECT_FLOAT_EQ(c.seconds, timing.interval) << (c.interval ? c.interval : "none");
        EXPECT_EQ(c.skipCount, timing.skipCount) << (c.skip ? c.skip : "none");
    }
    EXPECT_FLOAT_EQ(4.0f, summon::stripTiming(nullptr).interval);
}

TEST_F(SummonRulesTest, soulsAreGoldByRarityAndCarryTheBonusMark) {
    struct Case {
        int rarity, bonus;
        const char* single;
        const char* ten;
    };
    // Gold starts at rarity 3 for both pulls, but rarity 8 is gold in the single pull and blue in
    // the ten pull. Any bonus above zero in these rows gives one plus mark, so 2 looks like 1.
    const Case cases[] = {
        {1, 0, "png/parts/soul_blue.png", "png/parts/soul_blue.png"},
        {2, 1, "png/parts/soul_blue_plus.png", "png/parts/soul_blue_plus.png"},
        {3, 0, "png/parts/soul_gold.png", "png/parts/soul_gold.png"},
        {7, 2, "png/parts/soul_gold_plus.png", "png/parts/soul_gold_plus.png"},
        {8, 0, "png/parts/soul_gold.png", "png/parts/soul_blue.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.single, summon::singleSoulPicture(c.rarity, c.bonus)) << c.rarity;
        EXPECT_EQ(c.ten, summon::tenSoulPicture(c.rarity, c.bonus)) << c.rarity;
    }
}

TEST_F(SummonRulesTest, aTenPullsSoulTurnsGoldByRarityAndChanceAndTheEleventhAlwaysFromThree) {
    struct Case {
        int rarity, index;
        double random;
        bool change;
    };
    // The draw is passed in, so the chance can be tested exactly: at rarity 3 the soul changes
    // below 0.25 and no longer at 0.25. Index 10 is the eleventh soul, which changes at rarity 3
    // even with 0.99, but not at rarity 2.
    const Case cases[] = {
        {2, 10, 0.0, false}, {2, 0, 0.0, false}, {3, 0, 0.24, true}, {3, 0, 0.25, false},
        {3, 10, 0.99, true}, {4, 0, 0.99, true}, {6, 5, 0.5, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.change, summon::showsSoulChange(c.rarity, c.index, c.random))
            << "rarity " << c.rarity << " index " << c.index << " random " << c.random;
}

// For a youkai that is already known the line lies between rarity 3 and 4. Being new, or being the
// last soul, is enough by itself even at rarity 1.
TEST_F(SummonRulesTest, aCardIsShownForANewOrRareYoukaiAndForTheEleventh) {
    EXPECT_FALSE(summon::needsCardDialog(false, 2, 0));
    EXPECT_FALSE(summon::needsCardDialog(false, 3, 9));
    EXPECT_TRUE(summon::needsCardDialog(true, 1, 0));
    EXPECT_TRUE(summon::needsCardDialog(false, 4, 0));
    EXPECT_TRUE(summon::needsCardDialog(false, 1, summon::kLastSoul));
}

TEST_F(SummonRulesTest, thePentagonsRadiusAndAmountAtTheEdges) {
    struct Case {
        int amount;
        float radius;
    };
    // The radius grows evenly from 52 at an amount of 30 to 200 at 999, that is 148 over 969
    // steps. An amount of 500 is 470 steps up, about 71.8, and so stands at about 123.8.
    const Case drawn[] = {{30, 52.0f}, {31, 52.0f + 148.0f / 969}, {500, 52.0f + 470 * 148.0f / 969}, {999, 200.0f}};
    for (const Case& c : drawn) EXPECT_NEAR(c.radius, summon::radiusForAmount(c.amount), 1e-3) << c.amount;
    // A drag reaches no further than the owned amount allows, and the amount follows the radius.
    struct Drag {
        float distance;
        int owned;
        int radius, amount;
    };
    // The amount is worked back from the whole-number radius and cut down: 53 is 1 past 52, 969 /
    // 148 is about 6.5, and 30 + 6.5 gives 36. An owned 500 reaches 52 + 480 * 148 / 969, about
    // 125.3, hence radius 125; that radius would mean 507, which the owned amount then bounds to
    // 500.
    const Drag drags[] = {
        {10, 999, 52, 30},  {52, 999, 52, 30},   {53, 999, 53, 36},    {300, 999, 200, 999},
        // The owned amount's reach is measured from 20, so it stands a pixel or so past the amount's radius.
        {300, 30, 53, 30},  {300, 31, 53, 31},   {300, 500, 125, 500}, {124, 500, 124, 500},
        {100, 500, 100, 344},
    };
    for (const Drag& d : drags) {
        // The two functions are used as a pair: the bounded radius goes into amountForRadius,
        // together with the owned amount, because the radius alone can stand for slightly more
        // than is owned.
        const int radius = summon::dragRadius(d.distance, d.owned);
        EXPECT_EQ(d.radius, radius) << "distance " << d.distance << " owned " << d.owned;
        EXPECT_EQ(d.amount, summon::amountForRadius(radius, d.owned))
            << "radius " << radius << " owned " << d.owned;
    }
    EXPECT_EQ(30, summon::clampAmount(5, 999));
    EXPECT_EQ(500, summon::clampAmount(999, 500));
    EXPECT_EQ(31, summon::clampAmount(31, 31));
}

}  // namespace
