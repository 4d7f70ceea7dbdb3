/*
 * Checks which banners are listed on the home page and among the notices, in what order, and how
 * read marks, body texts, the cached byte form and gift code periods behave. Each test describes
 * its banners as short rows, which are turned into JSON and loaded like a real table. The hub
 * supplies what the lists depend on besides the rows: the current time, the configuration and the
 * app type. The time is fixed before each test, so periods are written relative to it.
 */
#include "BannerInfos.h"

#include <vector>

#include "BannerInformationDict.h"
#include "CCFileUtils.h"
#include "CCValue.h"
#include "ConfigInfos.h"
#include "MasterTableFixture.h"
#include "SerialCodeInfos.h"
#include "StreamBytes.h"

namespace {

// The hub's clock in these tests, in the same unit as the start and finish fields of the rows.
constexpr double kNow = 1000000;

// One row of the table. The defaults describe a banner that ends later, shows in both lists, suits
// either platform and is not the gift code entry, so a test spells out just the fields it varies.
struct Banner {
    const char* id;
    int priority;
    double start;
    double finish = kNow + 100;
    int visible = 1;
    int notice = 1;
    int os = 0;
    int function = 1;
};

std::string bannerJson(const std::vector<Banner>& banners) {
    std::string json = R"({"mst_banner":[)";
    for (const Banner& b : banners) {
        // A comma is needed only after a finished row: before the first one the text ends in '[',
        // not in '}'.
        if (json.back() == '}') json += ",";
        // to_string writes a double with six decimals, so the times reach the parser as numbers
        // such as 1000000.000000. The notice flag goes out as visible_information2.
        json += "{\"id\":\"" + std::string(b.id) + "\",\"priority\":" + std::to_string(b.priority) +
                ",\"start_datetime\":" + std::to_string(b.start) +
                ",\"finish_datetime\":" + std::to_string(b.finish) +
                ",\"visible\":" + std::to_string(b.visible) +
                ",\"visible_information2\":" + std::to_string(b.notice) +
                ",\"os_type\":" + std::to_string(b.os) + ",\"function_id\":" + std::to_string(b.function) +
                R"(,"image_id":7,"url":"https://example.invalid/e"})";
    }
    return json + "]}";
}

// Keeps order and repeats, so a list that shows a banner twice can be checked too. The cast is
// unchecked: the array must hold banners and nothing else, and must not be null.
std::vector<std::string> ids(CCArray* banners) {
    std::vector<std::string> out;
    for (CCObject* o : *banners) out.push_back(static_cast<BannerInfo*>(o)->getid());
    return out;
}

class BannerInfosTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        // Runs after the base class has set up, since the hub comes from there.
        hub()->setCurrentTime(kNow);
    }
    BannerInfos* banners(const std::vector<Banner>& rows) {
        return load<BannerInfos>("mst_banner", bannerJson(rows));
    }
    // Writes an enciphered configuration file with the one flag, loads it and installs the result
    // in the hub. A later call replaces the table, so a test can switch the flag back and forth.
    void hideGiftCodes(bool hidden) {
        ConfigInfos* configs = ConfigInfos::deserialize(m_dir.write(
            "json/mst_config.enc",
            SOutil::encipherWhole(
                R"({"mst_config":{"HIDDEN_SERIALCODE_ANDROID":{"config_key":"HIDDEN_SERIALCODE_ANDROID",)"
                R"("int_value":)" +
                    std::string(hidden ? "1" : "0") + "}}}",
                kKey)));
        // A failed ASSERT leaves just this helper, and the test that called it goes on.
        ASSERT_NE(nullptr, configs);
        hub()->setConfigs(configs);
    }
};

