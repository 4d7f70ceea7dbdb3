// The mansion screens on real GL, in the main scene, against the loopback gateway serving the sample: the
// visitors by building level, the gate's reacting part and the back key under the panel, the gems an
// upgrade needs, the cat's pick-up routed by its reply, and taps on the cat.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../UICommon/UiKitFixture.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "CCFileUtils.h"
#include "CallbackRecorder.h"
#include "DeploymentFolder.h"
#include "DialogLayer.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "MainScene.h"
#include "NewInformation.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "ResidenceCatLayer.h"
#include "ResidenceConfirmLayer.h"
#include "ResidencePageLayer.h"
#include "ResidencePickupLayer.h"
#include "ResidenceStrengthLayer.h"
#include "ResidenceTopLayer.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

namespace r = sample::residence;
using sample::uikit::Box;

const sample::SampleKeys kKeys{"mnsnK3y8", "testbttl"};
constexpr const char* kPickupCall = "PlayerService.bakenekoPickupMaterial";

CCPoint boxCentre(const Box& b) { return CCPoint(b.left + b.width / 2, b.bottom + b.height / 2); }

// Runs the mansion in the real main scene, with one deployment written per suite and a fresh
// gateway, game manager and scene per test. The tests change the player's levels, gems and
// materials directly, open a screen through open() or openPanel(), and then tap at the sample's
// own boxes. What the game asked of the server is read back from the gateway's list of calls.
class MansionScreensTest : public uikittest::UiKitTest {
protected:
    static void SetUpTestSuite() {
        s_dir = new lvtest::TempDir();
        sample::SampleDeployment d(kKeys);
        sample::buildSample(d);
        std::string error;
        // A failed write is recorded once here, and the flag then stops the SetUp of each test
        // before it touches files that are not there.
        s_written = d.write(s_dir->str() + "/d", &error);
        if (!s_written) ADD_FAILURE() << error;
    }
    static void TearDownTestSuite() { delete s_dir; }

    void SetUp() override {
        UiKitTest::SetUp();
        ASSERT_TRUE(s_written);
        director()->setAnimationInterval(uikittest::kFrame);
        AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
        std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
        paths.insert(paths.begin(), {at("resources") + "/", at("assets") + "/"});
        CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
        env = std::make_unique<lvgateway::ServerApiEnvironment>();
        folder = std::make_unique<lvgateway::DeploymentFolder>(at(""));
        folder->serve(env->gateway());
        GameManager* gm = hub();
        gm->setCurrentTime(sample::kServerTime);
        ASSERT_EQ(kMasterFileTypeCount, gm->loadMasterData());
        // Loading goes on over several frames after the call has returned, so the user data is
        // requested only when the master data reports itself loaded.
        ASSERT_TRUE(until([&] { return gm->isMasterDataLoaded(); }));
        auto receiver = CCRefPtr<lvtest::CallbackRecorder<>>(lvtest::CallbackRecorder<>::create());
        env->loader()->requestAllUserData(receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply));
        ASSERT_TRUE(until([&] { return receiver->calls == 1; }));
        ASSERT_NE(nullptr, player());
        news = NewInformation::create();
        // The cat's store is not full: no mark.
        news->setnext_pickup_time(sample::kServerTime + 3600);
        gm->setMyNewInformation(news);
        gm->setIsInitFinished(true);
        gm->setPrevNewInfoTime(gm->getCurrentTime());
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
    }
    void TearDown() override {
        // The sink writes into this fixture's trace, so it is cleared before anything is taken
        // down.
        GameTrace::setSink({});
        // The scene leaves while the gateway and the game manager still exist; the pointer is null
        // when SetUp stopped early.
        if (main) main->removeFromParentAndCleanup(true);
        main = nullptr;
        folder.reset();
        env.reset();
        GameManager::purge();
        AppConfig::shared().unset(AppConfig::kDataKey);
        UiKitTest::TearDown();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }
    static PlayerInfo* player() {
        UserInfo* user = hub()->getUserInfo();
        return user ? user->getPlayerInfo() : nullptr;
    }
    static std::string at(const std::string& relative) { return s_dir->str() + "/d/" + relative; }
    bool until(const std::function<bool()>& done) { return env->framesUntil(done); }
    void tapOn(const CCPoint& p) {
        tap(p.x, p.y);
        step(6);
    }
    // Looked up anew on each call, as the main layer changes with every switch; null while some
    // other screen is shown.
    ResidenceTopLayer* top() { return dynamic_cast<ResidenceTopLayer*>(main->getMainLayer()); }
    ResidenceCatLayer* cat() { return dynamic_cast<ResidenceCatLayer*>(main->getMainLayer()); }

    // A screen of the mansion with its buttons live.
    template <class Screen>
    Screen* open(int number) {
        // The four conditions below belong together: the layer can be of the right type while the
        // switch still runs, or before its buttons exist and accept touches, and a tap at that
        // time would be lost.
        main->prepareMainLayer(number, true);
        const bool shown = until([&] {
            auto* s = dynamic_cast<Screen*>(main->getMainLayer());
            return s && !main->isSwitching() && s->getBtnGroup()->count() > 0 && s->isAllTouchEnabled();
        });
        EXPECT_TRUE(shown) << "screen " << number;
        step(2);
        return shown ? dynamic_cast<Screen*>(main->getMainLayer()) : nullptr;
    }
    // The panel on the building's page, with its arrows made.
    ResidenceStrengthLayer* openPanel(const Box& building) {
        // Opens the mansion's top screen for each call, so a test that loops over cases taps the
        // building on a screen asked for anew.
        if (!open<ResidenceTopLayer>(ResidenceTopLayer::kScreen)) return nullptr;
        tapOn(boxCentre(building));
        const bool shown = until([&] {
            return top()->getPanel() && top()->getPanel()->getBtnGroup()->count() > 0;
        });
        EXPECT_TRUE(shown);
        // Gives the panel time to settle after its buttons exist, since the tests tap at fixed
        // places on it.
        step(30);
        return shown ? top()->getPanel() : nullptr;
    }
    // Counts the pixels within 8 of the colour, leaving out 2 points on each side so that the
    // box's edges do not blur the result. A box of 40 × 10 is counted over 36 × 6.
    int inkOf(const Box& b, sample::Colour colour) {
        return inkIn(CCRect(b.left + 2, b.bottom + 2, b.width - 4, b.height - 4),
                     [&](const ccColor4B& p) { return looksLike(p, {colour.r, colour.g, colour.b}, 8); })
            .count;
    }

    static lvtest::TempDir* s_dir;
    static bool s_written;
    std::unique_ptr<lvgateway::ServerApiEnvironment> env;
    std::unique_ptr<lvgateway::DeploymentFolder> folder;
    NewInformation* news = nullptr;
    MainScene* main = nullptr;
    std::vector<std::string> trace;
};
lvtest::TempDir* MansionScreensTest::s_dir = nullptr;
bool MansionScreensTest::s_written = false;

}  // namespace

