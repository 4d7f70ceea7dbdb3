// The mission top, the detail list and the popup on real GL, in the main scene, against the loopback
// gateway serving the sample: the group windows with their badge, the list of a group, a cleared
// mission's reward taken through the server, the over-limit popup that sends nothing, the empty list of
// a group the table or the reply lacks, and what the popup shows for each kind of reward.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../UICommon/UiKitFixture.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "AppDelegate.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCNotificationCenter.h"
#include "CTwTool.h"
#include "CallbackRecorder.h"
#include "DeploymentFolder.h"
#include "DialogLayer.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "MainScene.h"
#include "MissionDetailLayer.h"
#include "MissionDict.h"
#include "MissionInfo.h"
#include "MissionInfos.h"
#include "MissionRules.h"
#include "MissionPopupLayer.h"
#include "MissionStatusAll.h"
#include "MissionTopLayer.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "NewInformation.h"
#include "Pieces.h"
#include "RowSearch.h"
#include "recording/RecordingHost.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"

namespace {

namespace m = sample::missions;
using sample::uikit::Box;

// SetUp hands the data key to AppConfig as well, so the client reads the deployment with the key
// it was written with.
const sample::SampleKeys kKeys{"mssnK3y8", "testbttl"};
constexpr const char* kStatusCall = "MissionService.getMissionStatus";
constexpr const char* kCompleteCall = "MissionService.missionComplete";

CCPoint boxCentre(const Box& b) { return CCPoint(b.left + b.width / 2, b.bottom + b.height / 2); }

// The first bitmap-font label inside a node, or "".
std::string labelIn(CCNode* node) {
    // A cocos2d node without children may return a null array, which the loop condition checks
    // before counting.
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i)
        if (auto* label = dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i))) return label->getString();
    return "";
}
// Whether the symbol of the shown scene is still on the player.
bool onStage(CCFlashPlayer* player, int index) {
    // A symbol has to be found and have a parent: one taken off its parent counts as gone even if
    // the player still returns it.
    CCNode* symbol = player->getObjectFromIndex(static_cast<unsigned int>(index));
    return symbol && symbol->getParent();
}
// Whether the popup's OK button is live (the waiting scene is filled).
bool okShown(MissionPopupLayer* popup) {
    // A missing popup, player or symbol gives false instead of a crash, so this can be polled from
    // the frame the popup is asked for. The index depends on the popup's type, since the reward
    // and over-limit scenes number their symbols separately.
    CCFlashPlayer* player = popup ? popup->getPlayer() : nullptr;
    CCNode* ok = player ? player->getObjectFromIndex(
                              static_cast<unsigned int>(MissionPopupLayer::indicesFor(popup->getType()).ok))
                        : nullptr;
    // The button is a tagged child added to the OK symbol, so the symbol being there is not
    // enough.
    return ok && ok->getChildByTag(MissionPopupLayer::kTagOk);
}
// Counts direct children only; players nested deeper are left out.
int playersAmong(CCNode* node) {
    int n = 0;
    CCArray* children = node->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i)
        n += dynamic_cast<CCFlashPlayer*>(children->objectAtIndex(i)) != nullptr;
    return n;
}

// Writes the sample deployment once for the suite, then gives each test its own gateway, freshly
// loaded hub and main scene. The open helpers drive the real screens by taps and return null on
// failure, so a test checks the pointer before going on.
class MissionScreensTest : public uikittest::UiKitTest {
protected:
    static void SetUpTestSuite() {
        s_dir = new lvtest::TempDir();
        sample::SampleDeployment d(kKeys);
        sample::buildSample(d);
        std::string error;
        s_written = d.write(s_dir->str() + "/d", &error);
        // A failure here is recorded, and the flag stays false so that SetUp stops each test
        // before it looks for files that were not written.
        if (!s_written) ADD_FAILURE() << error;
    }
    static void TearDownTestSuite() { delete s_dir; }

