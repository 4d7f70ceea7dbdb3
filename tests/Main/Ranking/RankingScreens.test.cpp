// The ranking event's screens on real GL, in the main scene, against the loopback gateway serving the
// sample: the top pictures' strip wrapping round with one picture and absent with none, the list's paging
// buttons on its first, middle and last pages, the rank rewards' page written whole or refused, and the
// screens without a running event.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../Friend/SocialScreensFixture.h"
#include "CCFileUtils.h"
#include "CCScrollViewPage.h"
#include "CCValue.h"
#include "CCWebView.h"
#include "RankingConfirmLayer.h"
#include "RankingInfo.h"
#include "RankingInfos.h"
#include "RankingListLayers.h"
#include "RankingPageLayer.h"
#include "RankingTopImageArray.h"
#include "RankingTopLayer.h"
#include "TouchSprite.h"

namespace {

namespace rk = sample::ranking;
namespace fs = std::filesystem;
using RankingScreensTest = socialtest::SocialScreensTest;

// The event is looked up again on each call, so a changed finish time shows in the next one. With
// no event running it returns null, so a test that dereferences it needs a running event.
RankingInfo* runningEvent() { return GameManager::sharedGameManager()->getRankingInfos()->getAvailableRankingInfo(); }

// The ids run from 1 to count, and a count of 0 gives an empty array rather than null. The array
// is autoreleased: hand it on before frames run.
CCArray* topImages(int count) {
    CCArray* images = CCArray::create();
    for (int i = 1; i <= count; ++i) {
        RankingTopImageArray* image = RankingTopImageArray::create();
        image->settop_image_id(i);
        images->addObject(image);
    }
    return images;
}

// Only page_no and max_page_no vary. Every page carries the same single ranked row, so differences
// between two openings come from the paging alone.
std::string listReply(int page, int last) {
    return R"({"code":10000,"time":1711944000,"value":{"page_no":)" + std::to_string(page) +
           R"(,"max_page_no":)" + std::to_string(last) +
           R"(,"rank":3,"accumulated_total_point":10,"ranking":[{"id":"100000101","name":"A","level":9,"last_login":1711943000,"rank":1,"accumulated_total_point":500,"is_friend":0,"character_data.id":"1","character_data.mst_character_id":"1001","character_data.level":3}]}})";
}

// The tags keep the order of the array, so comparing them checks the order of the buttons too. The
// array must not be null, even for a row without buttons, and must hold nothing but CCNodes.
std::vector<int> tagsOf(CCArray* buttons) {
    std::vector<int> tags;
    for (CCObject* o : *buttons) tags.push_back(static_cast<CCNode*>(o)->getTag());
    return tags;
}

}  // namespace

// The wrap arithmetic is checked first on the static function, then on a live strip. A page is 640
// wide and page n sits at -640 * n: from page 0 of 2 the jump goes to the real page 2, at -1280,
// and from page 3 of 2 to page 1, at -640.
TEST_F(RankingScreensTest, withOnePictureTheStripStillWrapsAndWithNoneThereIsNoStrip) {
    // The ends are copies: page 0 shows the last picture, page count + 1 the first.
    const struct {
        int page, count;
        bool jumps;
        // Holds a meaning only where jumps is true; the 0 in the other rows is never compared.
        float offset;
    } cases[] = {{0, 1, true, -640}, {2, 1, true, -640}, {1, 1, false, 0},
                 {0, 2, true, -1280}, {3, 2, true, -640}, {2, 2, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " of " + std::to_string(c.count));
        float offset = 0;
        EXPECT_EQ(c.jumps, RankingTopLayer::wrapOffset(c.page, c.count, &offset));
        if (c.jumps) {
            EXPECT_FLOAT_EQ(c.offset, offset);
        }
    }
    // An auto-scroll tick from the copy after the last page starts again from the strip's start.
    EXPECT_FLOAT_EQ(-640, RankingTopLayer::autoScrollStart(-640, 2));
    EXPECT_FLOAT_EQ(0, RankingTopLayer::autoScrollStart(-1280, 2));

    // The pictures are set on the event before the screen opens, and the strip is then examined on
    // the newly opened screen.
    runningEvent()->settop_image_ids(topImages(1));
    RankingTopLayer* top = open<RankingTopLayer>(RankingTopLayer::kScreen);
    ASSERT_NE(nullptr, top);
    CCScrollViewPage* strip = top->getStrip();
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(3u, strip->getContainer()->getChildrenCount()) << "the picture and its two copies";
    // With one picture the copies are page 0, at 0, and page 2, at -1280. Both show the picture of
    // page 1, so both must land on -640.
    for (float end : {0.0f, -1280.0f}) {
        SCOPED_TRACE(end);
        strip->setContentOffset(CCPoint(end, 0), false);
        step(2);
        EXPECT_FLOAT_EQ(-640, strip->getContentOffset().x) << "back on the one real page";
        // After a jump the skip counter stands at the full skip count. Without a strip, further
        // down, it stays at 0.
        EXPECT_EQ(top->getSkipCount(), top->getSkipCounter());
    }
    // The hub is left before it is opened again with other pictures. The wait asks for the new
    // layer and for the end of the switch, since the next change of screen follows at once.
    main->prepareMainLayer(MainScene::kLayerMyPage, true);
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == MainScene::kLayerMyPage && !main->isSwitching(); }));

    runningEvent()->settop_image_ids(topImages(0));
    top = open<RankingTopLayer>(RankingTopLayer::kScreen);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(nullptr, top->getStrip());
    EXPECT_EQ(0, top->getSkipCounter());
}