// The number of visitors follows the building's level: none at 1, one from 2, two from 6 and three
// from 10. The gate at 5 is still below the second step, so it has one.
TEST_F(MansionScreensTest, aBuildingIsVisitedFromLevels2And6And10) {
    PlayerInfo* p = player();
    p->setmain_house_level(1);
    p->setwarehouse_level(2);
    p->setsub_house_level(6);
    p->sethot_spring_level(10);
    p->setgate_level(5);
    ResidenceTopLayer* screen = open<ResidenceTopLayer>(ResidenceTopLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    // In the order of the levels set above: main house 1, warehouse 2, sub house 6, hot spring 10,
    // gate 5.
    const int shown[5] = {0, 1, 2, 3, 1};
    for (int b = 0; b < 5; ++b)
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE("building " + std::to_string(b + 1) + " visitor " + std::to_string(k));
            // Visitors of one building stand in a row, each a fixed step to the right of the one
            // before, and their tags count up in the same way from the building's first tag.
            const Box place{r::kVisitorPlaces[b][0] + r::kVisitorStep * k, r::kVisitorPlaces[b][1], r::kVisitorSize,
                            r::kVisitorSize};
            const int tag = ResidenceTopLayer::kVisitors[b].firstTag + k;
            // The node and its pixels are checked separately, so a visitor that exists but is not
            // drawn fails too.
            EXPECT_EQ(k < shown[b], screen->getChildByTag(tag) != nullptr);
            // The figure's box, less its label in the middle.
            const int ink = inkOf({place.left, place.bottom + place.height - 10, place.width, 10}, r::kVisitorColours[k]);
            if (k < shown[b])
                EXPECT_GT(ink, 100);
            else
                EXPECT_EQ(0, ink);
        }
}