    void SetUp() override {
        UiKitTest::SetUp();
        ASSERT_TRUE(s_written);
        director()->setAnimationInterval(uikittest::kFrame);
        // Set before the master data is loaded, and unset in TearDown because the shared config
        // outlives the test.
        AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
        std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
        // Put in front because the file utilities search the paths in order: the sample's files
        // win over others of the same name, and resources win over assets.
        paths.insert(paths.begin(), {at("resources") + "/", at("assets") + "/"});
        CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
        env = std::make_unique<lvgateway::ServerApiEnvironment>();
        folder = std::make_unique<lvgateway::DeploymentFolder>(at(""));
        folder->serve(env->gateway());
        GameManager* gm = hub();
        gm->setCurrentTime(sample::kServerTime);
        // The call returns how many master files it took on; the loading itself ends some frames
        // later, so the second wait is needed before a screen reads the tables.
        ASSERT_EQ(kMasterFileTypeCount, gm->loadMasterData());
        ASSERT_TRUE(until([&] { return gm->isMasterDataLoaded(); }));
        // Held by a counted pointer because the wait below runs director frames, and an
        // autoreleased object could be gone before the reply calls it.
        auto receiver = CCRefPtr<lvtest::CallbackRecorder<>>(lvtest::CallbackRecorder<>::create());
        env->loader()->requestAllUserData(receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply));
        ASSERT_TRUE(until([&] { return receiver->calls == 1; }));
        ASSERT_NE(nullptr, gm->getMyItemArray());
        // The hub and the test share this object, so a test can read the badge count after a
        // screen has changed it.
        news = NewInformation::create();
        news->setmission(sample::servercalls::kMissionsToCollect);
        gm->setMyNewInformation(news);
        // The home screen the scene opens on has greeted this login and polled the news just now.
        gm->setIsInitFinished(true);
        gm->setPrevNewInfoTime(gm->getCurrentTime());
        // With the switch on, the top has its fourth window, which opening group 4 needs. The
        // first test turns it off to see the window go.
        CTwTool::Instance()->SetButtonSwitch(1);
        // Keeps what follows the first space of a line. A line without a space stays whole,
        // because npos + 1 wraps around to 0.
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
        // Drops what the opening of the main scene traced, so a test compares only the lines that
        // follow.
        trace.clear();
    }
    void TearDown() override {
        // The sink holds this fixture's address, so it is detached before anything else is taken
        // down.
        GameTrace::setSink({});
        // TearDown also runs after a failed assertion in SetUp, when there may be no scene yet.
        // The scene goes while the hub and the gateway still exist.
        if (main) main->removeFromParentAndCleanup(true);
        main = nullptr;
        CTwTool::Instance()->SetButtonSwitch(0);
        // The folder serves through the gateway owned by the environment, so it goes first.
        folder.reset();
        env.reset();
        // The hub is a singleton; purging it keeps the tables, items and statuses a test changed
        // out of the next one.
        GameManager::purge();
        AppConfig::shared().unset(AppConfig::kDataKey);
        UiKitTest::TearDown();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }
    static std::string at(const std::string& relative) { return s_dir->str() + "/d/" + relative; }

    // Director frames with a little real time between them for the gateway.
    bool until(const std::function<bool()>& done) { return env->framesUntil(done); }
    // A tap and the frames its release animation takes.
    void tapOn(const CCPoint& p) {
        tap(p.x, p.y);
        step(6);
    }
    // Null while another layer is the main one, so this and detail() double as the test for which
    // screen has arrived.
    MissionTopLayer* top() { return dynamic_cast<MissionTopLayer*>(main->getMainLayer()); }
    MissionDetailLayer* detail() { return dynamic_cast<MissionDetailLayer*>(main->getMainLayer()); }

    // The top screen with its windows live.
    MissionTopLayer* openTop() {
        main->prepareMainLayer(MissionTopLayer::kScreen, true);
        // Loaded, with buttons and no longer switching: a tap sent earlier could find no window to
        // hit.
        const bool shown = until([&] {
            return top() && top()->isLoaded() && top()->getButtons()->count() > 0 && !main->isSwitching();
        });
        EXPECT_TRUE(shown);
        // The helper returns a value, so it cannot use the ASSERT macros; it reports with EXPECT
        // and returns null for the caller to check.
        return shown ? top() : nullptr;
    }
    // The detail of the group, opened from its window, with its return button live.
    MissionDetailLayer* openDetail(int group) {
        if (!openTop()) return nullptr;
        // Groups count from 1 and the boxes from 0: group 2, the daily one, is opened by
        // kWindowBoxes[1].
        tapOn(boxCentre(m::kWindowBoxes[group - 1]));
        // The detail has a single screen button, the return button; the buttons of the rows are
        // counted apart, in getRowButtons().
        const bool shown = until([&] {
            return detail() && detail()->getScreenButtons()->count() == 1 && !main->isSwitching();
        });
        EXPECT_TRUE(shown) << "group " << group;
        step(12);  // the rows slide in
        return shown ? detail() : nullptr;
    }
    // The first row's place on the screen: the list's top less the margin, rows centred in the list.
    static CCPoint firstRowCentre() {
        return CCPoint(MissionDetailLayer::kListX + MissionDetailLayer::kListWidth / 2,
                       MissionDetailLayer::kListY + MissionDetailLayer::kListHeight - MissionDetailLayer::kListMargin -
                           m::kRowBox.height / 2);
    }
    // Pixels of the colour in a box of the first row (row coordinates around its centre).
    int rowInk(const Box& inRow, sample::Colour colour) {
        const CCPoint c = firstRowCentre();
        // The box is drawn in by 4 on each side to keep its edges out of the count: a box 60 wide
        // and 30 high is sampled over 52 by 22. The thresholds in the tests are counts within this
        // smaller area.
        return inkIn(CCRect(c.x + inRow.left + 4, c.y + inRow.bottom + 4, inRow.width - 8, inRow.height - 8),
                     [&](const ccColor4B& p) { return looksLike(p, {colour.r, colour.g, colour.b}, 12); })
            .count;
    }

    // Shared by the suite, because writing the sample anew for each test would repeat the same
    // work; the tests only read it.
    static lvtest::TempDir* s_dir;
    static bool s_written;
    // Declared before the folder, so that even without TearDown the folder, which uses the
    // gateway, is destroyed first.
    std::unique_ptr<lvgateway::ServerApiEnvironment> env;
    std::unique_ptr<lvgateway::DeploymentFolder> folder;
    NewInformation* news = nullptr;
    MainScene* main = nullptr;
    std::vector<std::string> trace;
};
lvtest::TempDir* MissionScreensTest::s_dir = nullptr;
bool MissionScreensTest::s_written = false;

}  // namespace