TEST_F(BannerInfosTest, theHomeListIsByPriorityAndTwoBannersAlternate) {
    BannerInfos* table = banners({{"1", 5, kNow - 10}, {"2", 9, kNow - 10}});
    ASSERT_NE(nullptr, table);
    // Exactly two banners are listed twice over, giving four entries. One banner, or three, are
    // listed once each.
    EXPECT_EQ((std::vector<std::string>{"2", "1", "2", "1"}), ids(table->getMyPageBannerArray()));

    BannerInfos* three = banners({{"1", 5, kNow - 10}, {"2", 9, kNow - 10}, {"3", 7, kNow - 10}});
    EXPECT_EQ((std::vector<std::string>{"2", "3", "1"}), ids(three->getMyPageBannerArray()));
    BannerInfos* one = banners({{"1", 5, kNow - 10}});
    EXPECT_EQ((std::vector<std::string>{"1"}), ids(one->getMyPageBannerArray()));
}

TEST_F(BannerInfosTest, sortsAreDescendingWithTiesByDescendingIdAsANumberThenInInputOrder) {
    // The two rows with id "12" differ only in their finish time, which is how the test tells them
    // apart after sorting.
    BannerInfos* table = banners({{"7", 3, kNow - 50},
                                  {"12", 3, kNow - 20},
                                  {"12", 3, kNow - 20, kNow},
                                  {"9", 8, kNow - 30},
                                  {"100", 1, kNow - 40}});
    ASSERT_NE(nullptr, table);
    CCArray* all = table->getmst_banner();
    // Equal priority: "12" before "7" (as numbers, not text); the two equal "12" keep their order.
    CCArray* byPriority = BannerInfos::sort(all, BannerInfos::kSortByPriority);
    EXPECT_EQ((std::vector<std::string>{"9", "12", "12", "7", "100"}), ids(byPriority));
    // The row that came first in the input, the one with the default finish, still stands before
    // its twin: the sort has to be stable.
    EXPECT_EQ(kNow + 100, static_cast<BannerInfo*>(byPriority->objectAtIndex(1))->getfinish_datetime());
    EXPECT_EQ((std::vector<std::string>{"100", "12", "12", "9", "7"}),
              ids(BannerInfos::sort(all, BannerInfos::kSortById)));
    // By start time, latest first: both "12" rows at -20, then "9" at -30, "100" at -40 and "7" at
    // -50.
    EXPECT_EQ((std::vector<std::string>{"12", "12", "9", "100", "7"}),
              ids(BannerInfos::sort(all, BannerInfos::kSortByStartDatetime)));
    // A number that names no sort order leaves the input order as it was.
    EXPECT_EQ((std::vector<std::string>{"7", "12", "12", "9", "100"}), ids(BannerInfos::sort(all, 705)));
    // A null input yields an empty array, so the result can be used without a null check.
    EXPECT_EQ(0u, BannerInfos::sort(nullptr, BannerInfos::kSortById)->count());
}

TEST_F(BannerInfosTest, onlyAvailableBannersForThisPlatformAndFlaggedForTheListAreListed) {
    BannerInfos* table = banners({
        {"1", 1, kNow, kNow},                    // both ends at now: in its period
        {"2", 2, kNow + 1},                      // not yet
        {"3", 3, kNow - 10, kNow - 1},           // over
        {"4", 4, kNow - 10, kNow + 9, 1, 1, 1},  // iOS only
        {"5", 5, kNow - 10, kNow + 9, 1, 1, 2},  // Android only
        {"6", 6, kNow - 10, kNow + 9, 1, 1, 3},  // an unknown platform
        {"7", 7, kNow - 10, kNow + 9, 0, 1},     // notices only
        {"8", 8, kNow - 40, kNow + 9, 1, 0},     // home only
    });
    ASSERT_NE(nullptr, table);
    // Highest priority first. Banner 7 is missing because its home flag is 0, and 8 is present
    // because its home flag is 1.
    EXPECT_EQ((std::vector<std::string>{"8", "5", "1"}), ids(table->getMyPageBannerArray()));
    // The notices go by start time instead: 1 started last and leads. 7 and 5 started together, so
    // the higher id comes first.
    EXPECT_EQ((std::vector<std::string>{"1", "7", "5"}), ids(table->getNoticeBannerArray()));
    EXPECT_EQ(0u, BannerInfos::create()->getMyPageBannerArray()->count());
}