// The two taps on the gate are at the same height and differ only in how far in they are, 100
// against 330, so it is the horizontal limit of the reacting part that decides.
TEST_F(MansionScreensTest, onlyTheGatesOwnPartOpensItsPageAndTheBackKeyWaitsForThePanel) {
    ResidenceTopLayer* screen = open<ResidenceTopLayer>(ResidenceTopLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    ASSERT_NE(nullptr, screen->getGate());
    // On the gate's picture, left of its reacting part.
    tapOn(CCPoint(r::kGateBox.left + 100, r::kGateBox.bottom + 100));
    // Nothing is expected to happen, so there is no condition to wait for; the extra frames give a
    // wrongly opened panel the time to appear.
    step(10);
    EXPECT_EQ(nullptr, screen->getPanel());
    EXPECT_TRUE(screen->getGate()->getTouchDisable()) << "disabled again for the touches that follow";
    tapOn(CCPoint(r::kGateBox.left + 330, r::kGateBox.bottom + 100));
    ASSERT_TRUE(until([&] { return screen->getPanel() != nullptr; }));
    EXPECT_EQ(kMansionGate, screen->getPanel()->getCurrentIndex());
    EXPECT_EQ(nullptr, screen->getChildByTag(ResidenceTopLayer::kFirstVisitorTag + 1)) << "the visitors leave";

    // With the panel open the mansion's own back key must do nothing. The frames after it would
    // let a switch begin, and both the current layer and the switching flag are looked at.
    screen->onClickKeyBackCallBack();
    step(20);
    EXPECT_EQ(ResidenceTopLayer::kScreen, main->getCurrentLayer());
    EXPECT_FALSE(main->isSwitching());
    // The panel's own back key closes it, and the mansion's back key then goes home.
    ASSERT_TRUE(until([&] { return screen->getPanel()->getBtnGroup()->count() > 0; }));
    screen->getPanel()->keyBackClicked();
    // The panel has to be gone before the next key, because that key is ignored as long as the
    // panel is there.
    ASSERT_TRUE(until([&] { return screen->getPanel() == nullptr; }));
    screen->onClickKeyBackCallBack();
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == MainScene::kLayerMyPage; }));
}

// Covers both sides of the limit: 15 gems against a cost of 15 lead to the confirmation, 14 lead
// to the dialog about missing gems.
TEST_F(MansionScreensTest, gemsEqualToTheNextLevelsCostAreEnoughAndFewerOfferTheShop) {
    // The main house at 2: reaching 3 costs 15 gems in the sample.
    player()->setmain_house_level(2);
    const struct {
        int gems;
        bool confirm;
    } cases[] = {{15, true}, {14, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gems) + " gems");
        player()->setGem(c.gems);
        // Free gems count towards the cost as well, so they are set to 0 to leave exactly the
        // number under test.
        player()->setFreeGem(0);
        ResidenceStrengthLayer* panel = openPanel(r::kMainHouseBox);
        ASSERT_NE(nullptr, panel);
        ResidencePageLayer* page = panel->getPage(kMansionMainHouse);
        ASSERT_NE(nullptr, page);
        // The tabs and the strength button as the player taps them.
        tapOn(boxCentre(r::kGemTabBox));
        ASSERT_TRUE(until([&] { return page->getTab() == kResidenceTabGems; }));
        step(4);
        tapOn(boxCentre(r::kStrengthBox));
        // Waits for either outcome, so that a wrong one shows up in the comparison below and not
        // as a wait that ran out.
        ASSERT_TRUE(until([&] {
            return panel->getChildByTag(ResidenceStrengthLayer::kTagConfirm) ||
                   panel->getChildByTag(ResidenceStrengthLayer::kTagDialog);
        }));
        EXPECT_EQ(c.confirm, panel->getChildByTag(ResidenceStrengthLayer::kTagConfirm) != nullptr);
        auto* dialog = dynamic_cast<DialogLayer*>(panel->getChildByTag(ResidenceStrengthLayer::kTagDialog));
        EXPECT_EQ(!c.confirm, dialog != nullptr);
        if (dialog) {
            EXPECT_EQ(ResidenceStrengthLayer::kDialogNoGems, dialog->getMessageType());
        }
        // Neither outcome has been answered by the player yet, so no upgrade may have been sent.
        EXPECT_TRUE(env->gateway().callsTo("PlayerService.levelupMansion").empty());
    }
}