TEST_F(MissionScreensTest, theTopShowsAWindowPerGroupWithItsBadgeAndAWindowOpensItsGroup) {
    MissionTopLayer* screen = openTop();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1u, env->gateway().callsTo(kStatusCall).size());
    EXPECT_EQ(1, screen->getClearedCount(MissionTypes::Main));
    EXPECT_EQ(0, screen->getClearedCount(MissionTypes::Daily));
    EXPECT_EQ(1, news->getmission()) << "the home badge takes the waiting rewards";
    EXPECT_EQ(5u, screen->getButtons()->count()) << "return and four windows";
    EXPECT_EQ(1, playersAmong(screen->getPlayer())) << "one badge, the main group's";

    // Without the publisher's switch the bonus window is gone.
    CTwTool::Instance()->SetButtonSwitch(0);
    // Opening the top again replaces the layer, so the pointer has to be taken anew.
    screen = openTop();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(4u, screen->getButtons()->count());
    EXPECT_FALSE(onStage(screen->getPlayer(), MissionTopLayer::kWindows[3].symbol));

    // A value unlike the one expected below, so the 1 found after the tap must have been set on
    // the way. 1 stands for no remembered offset, while 0 is a real one.
    hub()->setPrevScrollOffset(-300);
    tapOn(boxCentre(m::kWindowBoxes[1]));
    ASSERT_TRUE(until([&] { return detail() != nullptr; }));
    EXPECT_EQ(MissionTypes::Daily, detail()->getGroup());
    EXPECT_EQ(nullptr, main->getMissionArgs()) << "the detail took the hand-over";
    EXPECT_EQ(1, hub()->getPrevScrollOffset()) << "a window forgets the remembered offset";
    std::vector<std::string> ours;
    for (const std::string& line : trace)
        if (line.rfind("screen", 0) == 0 || line.rfind("call Mission", 0) == 0) ours.push_back(line);
    // Both openings of the top ask for the status, and each trace line ends with the reply's code.
    // Nothing follows screen 104: the detail works from the status handed over by the top and
    // makes no request of its own.
    const std::string status = std::string("call ") + kStatusCall + " 10000";
    EXPECT_EQ((std::vector<std::string>{"screen 103", status, "screen 103", status, "screen 104"}), ours);
}