TEST_F(BannerInfosTest, theGiftCodeEntryIsListedOnlyWhereGiftCodesAreShown) {
    // The last value of the second row is function 3, which marks it as the gift code entry. The
    // other row keeps the default.
    BannerInfos* table = banners({{"1", 1, kNow - 10}, {"3", 3, kNow - 10, kNow + 9, 1, 1, 0, 3}});
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(2u, table->getNoticeBannerArray()->count()) << "no configuration table hides nothing";
    hideGiftCodes(false);
    EXPECT_EQ(2u, table->getNoticeBannerArray()->count());
    hideGiftCodes(true);
    // The entry is dropped before the home list is doubled: one banner remains, and it is listed
    // once.
    EXPECT_EQ((std::vector<std::string>{"1"}), ids(table->getMyPageBannerArray()));
    EXPECT_EQ((std::vector<std::string>{"1"}), ids(table->getNoticeBannerArray()));
    // The flag is switched off again first, so that the app type alone accounts for the entry's
    // absence below.
    hideGiftCodes(false);
    hub()->setAppType(GameManager::AppTypes::ServerOlder);
    EXPECT_EQ((std::vector<std::string>{"1"}), ids(table->getNoticeBannerArray()));
}

TEST_F(BannerInfosTest, readMarksCountNewBannersAndLastUntilRemoved) {
    BannerInfos* table = banners({{"1", 1, kNow - 10}, {"2", 2, kNow - 10}, {"3", 3, kNow - 10}});
    ASSERT_NE(nullptr, table);
    CCArray* list = table->getNoticeBannerArray();
    EXPECT_EQ(3, BannerInfos::getNewBannerCount(list));
    // Index 1 is the banner with id 2, because the table itself keeps the order of the input.
    auto* second = static_cast<BannerInfo*>(table->getmst_banner()->objectAtIndex(1));
    EXPECT_EQ("eventinformation2", second->getSaveKey());
    // The mark is saved at once, with no separate save call. The list fetched earlier needs no
    // refresh: its count is worked out anew from the marks.
    second->setAlreadyRead();
    EXPECT_FALSE(second->isNew());
    EXPECT_EQ(2, BannerInfos::getNewBannerCount(list));

    // The marks are a file of their own: a table loaded anew still sees them.
    CCDictionary* marks =
        CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(BannerInfos::getSaveFilePath());
    ASSERT_NE(nullptr, marks);
    auto* mark = dynamic_cast<CCString*>(marks->objectForKey("eventinformation2"));
    ASSERT_NE(nullptr, mark);
    // The mark's value is the banner's id as text, stored under the fixed prefix followed by the
    // same id.
    EXPECT_EQ("2", mark->getString());
    EXPECT_EQ(2, BannerInfos::getNewBannerCount(
                     banners({{"1", 1, kNow - 10}, {"2", 2, kNow - 10}, {"3", 3, kNow - 10}})
                         ->getNoticeBannerArray()));

    BannerInfos::removeData();
    EXPECT_EQ(3, BannerInfos::getNewBannerCount(list));
    EXPECT_EQ(0, BannerInfos::getNewBannerCount(nullptr));
    // With the marks removed, loading still returns a dictionary, an empty one, and not null.
    EXPECT_EQ(0u, BannerInfos::loadData()->count());
}