// Each case opens the list with its own gateway reply and reads the buttons built from it, then
// returns to the hub so that the next opening sends a new request.
TEST_F(RankingScreensTest, thePagingRowOffersOnlyTheWaysThatLeadToAnotherPage) {
    const struct {
        int page, last;
        std::vector<int> tags;
    } cases[] = {
        {1, 1, {}},
        {3, 3, {RankingConfirmLayer::kTagFirstPage, RankingConfirmLayer::kTagPreviousPage}},
        {1, 3, {RankingConfirmLayer::kTagNextPage, RankingConfirmLayer::kTagLastPage}},
        {2, 3, {5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " of " + std::to_string(c.last));
        // The reply must be in place before the screen opens, because opening it sends the
        // request.
        env->gateway().onJson("QuestService.getRankingList", listReply(c.page, c.last));
        RankingConfirmLayer* list = open<RankingConfirmLayer>(RankingConfirmLayer::kScreen);
        ASSERT_NE(nullptr, list);
        ASSERT_NE(nullptr, list->getRankingListData());
        // For page 1 of 1 the group is empty, yet the paging row itself still counts among the
        // list's two rows.
        EXPECT_EQ(c.tags, tagsOf(list->getBtnPagingGroup()));
        // A ranked row and the paging row.
        EXPECT_EQ(2u, list->getList()->getButtons()->count());
        main->prepareMainLayer(RankingTopLayer::kScreen, true);
        ASSERT_TRUE(until([&] { return main->getCurrentLayer() == RankingTopLayer::kScreen && !main->isSwitching(); }));
    }
    // Paging stays within the pages.
    EXPECT_EQ(3, RankingConfirmLayer::pageFor(RankingConfirmLayer::kTagNextPage, 3, 3));
    EXPECT_EQ(1, RankingConfirmLayer::pageFor(RankingConfirmLayer::kTagPreviousPage, 1, 3));
    // A last page of 0 still leads to page 1, so the lower bound wins over the upper one.
    EXPECT_EQ(1, RankingConfirmLayer::pageFor(RankingConfirmLayer::kTagLastPage, 1, 0));
    const auto calls = env->gateway().callsTo("QuestService.getRankingList");
    // One request for each of the four openings. The arguments are checked by position, so a new
    // one placed before them would shift the indexes 5 and 6.
    ASSERT_EQ(4u, calls.size());
    EXPECT_EQ(sample::servercalls::kRankingId, calls[0].arg(5));
    EXPECT_EQ("1", calls[0].arg(6)) << "the overall top first";
}

// The writer is tried alone first, in a good and in a blocked folder, then through the screen with
// the writable path pointing at the blocked one. On success it returns the full path of the page,
// on failure an empty string.
TEST_F(RankingScreensTest, theRankRewardsPageIsWrittenWholeAndAnUnwritableFolderShowsTheError) {
    lvtest::TempDir pages;
    const std::string page = RankingRewardLayer::writePage(pages.str(), "<p>1</p>");
    ASSERT_EQ(pages.str() + "/" + RankingRewardLayer::kPage, page);
    EXPECT_EQ(std::string(sample::core::kRankingHeader) + "<p>1</p>" + sample::core::kRankingFooter,
              lvtest::readFile(page));

    // "html" is a file: its folder cannot be made.
    lvtest::TempDir blocked;
    blocked.write("html", "not a folder");
    EXPECT_EQ("", RankingRewardLayer::writePage(blocked.str(), "<p>1</p>"));

    // The writable path is shared by the whole process, so the old value is kept here and put back
    // before the second opening, which needs a folder it can write to. It ends in a slash, unlike
    // the folders given to writePage above.
    const std::string writable = CCFileUtils::sharedFileUtils()->getWritablePath();
    CCFileUtils::sharedFileUtils()->setWritablePath(blocked.str() + "/");
    main->prepareMainLayer(RankingRewardLayer::kScreen, true);
    ASSERT_TRUE(until([&] { return main->getDialog() != nullptr; }));
    auto* dialog = dynamic_cast<DialogLayer*>(main->getDialog());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(RankingRewardLayer::kDialogWriteFailed, dialog->getMessageType());
    auto* rewards = dynamic_cast<RankingRewardLayer*>(main->getMainLayer());
    ASSERT_NE(nullptr, rewards);
    // Gives a web view time to turn up late; checked at once, its absence would prove little.
    step(30);
    EXPECT_EQ(nullptr, rewards->getWebView()) << "no page to show";
    CCFileUtils::sharedFileUtils()->setWritablePath(writable);

    // A written page is shown, and its web view goes when the screen leaves.
    main->removeDialog();
    main->prepareMainLayer(RankingRewardLayer::kScreen, true);
    // The failed screen has the same type as the new one, so the wait also asks for a different
    // object, and for its web view to exist.
    ASSERT_TRUE(until([&] {
        auto* s = dynamic_cast<RankingRewardLayer*>(main->getMainLayer());
        return s && s != rewards && s->getWebView() != nullptr;
    }));
    // The reference keeps the view alive after its screen has gone, so that isDestroyed can still
    // be asked.
    CCRefPtr<CCWebView> view = dynamic_cast<RankingRewardLayer*>(main->getMainLayer())->getWebView();
    EXPECT_EQ("file://" + writable + RankingRewardLayer::kPage, view->getURL());
    EXPECT_TRUE(view->isVisible());
    main->prepareMainLayer(RankingTopLayer::kScreen, true);
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == RankingTopLayer::kScreen && !main->isSwitching(); }));
    EXPECT_TRUE(view->isDestroyed());
}