TEST_F(MissionScreensTest, aClearedMissionsRewardIsTakenThroughTheServerAndTheListShowsWhatItUnlocked) {
    MissionDetailLayer* screen = openDetail(1);
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(1u, screen->getCurrentMissions().size()) << "the first mission; the second waits for its reward";
    EXPECT_EQ("1", screen->getCurrentMissions()[0]->getid());
    EXPECT_GT(rowInk(m::kRowClearedBox, m::kRowClearedColour), 1000) << "the cleared mark";

    // The 300 ms hold the reply back long enough to look at the screen while the request is under
    // way; without them the popup could arrive before the checks on the disabled buttons.
    env->gateway().inject(kCompleteCall, {lvgateway::GatewayFault::Delay, 1, std::chrono::milliseconds(300)});
    tapOn(firstRowCentre());
    ASSERT_TRUE(until([&] { return env->gateway().callsTo(kCompleteCall).size() == 1; }));
    // Argument 5 of the call carries the mission's id.
    EXPECT_EQ("1", env->gateway().callsTo(kCompleteCall)[0].arg(5));
    auto* back = dynamic_cast<TouchSprite*>(screen->getScreenButtons()->objectAtIndex(0));
    ASSERT_NE(nullptr, back);
    EXPECT_TRUE(back->getTouchDisable()) << "the buttons stay off until the reply";
    // A second tap during the wait, which must be swallowed; the count of calls is checked once
    // the reply is in.
    tapOn(firstRowCentre());
    ASSERT_TRUE(until([&] { return screen->getPopup() != nullptr; }));
    EXPECT_EQ(1u, env->gateway().callsTo(kCompleteCall).size()) << "exactly one request";
    EXPECT_EQ(MissionPopupLayer::kTypeReward, screen->getPopup()->getType());
    EXPECT_FALSE(back->getTouchDisable()) << "and come back with it";
    // The screen's own copy of the status is updated, and the rebuilt list below is worked out
    // from it.
    EXPECT_EQ(1, screen->getStatus()->getMainMissionStatusById("1")->getreward_flag());
    EXPECT_EQ(0, news->getmission());
    EXPECT_EQ(0u, hub()->getMyItemArray()->getMyItems()->count()) << "the reply's items replace the player's";

    // OK: the popup goes and the list shows the unlocked mission, marked new.
    ASSERT_TRUE(until([&] { return okShown(screen->getPopup()); }));
    const Box ok = m::kPopupOkBox;
    // Tapped only after okShown() has held, since until then the popup has no button to take the
    // touch.
    tapOn(boxCentre(ok));
    ASSERT_TRUE(until([&] { return screen->getPopup() == nullptr; }));
    ASSERT_EQ(1u, screen->getCurrentMissions().size());
    EXPECT_EQ("2", screen->getCurrentMissions()[0]->getid());
    // The mission being handled is let go together with the popup, so the next tap starts afresh.
    EXPECT_EQ(nullptr, screen->getHandledMission());
    // The pixels are read from a drawn frame, so the rebuilt list needs one before its colours are
    // counted.
    step();
    EXPECT_EQ(0, rowInk(m::kRowClearedBox, m::kRowClearedColour)) << "not cleared";
    EXPECT_GT(rowInk({-300, 40, 60, 30}, m::kNewMarkColour), 400) << "the new mark";
}