// The confirmation is reached by calling the button's handler directly, and only the yes button is
// tapped. The checks then follow the request's arguments, the level taken from the reply, and the
// tab chosen on the rebuilt page.
TEST_F(MansionScreensTest, aConfirmedUpgradeSendsTheCurrentLevelAndRebuildsThePagesWithTheTabUsed) {
    ResidenceStrengthLayer* panel = openPanel(r::kMainHouseBox);
    ASSERT_NE(nullptr, panel);
    ResidencePageLayer* page = panel->getPage(kMansionMainHouse);
    page->changeTab(kResidenceTabGems);
    step(2);
    // The handler takes the tab by pointer, so it needs a variable of its own to point to.
    ResidenceTabs tab = page->getTab();
    panel->onStrengthButtonCallBack(page, &tab);
    ASSERT_TRUE(until([&] {
        auto* confirm = dynamic_cast<ResidenceConfirmLayer*>(panel->getChildByTag(ResidenceStrengthLayer::kTagConfirm));
        // Both buttons must exist before the tap on yes, as the layer can be found by its tag
        // earlier than that.
        return confirm && confirm->getBtnGroup()->count() == 2;
    }));
    // Set before the tap, so that the upgrade meets this answer. It carries nothing of the player
    // but the new level 3, which is the level the rebuilt page has to show.
    env->gateway().onJson("PlayerService.levelupMansion",
                          R"({"code":10000,"time":1711944000,"value":{"player":{"main_house_level":3}}})");
    tapOn(boxCentre(r::kConfirmYesBox));
    ASSERT_TRUE(until([&] { return env->gateway().callsTo("PlayerService.levelupMansion").size() == 1; }));
    const auto call = env->gateway().callsTo("PlayerService.levelupMansion")[0];
    EXPECT_EQ("1", call.arg(5));
    EXPECT_EQ("2", call.arg(6)) << "the level before the upgrade";
    EXPECT_EQ("1", call.arg(7)) << "paid in gems";
    // After the rebuild the old page is used only as an address to compare with; it may no longer
    // exist, so it must not be read.
    ASSERT_TRUE(until([&] { return !panel->isBusy() && panel->getPage(kMansionMainHouse) != page; }));
    ResidencePageLayer* rebuilt = panel->getPage(kMansionMainHouse);
    ASSERT_NE(nullptr, rebuilt);
    EXPECT_EQ(3, rebuilt->getShown().level);
    EXPECT_EQ(kResidenceTabGems, rebuilt->getTab());
    // The tab is kept only for the building that was upgraded; the warehouse page is back on
    // materials.
    EXPECT_EQ(kResidenceTabMaterials, panel->getPage(kMansionWarehouse)->getTab());
}