TEST_F(BannerInfosTest, aBannerNamesItsPictureAndTheBodyTextTheServerSent) {
    BannerInfos* table = banners({{"4", 1, kNow - 10}});
    ASSERT_NE(nullptr, table);
    auto* banner = static_cast<BannerInfo*>(table->getmst_banner()->objectAtIndex(0));
    // The 7 is the image_id that bannerJson gives each row; the banner's own id, 4, does not enter
    // the path.
    EXPECT_EQ("png/banner/banner_7.png", banner->getBannerImagePath());
    EXPECT_EQ("png/banner/banner_12.png", BannerInfo::getBannerImagePath(12));
    // Three stages of a missing text give the same empty string or lead up to it: no dictionary in
    // the hub, then an empty one, then an entry under the banner's id.
    EXPECT_EQ("", banner->getBodyText());

    BannerInformationDict* texts = BannerInformationDict::create();
    texts->setInformations(CCDictionary::create());
    hub()->setBannerInfoDict(texts);
    EXPECT_EQ("", banner->getBodyText());
    BannerInformation* text = BannerInformation::create();
    text->setinformation2_body_text("活動說明");
    // Added after the dictionary was installed and after the body was asked for, yet found by the
    // next call: the banner does not keep an earlier answer.
    texts->getInformations()->setObject(text, "4");
    EXPECT_EQ("活動說明", banner->getBodyText());
    EXPECT_EQ(text, texts->getInfoById("4"));
    EXPECT_EQ(nullptr, texts->getInfoById("5"));
}

TEST_F(BannerInfosTest, theCacheMovesTheIdBehindTheUrl) {
    BannerInfos* table = banners({{"4", 6, 100, 200, 1, 0, 2, 3}});
    ASSERT_NE(nullptr, table);
    // Finish, function, image, start, url, id, priority, then the home flag, the notice flag and
    // the platform. The values of the row differ enough to show a swap between neighbours.
    const std::string expected = lvtest::StreamBytes()
                                     .container(1)
                                     .f64(200)
                                     .i32(3)
                                     .i32(7)
                                     .f64(100)
                                     .str("https://example.invalid/e")
                                     .str("4")
                                     .i32(6)
                                     .i32(1)
                                     .i32(0)
                                     .i32(2)
                                     .bytes();
    EXPECT_EQ(lvtest::hexBytes(expected), lvtest::hexBytes(streamOf(table)));
    BannerInfos* back = reload(table);
    auto* row = static_cast<BannerInfo*>(back->getmst_banner()->objectAtIndex(0));
    // Url and id are neighbouring strings, so reading them in the wrong order would still succeed
    // and would show only in these values.
    EXPECT_EQ("4", row->getid());
    EXPECT_EQ(2, row->getos_type());
    EXPECT_EQ("https://example.invalid/e", row->geturl());
}

TEST_F(BannerInfosTest, aGiftCodeCampaignRunsWithinItsPeriodBothEndsIncluded) {
    // With the time at 1000000, row 1 starts and row 2 ends at this very moment, and both count as
    // running. Row 3 starts one unit later and row 4 ended one unit earlier.
    SerialCodeInfos* table = load<SerialCodeInfos>("mst_serialcode", R"({"mst_serialcode":[
        {"id":"1","image_id":3,"start_datetime":1000000,"finish_datetime":1000100},
        {"id":"2","image_id":4,"start_datetime":999000,"finish_datetime":1000000},
        {"id":"3","image_id":5,"start_datetime":1000001,"finish_datetime":1000100},
        {"id":"4","image_id":6,"start_datetime":900000,"finish_datetime":999999}]})");
    ASSERT_NE(nullptr, table);
    std::vector<bool> available;
    for (CCObject* o : *table->getmst_serialcode())
        available.push_back(static_cast<SerialCodeInfo*>(o)->isAvailableSerialCode());
    EXPECT_EQ((std::vector<bool>{true, true, false, false}), available);
    // A campaign is written as finish, id, image, then start.
    EXPECT_EQ(lvtest::StreamBytes().container(1).f64(1000100).str("1").i32(3).f64(1000000).bytes(),
              streamOf(load<SerialCodeInfos>("one", R"({"mst_serialcode":[
                  {"id":"1","image_id":3,"start_datetime":1000000,"finish_datetime":1000100}]})")));
}

}  // namespace