TEST_F(MissionScreensTest, aRewardPastALimitShowsTheExcessAndSendsNothing) {
    MyItem* held = hub()->getMyItemArray()->getMyItemById(sample::servercalls::kItemId);
    ASSERT_NE(nullptr, held);
    // Raises the stock so that the reward passes the maximum by exactly 1, the excess the popup
    // has to report.
    held->setitem_num(99);
    MissionDetailLayer* screen = openDetail(1);
    ASSERT_NE(nullptr, screen);
    tapOn(firstRowCentre());
    ASSERT_TRUE(until([&] { return screen->getPopup() != nullptr; }));
    EXPECT_EQ(MissionPopupLayer::kTypeOverLimit, screen->getPopup()->getType());
    EXPECT_EQ(std::vector<int>{1}, screen->getPopup()->getOverNum());
    // Some frames for a wrongly sent request to reach the gateway; checking at once could pass too
    // early.
    step(10);
    EXPECT_TRUE(env->gateway().callsTo(kCompleteCall).empty());
    // The back key closes the popup first, then leaves for the top.
    screen->onClickKeyBackCallBack();
    ASSERT_TRUE(until([&] { return screen->getPopup() == nullptr; }));
    // One press of the back key is used up by the popup, so the detail is still the current layer.
    EXPECT_EQ(MissionDetailLayer::kScreen, main->getCurrentLayer());
}

TEST_F(MissionScreensTest, aGroupTheTableOrTheReplyLacksShowsAnEmptyList) {
    const struct {
        int group;
        const char* reply;  // null: the sample's
    } cases[] = {
        {3, nullptr},
        {4, nullptr},
        {2, R"({"code":10000,"time":1711944000,"value":{"1":{}}})"},
    };
    // Two ways to an empty list: groups 3 and 4 come with the sample as it is, while group 2 is in
    // the table and loses its status because the replaced reply holds group 1 alone.
    for (const auto& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group));
        // Replaced before the detail is opened, because the status is asked for by the top on the
        // way there.
        if (c.reply) env->gateway().onJson(kStatusCall, c.reply);
        MissionDetailLayer* screen = openDetail(c.group);
        ASSERT_NE(nullptr, screen);
        EXPECT_TRUE(screen->getCurrentMissions().empty());
        EXPECT_EQ(0u, screen->getRowButtons()->count());
        // No holder node is made for an empty list, so there is nothing to scroll or touch.
        EXPECT_EQ(nullptr, screen->getList()->getChildByTag(TouchListLayer::kHolderTag));
    }
}

TEST_F(MissionScreensTest, thePopupShowsTheRewardOrItsExcessInTheSlotsOfItsKind) {
    const struct {
        const char* what;
        MissionPopupLayer::PopupTypes type;
        int objType;
        const char* objId;
        const char* missionId;
        // The excess handed to the popup: five numbers for all materials, one for a single kind,
        // empty when the reward was taken.
        std::vector<int> over;
        std::vector<std::string> amounts;  // the five slots; empty: the single place
        std::string single;
        // True for mission 1 alone, whose reward unlocks mission 2; the over-limit cases expect
        // none.
        bool notice;
    } cases[] = {
        {"all materials over one limit", MissionPopupLayer::kTypeOverLimit, 2, "0", "21", {0, 0, 5, 0, 0},
         {"0", "0", "5", "0", "0"}, "", false},
        {"all materials taken", MissionPopupLayer::kTypeReward, 2, "0", "2", {}, {"7", "7", "7", "7", "7"}, "", false},
        {"money taken, unlocking one", MissionPopupLayer::kTypeReward, 1, "0", "1", {}, {}, "7", true},
        {"an item over its maximum", MissionPopupLayer::kTypeOverLimit, 5, "501", "1", {3}, {}, "3", false},
    };
    CCLayer* parent = CCLayer::create();
    scene->addChild(parent);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionInfo* row = MissionInfo::create();
        row->setid(c.missionId);
        row->setobj_type(c.objType);
        row->setobj_id(c.objId);
        // The same 7 in all cases, so a popup that showed the reward where the excess belongs
        // would give 7 instead of 5 or 3.
        row->setobj_num(7);
        MissionPopupLayer* popup = MissionPopupLayer::create(parent);
        ASSERT_NE(nullptr, popup);
        popup->setMissionInfo(row);
        popup->setOverNum(c.over);
        parent->addChild(popup);
        // Comes after the row and the excess have been set, since the popup takes its texts from
        // them; the type picks the scene and with it the symbol indices.
        popup->animeIn(c.type);
        const MissionPopupLayer::Indices at = MissionPopupLayer::indicesFor(c.type);
        CCFlashPlayer* player = popup->getPlayer();
        ASSERT_NE(nullptr, player);
        ASSERT_TRUE(until([&] { return okShown(popup); }));
        // In cocos2d the lower priority number is asked first, so the popup gets a touch before
        // the layer beneath it.
        EXPECT_EQ(parent->getTouchPriority() - 10, popup->getTouchPriority());
        // The two layouts exclude each other: a single amount takes the five slots off the stage,
        // and five amounts take the single place off.
        if (c.amounts.empty()) {
            EXPECT_EQ(c.single, labelIn(player->getObjectFromIndex(at.single)));
            for (int i = 0; i < MissionPopupLayer::kSlots; ++i) EXPECT_FALSE(onStage(player, at.firstAmount + i));
        } else {
            EXPECT_FALSE(onStage(player, at.single));
            for (int i = 0; i < MissionPopupLayer::kSlots; ++i)
                EXPECT_EQ(c.amounts[static_cast<std::size_t>(i)], labelIn(player->getObjectFromIndex(at.firstAmount + i)))
                    << "slot " << i;
        }
        // A negative index means that this type's scene has no notice symbol to look for.
        if (at.notice >= 0) {
            EXPECT_EQ(c.notice, onStage(player, at.notice));
        }
        // Without a close handler the popup closes and leaves its parent as it was.
        const unsigned int children = parent->getChildrenCount();
        popup->animeOut();
        step(6);
        // Closing alone neither adds nor removes a child: with no handler set, the popup is still
        // on its parent.
        EXPECT_EQ(children, parent->getChildrenCount());
        // Removed by hand for that reason, or the next case would open its popup on top of this
        // one.
        popup->removeFromParentAndCleanup(true);
    }
}