// Runs the same tap against five outcomes. Two of them lead to another screen, and the other three
// stay with the cat, which either speaks its too-soon line or shows a dialog.
TEST_F(MansionScreensTest, aPickUpLeadsByItsReply) {
    const struct {
        const char* what;
        const char* reply;  // null: no reply at all
        int screen;
        bool dialog;
    } cases[] = {
        {"collected", nullptr, ResidencePickupLayer::kScreen, false},
        {"store full", R"({"code":30701,"message":"full","time":1711944000})", 123, false},
        {"too soon", R"({"code":10002,"message":"wait","time":1711944000})", ResidenceCatLayer::kScreen, false},
        {"refused", R"({"code":30000,"message":"down","time":1711944000})", ResidenceCatLayer::kScreen, true},
        {"no reply", "", ResidenceCatLayer::kScreen, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Text is registered as the JSON answer, and a reply without text becomes an HTTP 500. A
        // null reply registers nothing, so the sample's own answer is served; that case comes
        // first, before any answer has been set for this call.
        if (c.reply && *c.reply) env->gateway().onJson(kPickupCall, c.reply);
        if (c.reply && !*c.reply) env->gateway().inject(kPickupCall, {lvgateway::GatewayFault::Http500, -1});
        // Read again for each case, because the collected one raises it by 10 and the later ones
        // must leave that new value alone.
        const int wood = player()->getMaterialWood();
        ResidenceCatLayer* screen = open<ResidenceCatLayer>(ResidenceCatLayer::kScreen);
        ASSERT_NE(nullptr, screen);
        // The gateway keeps the calls of earlier cases, so the wait is for one more than before
        // and not for a fixed number.
        const std::size_t before = env->gateway().callsTo(kPickupCall).size();
        tapOn(boxCentre(r::kCollectBox));
        ASSERT_TRUE(until([&] { return env->gateway().callsTo(kPickupCall).size() > before; }));
        if (c.screen != ResidenceCatLayer::kScreen) {
            ASSERT_TRUE(until([&] { return main->getCurrentLayer() == c.screen && !main->isSwitching(); }))
                << main->getCurrentLayer();
            step(4);
        } else {
            // The layer does not change in these cases, so the wait is for the visible sign
            // instead: the dialog, or the cat's too-soon state.
            ASSERT_TRUE(until([&] {
                return c.dialog ? screen->getChildByTag(ResidenceCatLayer::kTagDialog) != nullptr
                                : screen->getSpeakState() == ResidenceCatLayer::kSpeakTooSoon;
            }));
            EXPECT_EQ(ResidenceCatLayer::kScreen, main->getCurrentLayer());
            if (!c.dialog) {
                EXPECT_TRUE(screen->isAllTouchEnabled()) << "the buttons are usable again";
            }
        }
        if (c.screen == ResidencePickupLayer::kScreen) {
            auto* pickup = dynamic_cast<ResidencePickupLayer*>(main->getMainLayer());
            ASSERT_NE(nullptr, pickup);
            EXPECT_EQ(wood + 10, player()->getMaterialWood()) << "the sample's pick-up drops 10 wood";
            EXPECT_EQ(sample::kServerTime + 3600, news->getnext_pickup_time());
            EXPECT_EQ(nullptr, pickup->getParam()->getPickupMaterial()) << "taken out, not to be added again";
            // Back on the cat's screen and here again: nothing is added twice.
            pickup->onClickKeyBackCallBack();
            // The cat's screen is fetched through cat(), as the pointer from before the switch
            // belongs to the earlier layer.
            ASSERT_TRUE(until([&] { return cat() && !main->isSwitching(); }));
            EXPECT_EQ(wood + 10, player()->getMaterialWood());
        } else {
            EXPECT_EQ(wood, player()->getMaterialWood());
        }
    }
}

// Each of the five rounds taps twice and only the first tap counts, so ten taps end as a count of
// 5.
TEST_F(MansionScreensTest, aTapOutsideTheCatSaysNothingAndEachTapOnItCountsOnceItsSceneHasPlayed) {
    ResidenceCatLayer* screen = open<ResidenceCatLayer>(ResidenceCatLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    const std::string first = screen->getSpeech();
    EXPECT_FALSE(first.empty()) << "the cat greets on entering";
    tapOn(CCPoint(r::kCatPlaceBox.left - 20, r::kCatPlaceBox.bottom + 40));
    EXPECT_EQ(0, screen->getTaps());
    for (int k = 1; k <= 5; ++k) {
        // The next round may start only when the scene of the last tap is over; otherwise its
        // first tap would be dropped too.
        ASSERT_TRUE(until([&] { return !screen->isTapRunning(); }));
        // A second tap while the first one's scene plays is not counted.
        const CCPoint on = boxCentre(r::kCatPlaceBox);
        // Uses tap() with a single frame in between, as the six frames of tapOn() would put the
        // second tap later into the scene.
        tap(on.x, on.y);
        step(1);
        tap(on.x, on.y);
        EXPECT_EQ(k, screen->getTaps());
    }
    // Without downloaded voices the line still shows.
    EXPECT_FALSE(screen->isSpeaking());
    EXPECT_FALSE(screen->getSpeech().empty());
}

// Goes from materials to gems, back, and to gems again, so that a button left over from an earlier
// build of the page would show in the count.
TEST_F(MansionScreensTest, eachTabChangeBuildsThePageAnewWithOneButtonOfEachKind) {
    // Short of materials for the next level: the materials tab offers the short button, the gems tab the
    // strength button, and back again.
    for (int k = 1; k <= 5; ++k) player()->setMaterialNum(static_cast<AttributeTypes>(k), 0);
    ResidenceStrengthLayer* panel = openPanel(r::kMainHouseBox);
    ASSERT_NE(nullptr, panel);
    ResidencePageLayer* page = panel->getPage(kMansionMainHouse);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(nullptr, page->getBtnStrength()) << "short of materials";
    // One button takes the other's place when the tab changes, so the total has to stay at this
    // number.
    const unsigned int buttons = page->getBtnGroup()->count();
    for (const Box& tabBox : {r::kGemTabBox, r::kMaterialTabBox, r::kGemTabBox}) {
        const ResidenceTabs before = page->getTab();
        tapOn(boxCentre(tabBox));
        // Compares with the tab before the tap, so the wait cannot end on the old state.
        ASSERT_TRUE(until([&] { return page->getTab() != before; }));
        step(4);
        EXPECT_EQ(buttons, page->getBtnGroup()->count());
        EXPECT_EQ(page->getTab() == kResidenceTabGems, page->getBtnStrength() != nullptr);
        // Every button of the page is on the stage and shown.
        for (CCObject* o : *page->getBtnGroup()) {
            bool shown = true;
            // A node is drawn only if all its ancestors are visible, so the whole chain up to the
            // root is followed.
            for (CCNode* n = static_cast<CCNode*>(o); n; n = n->getParent()) shown = shown && n->isVisible();
            EXPECT_TRUE(shown) << "button " << static_cast<CCNode*>(o)->getTag();
        }
    }
}