TEST_F(RankingScreensTest, withoutARunningEventNothingIsAskedAndTheHubShowsDashes) {
    // Ten seconds before the server's time the event counts as finished. It is therefore no longer
    // found as running, and it heads the history's list at the end of this test.
    runningEvent()->setfinish_datetime(sample::kServerTime - 10);
    ASSERT_EQ(nullptr, runningEvent());
    RankingTopLayer* top = open<RankingTopLayer>(RankingTopLayer::kScreen);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(nullptr, top->getRankingInfo());
    EXPECT_EQ(nullptr, top->getRankingPointData());
    // A list named by the history for an id no event has asks for nothing either.
    main->setArgs(CCString::create("999"));
    main->prepareMainLayer(RankingConfirmLayer::kScreen, true);
    ASSERT_TRUE(until([&] {
        auto* s = dynamic_cast<RankingConfirmLayer*>(main->getMainLayer());
        return s && s->isLoaded() && !main->isSwitching();
    }));
    EXPECT_EQ(nullptr, main->getArgs()) << "the argument is used once";
    // Twenty more steps let a late request reach the gateway before the calls are counted as none.
    step(20);
    EXPECT_TRUE(env->gateway().callsTo("QuestService.getRankingPoint").empty());
    EXPECT_TRUE(env->gateway().callsTo("QuestService.getRankingList").empty());
    // The history lists the finished events, the latest first.
    EXPECT_EQ((std::vector<std::string>{sample::servercalls::kRankingId, rk::kPastRankingId}),
              RankingHistoryLayer::pastEvents(sample::kServerTime));
}