namespace {

// The touch button of that tag in the node's subtree, or null.
TouchSprite* buttonTagged(CCNode* node, int tag) {
    if (!node) return nullptr;
    // Checks the node itself before going deeper. The cast matters as much as the tag, because
    // other kinds of nodes may carry the same number.
    if (auto* button = dynamic_cast<TouchSprite*>(node); button && button->getTag() == tag) return button;
    CCArray* children = node->getChildren();
    // Depth first in child order, so with several matches the first branch holding one wins.
    for (unsigned int i = 0; children && i < children->count(); ++i)
        if (TouchSprite* found = buttonTagged(dynamic_cast<CCNode*>(children->objectAtIndex(i)), tag)) return found;
    return nullptr;
}

}  // namespace

TEST_F(MissionScreensTest, anOpenMissionLeadsToItsScreenRememberingTheListsOffset) {
    MissionDetailLayer* screen = openDetail(2);
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(1u, screen->getCurrentMissions().size()) << "the daily group's first mission, open";
    // Opening from a window leaves 1, no remembered offset, so the 0 read after the tap must come
    // from the row's own handling.
    EXPECT_EQ(1, hub()->getPrevScrollOffset());
    tapOn(firstRowCentre());
    // Waits for the switch to end as well as for the new layer, so the trace is read when the
    // change is complete.
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == 201 && !main->isSwitching(); }));
    EXPECT_EQ(0, hub()->getPrevScrollOffset()) << "the list's offset, to open at when coming back";
    EXPECT_EQ("screen 201", trace.back());
}

TEST_F(MissionScreensTest, aFailedRewardOffersCloseAndReloadAndReloadOpensTheReloadScreen) {
    // A code other than the 10000 of the good replies, with a message the dialog has to show word
    // for word.
    env->gateway().onJson(kCompleteCall, R"({"code":30000,"message":"維護中","time":1711944000})");
    MissionDetailLayer* screen = openDetail(1);
    ASSERT_NE(nullptr, screen);
    tapOn(firstRowCentre());
    // Waits for the button inside the dialog too, because the test taps it further down.
    ASSERT_TRUE(until([&] { return screen->getDialog() && buttonTagged(screen->getDialog(), MessageDialog::kTagYes); }));
    EXPECT_EQ(nullptr, screen->getPopup());
    EXPECT_EQ("維護中", screen->getDialog()->getLiteralText());
    EXPECT_TRUE(screen->getDialog()->hasNoCallback()) << "Close beside Reload";
    // A refused reward leaves both the status and the badge count as they were, so the mission can
    // still be collected.
    EXPECT_EQ(0, screen->getStatus()->getMainMissionStatusById("1")->getreward_flag());
    EXPECT_EQ(1, news->getmission());

    tapOn(centreOf(buttonTagged(screen->getDialog(), MessageDialog::kTagYes)));
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == MainScene::kLayerReload && !main->isSwitching(); }));
    // The reload layer is screen 105, and its opening is the last thing traced.
    EXPECT_EQ("screen 105", trace.back());
}

TEST_F(MissionScreensTest, comingBackToTheForegroundRebuildsTheListATenthOfASecondLater) {
    MissionDetailLayer* screen = openDetail(1);
    ASSERT_NE(nullptr, screen);
    // Meanwhile the reward was taken: the list, rebuilt, shows the mission it unlocked.
    screen->getStatus()->getMainMissionStatusById("1")->setreward_flag(1);
    // The flag was changed behind the screen's back, so the rebuild this notification sets off is
    // what can bring the new mission into the list.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(AppDelegate::kEnterForegroundNotification);
    // One frame is shorter than the delay, so the old list must still stand; the three frames
    // after it carry the time past a tenth of a second.
    step(1);
    EXPECT_EQ("1", screen->getCurrentMissions().at(0)->getid()) << "not at once";
    step(3);
    ASSERT_EQ(1u, screen->getCurrentMissions().size());
    EXPECT_EQ("2", screen->getCurrentMissions()[0]->getid());
    // One button, not two: the rebuild replaces the buttons of the old rows instead of adding to
    // them.
    EXPECT_EQ(1u, screen->getRowButtons()->count());
}

TEST_F(MissionScreensTest, theReviewMissionTellsTheServerTakesTheStatusesItSendsAndOpensTheStorePage) {
    // The row is built in memory with the review condition, which leads to an action and not to a
    // screen.
    MissionInfo* review = MissionInfo::create();
    review->setid("29");
    review->setname("寫評價");
    review->setcondition_type(mission::kConditionReview);
    review->setcondition_num(1);
    review->setobj_type(1);
    review->setobj_id("0");
    review->setobj_num(100);
    review->seturl_carrier_android("https://store.example/app");
    auto* daily = lvdata::rowForKey<MissionDict>(hub()->getMissionInfos()->getmst_mission(), "2");
    ASSERT_NE(nullptr, daily);
    // Added to the table the hub holds, before the detail opens and reads it. The purge in
    // TearDown drops it again.
    daily->getmst_mission()->addObject(review);
    env->gateway().onJson("PlayerService.ReviewWrite",
                          R"({"code":10000,"time":1711944000,"value":{"mission":{"29":{"mst_mission_id":"29",
                             "mission_type":2,"execution_num":1,"status":1,"reward_flag":0}}}})");
    // Stands in for the Java side: it answers a method that takes one string and returns nothing,
    // and records the calls for the checks below.
    RecordingHost host;
    ASSERT_TRUE(host.answer("openReview", "(Ljava/lang/String;)V"));

    MissionDetailLayer* screen = openDetail(2);
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(2u, screen->getCurrentMissions().size());
    EXPECT_EQ("29", screen->getCurrentMissions()[1]->getid());
    // One row height and one margin below the first row; y grows upwards, hence the subtraction.
    const CCPoint second = firstRowCentre() - CCPoint(0, m::kRowBox.height + MissionDetailLayer::kListMargin);
    tapOn(second);
    // The store page is the last step waited for; the request to the server is then looked up
    // among the calls already recorded.
    ASSERT_TRUE(until([&] { return host.callsTo("openReview").size() == 1; }));
    ASSERT_EQ(1u, host.callsTo("openReview")[0].arguments.size());
    EXPECT_EQ(JniValue(std::string("https://store.example/app")), host.callsTo("openReview")[0].arguments[0]);
    const auto calls = env->gateway().callsTo("PlayerService.ReviewWrite");
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("29", calls[0].arg(5));
    // The lookup is in the daily group because the reply gives the mission type 2.
    MissionStatus* status = screen->getStatus()->getDailyMissionStatusById("29");
    ASSERT_NE(nullptr, status);
    EXPECT_TRUE(status->isCleared()) << "the reply's status stands for the mission now";
    // Opening the store page goes through the host, so the main scene keeps showing the detail.
    EXPECT_EQ(MissionDetailLayer::kScreen, main->getCurrentLayer());
}