// The type of the argument decides: the reply object is taken as it is, the same pointer and not a
// copy, while a string with the same total is refused. Either way the argument is used up.
TEST_F(RankingScreensTest, thePointRewardsTakeOnlyTheHubsReplyAsTheirArgument) {
    // Held here: the frames drain the autorelease pool.
    CCRefPtr<RankingPointData> points = RankingPointData::create();
    points->setaccumulated_total_point(1500);
    CCRefPtr<CCString> text = CCString::create("1500");
    const struct {
        // Plain pointers; the two references above own the objects for the whole loop.
        CCObject* argument;
        bool taken;
    } cases[] = {{points.get(), true}, {text.get(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken ? "the reply" : "a text");
        main->setArgs(c.argument);
        RankingPointRewardLayer* rewards = open<RankingPointRewardLayer>(RankingPointRewardLayer::kScreen);
        ASSERT_NE(nullptr, rewards);
        EXPECT_EQ(c.taken ? points.get() : nullptr, rewards->getRankingPointData());
        EXPECT_EQ(nullptr, main->getArgs());
        main->prepareMainLayer(RankingTopLayer::kScreen, true);
        ASSERT_TRUE(until([&] { return main->getCurrentLayer() == RankingTopLayer::kScreen && !main->isSwitching(); }));
    }
    // Past the first reward's 1000 points the next is the second's 10000.
    EXPECT_EQ("還差8500點", RankingPointRewardLayer::headerText(runningEvent()->getSortedPointAwards(), 1500));
    // A total equal to the threshold counts as reached. At 1500 the header gives the distance,
    // 10000 - 1500 = 8500; at exactly 10000 it no longer does.
    EXPECT_EQ("1隻獲得！", RankingPointRewardLayer::headerText(runningEvent()->getSortedPointAwards(), 10000));
}

// The hub is opened once with the sample's settings and once with a file holding both keys.
// Setting 105 is in tenths, so "25" becomes 2.5, while 106 is taken as it stands.
TEST_F(RankingScreensTest, appSettings105And106SetTheStripsIntervalAndSkipsAndWithoutThemTheDefaultsHold) {
    RankingTopLayer* top = open<RankingTopLayer>(RankingTopLayer::kScreen);
    ASSERT_NE(nullptr, top);
    EXPECT_FLOAT_EQ(4.0f, top->getAutoScrollInterval()) << "the sample's settings have neither key";
    EXPECT_EQ(1, top->getSkipCount());
    main->prepareMainLayer(MainScene::kLayerMyPage, true);
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == MainScene::kLayerMyPage && !main->isSwitching(); }));

    lvtest::TempDir settings;
    sample::SampleDeployment d(socialtest::kKeys);
    d.addPlist("plist/appsettings.enc", {{"101", "1"}, {"105", "25"}, {"106", "3"}});
    for (const sample::SampleFile& file : d.files()) settings.write(file.path(), file.bytes());
    std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
    // The first search path that has the file wins, so the new folder goes to the front and hides
    // the sample's settings. The paths are shared by the process, hence the removal of that same
    // first entry at the end.
    paths.insert(paths.begin(), settings.str() + "/");
    CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
    top = open<RankingTopLayer>(RankingTopLayer::kScreen);
    ASSERT_NE(nullptr, top);
    EXPECT_FLOAT_EQ(2.5f, top->getAutoScrollInterval());
    EXPECT_EQ(3, top->getSkipCount());
    paths.erase(paths.begin());
    CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
}

TEST_F(RankingScreensTest, aHistoryBannerOpensTheListOfThatPastEventAndItsReturnLeadsBack) {
    RankingHistoryLayer* history = open<RankingHistoryLayer>(RankingHistoryLayer::kScreen);
    ASSERT_NE(nullptr, history);
    // Only the finished event has a banner in the sample: the running one's is missing, so it is left out.
    ASSERT_EQ(1u, history->getBtnList()->count());
    auto* banner = static_cast<TouchSprite*>(history->getBtnList()->objectAtIndex(0));
    // The middle of the banner in its own coordinates, turned into world coordinates for the tap.
    const CCPoint at = banner->convertToWorldSpace(CCPoint(banner->getContentSize().width / 2, banner->getContentSize().height / 2));
    tapOn(at);
    ASSERT_TRUE(until([&] {
        auto* s = dynamic_cast<RankingConfirmLayer*>(main->getMainLayer());
        // The end of the switch is not enough: isLoaded is awaited too, so that the request has
        // been made before the calls are counted.
        return s && !main->isSwitching() && s->isLoaded();
    }));
    auto* list = dynamic_cast<RankingConfirmLayer*>(main->getMainLayer());
    ASSERT_NE(nullptr, list->getRankingInfo());
    EXPECT_EQ(rk::kPastRankingId, list->getRankingInfo()->getid());
    const auto calls = env->gateway().callsTo("QuestService.getRankingList");
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(rk::kPastRankingId, calls[0].arg(5));
    step(30);
    // The handler of the back key is called directly. From a list opened by a banner it must lead
    // to the history, not to the hub.
    list->onClickKeyBackCallBack();
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == RankingHistoryLayer::kScreen && !main->isSwitching(); }));
}
