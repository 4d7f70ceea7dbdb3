// The errand screens on real GL, in the main scene, against the loopback gateway serving the sample, on
// the hub's test clock: what a paid start and a shortcut cost, the hub turning a slot finished once, the
// materials a collection would pass their caps with, the finish reply applied once, the result's count
// taps, the youkai the preparation takes again and the party checks before a start.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../UICommon/UiKitFixture.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "CCFileUtils.h"
#include "CCLabelBMFont.h"
#include "CallbackRecorder.h"
#include "CCFlashPlayer.h"
#include "CCMovieClip.h"
#include "CCSprite.h"
#include "CharacterInfo.h"
#include "CharacterSelectLayer.h"
#include "ErrandMaterialAttributeInfo.h"
#include "FlashSymbol.h"
#include "ErrandMaterialAttributeInfos.h"
#include "ErrandMaterialSpeciesInfo.h"
#include "ErrandMaterialSpeciesInfos.h"
#include "MyPartyArray.h"
#include "TouchSprite.h"
#include "ShopAgreeLayer.h"
#include "DeploymentFolder.h"
#include "DialogLayer.h"
#include "ErrandData.h"
#include "ErrandDataArray.h"
#include "ErrandDetailLayer.h"
#include "ErrandDuringLayer.h"
#include "ErrandInfo.h"
#include "ErrandInfos.h"
#include "ErrandResultLayer.h"
#include "ErrandTopLayer.h"
#include "ErrandUtils.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "ItemInfo.h"
#include "ItemInfos.h"
#include "MainScene.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "NewCharacterDetailLayer.h"
#include "NewInformation.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "SampleDeployment.h"
#include "ServerApiEnvironment.h"
#include "UserInfo.h"

namespace {

namespace e = sample::errands;
using sample::uikit::Box;

// The sample is written with these keys and SetUp gives the same data key to AppConfig, so what
// writes the files and what reads them agree.
const sample::SampleKeys kKeys{"errnK3y8", "testbttl"};
constexpr const char* kFinishCall = "ErrandService.finishErrand";
constexpr const char* kStartCall = "ErrandService.startErrand";

// A Box holds its left and bottom edges and its size: left 100 and width 40 give a centre at x
// 120.
CCPoint boxCentre(const Box& b) { return CCPoint(b.left + b.width / 2, b.bottom + b.height / 2); }
// A finished or idle slot away from its face.
CCPoint onSlot(int kind) {
    // Kinds count from 1 and the table from 0, so kind 3 reads entry 2, and a kind of 0 would read
    // in front of the table.
    const Box& b = e::kSlotBoxes[kind - 1];
    return CCPoint(b.left + 400, b.bottom + 40);
}

// Runs the real screens inside a MainScene whose server calls are answered from a sample written
// to disk. The files are written once for a suite, while the gateway, the hub's data and the scene
// are built anew for each test. A test usually changes the hub's records or clock first, opens a
// screen with open(), taps it, and then checks the records, the pixels and the calls the gateway
// has noted.
class ErrandScreensTest : public uikittest::UiKitTest {
protected:
    static void SetUpTestSuite() {
        // ErrandsPlayerTest inherits this pair of functions, so googletest runs them for each
        // suite in turn over the same static members: one suite's directory is deleted before the
        // next one is made.
        s_dir = new lvtest::TempDir();
        sample::SampleDeployment d(kKeys);
        sample::buildSample(d);
        std::string error;
        s_written = d.write(s_dir->str() + "/d", &error);
        // A failure here does not stop the tests by itself, so the result is kept in s_written and
        // each SetUp asserts on it.
        if (!s_written) ADD_FAILURE() << error;
    }
    static void TearDownTestSuite() { delete s_dir; }
    // SetUp passes this name on to the DeploymentFolder. It is virtual so that a derived fixture
    // can play another player with the same set-up.
    virtual std::string playerName() const { return {}; }

    // The steps depend on each other: search paths and gateway come before the first load, the
    // master tables before the user data, and both before MainScene is created. The ASSERTs stop
    // at the first step that fails, and TearDown still runs then, so it has to cope with a
    // half-built fixture.
    void SetUp() override {
        // The game's clock stands still but where a test moves it: a slot with a second left must not
        // finish while a busy machine opens its screen.
        GameManager::setWallClock(+[] { return 1000.0; });
        UiKitTest::SetUp();
        ASSERT_TRUE(s_written);
        director()->setAnimationInterval(uikittest::kFrame);
        AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
        std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
        // Put in front of the existing paths, because CCFileUtils takes the first match: a file of
        // the sample wins over one of the same name elsewhere.
        paths.insert(paths.begin(), {at("resources") + "/", at("assets") + "/"});
        CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
        env = std::make_unique<lvgateway::ServerApiEnvironment>();
        folder = std::make_unique<lvgateway::DeploymentFolder>(at(""), playerName());
        folder->serve(env->gateway());
        GameManager* gm = hub();
        gm->setCurrentTime(sample::kServerTime);
        ASSERT_EQ(kMasterFileTypeCount, gm->loadMasterData());
        // Starting the load only reports how many files were asked for; they arrive over later
        // frames, so the flag has to be awaited before user data is requested.
        ASSERT_TRUE(until([&] { return gm->isMasterDataLoaded(); }));
        auto receiver = CCRefPtr<lvtest::CallbackRecorder<>>(lvtest::CallbackRecorder<>::create());
        env->loader()->requestAllUserData(receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply));
        ASSERT_TRUE(until([&] { return receiver->calls == 1; }));
        ASSERT_NE(nullptr, player());
        ASSERT_NE(nullptr, gm->getMyErrandData());
        // Set a second time, so that each test begins exactly at the sample's time whatever the
        // frames and replies of the loading did to the clock.
        gm->setCurrentTime(sample::kServerTime);
        NewInformation* news = NewInformation::create();
        // The next pickup lies 3600 seconds ahead of the hub's clock, and the time of the last
        // news is set to now a few steps further down.
        news->setnext_pickup_time(sample::kServerTime + 3600);
        gm->setMyNewInformation(news);
        gm->setIsInitFinished(true);
        gm->setPrevNewInfoTime(gm->getCurrentTime());
        // Drops the first field of each trace line, so tests compare just the rest: "0 dialog X 0"
        // is kept as "dialog X 0". In a line without a space, find gives npos, and npos + 1 wraps
        // to 0, which keeps the whole line.
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
    }
    void TearDown() override {
        // The sink captured this fixture, so it has to be taken out before the fixture is
        // destroyed; a later trace line would otherwise write through a dead pointer.
        GameTrace::setSink({});
        // main is still null when SetUp stopped early. The scene is taken down while the gateway
        // and the hub still exist, since its screens use both.
        if (main) main->removeFromParentAndCleanup(true);
        main = nullptr;
        // The folder serves through the gateway that env owns, so it is released first.
        folder.reset();
        env.reset();
        GameManager::purge();
        AppConfig::shared().unset(AppConfig::kDataKey);
        GameManager::setWallClock(nullptr);
        UiKitTest::TearDown();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }
    // Null until the user data has arrived; SetUp asserts that it has, so the tests use the result
    // without checking.
    static PlayerInfo* player() {
        UserInfo* user = hub()->getUserInfo();
        return user ? user->getPlayerInfo() : nullptr;
    }
    // This is the hub's own record and not a copy: what a test sets on it is what the screens
    // read. It needs the errand data that SetUp has asserted.
    static ErrandData* slotOf(int kind) { return hub()->getMyErrandData()->getErrandDataByType(static_cast<ErrandTypes>(kind)); }
    static ErrandInfo* kindOf(int kind) { return hub()->getErrandInfos()->getErrandInfoByType(static_cast<ErrandTypes>(kind)); }
    // Gives null for a card number that is not in the box, which the tests use both for sold
    // youkai and for one not gained yet.
    static MyCharacter* youkai(const std::string& cardNo) { return hub()->getMyCharacters()->getMyCharacter(cardNo); }
    static std::string at(const std::string& relative) { return s_dir->str() + "/d/" + relative; }
    // Lets frames run until the condition holds. False means it never came true, so callers assert
    // on the result or return it.
    bool until(const std::function<bool()>& done) { return env->framesUntil(done); }
    void tapOn(const CCPoint& p) {
        tap(p.x, p.y);
        // A few frames for the tap to take effect. Whatever may take longer, such as a reply or a
        // change of screen, is awaited with until() by the caller.
        step(6);
    }

    // A screen with its buttons live; with args handed over as the hub hands them.
    template <class Screen>
    Screen* open(int number, CCObject* args = nullptr) {
        // The arguments are set before the switch is asked for, so the new screen can find them.
        // Passing null matters as well: it clears what an earlier open() in the same test left
        // behind.
        main->setArgs(args);
        main->prepareMainLayer(number, true);
        // The cast alone would also accept the outgoing screen when a test opens the same type
        // twice in a row, so the switch must be over too. Buttons in the group and touches enabled
        // mean that a tap sent now is heard.
        const bool shown = until([&] {
            auto* s = dynamic_cast<Screen*>(main->getMainLayer());
            return s && !main->isSwitching() && s->getBtnGroup()->count() > 0 && s->isAllTouchEnabled();
        });
        EXPECT_TRUE(shown) << "screen " << number;
        step(2);
        // The pointer is fetched again after the two extra frames, and it is null when the screen
        // never came, which callers turn into a fatal failure.
        return shown ? dynamic_cast<Screen*>(main->getMainLayer()) : nullptr;
    }
    // The number alone is not enough: the switch must have ended and a layer must be in place
    // before a test looks at the new screen.
    bool onScreen(int number) {
        return until([&] { return main->getCurrentLayer() == number && !main->isSwitching() && main->getMainLayer(); });
    }
    // Counts pixels near the given colour in a strip 8 high along the bottom of the box, 2 in from
    // its edges to keep clear of the border. A box 100 wide is sampled over 96 columns, so at most
    // 768 pixels can match.
    int inkOf(const Box& b, sample::Colour colour) {
        return inkIn(CCRect(b.left + 2, b.bottom + 2, b.width - 4, 8),
                     [&](const ccColor4B& p) { return looksLike(p, {colour.r, colour.g, colour.b}, 8); })
            .count;
    }
    // The bottom strip of a slot's plate shows the state's colour.
    bool slotShows(int kind, int state) { return inkOf(e::kSlotBoxes[kind - 1], e::kStateColours[state]) > 500; }
    // Null both when nothing has the tag and when the node there is no DialogLayer, so tests can
    // wait for a dialog to come and to go with the same call.
    DialogLayer* dialogOn(CCNode* screen, int tag) { return dynamic_cast<DialogLayer*>(screen->getChildByTag(tag)); }
    // A running slot with that many seconds left (fractions of a second too) on the hub's clock.
    static ErrandData* runningWith(int kind, double rest) {
        ErrandData* slot = ErrandData::createDefaultData(static_cast<ErrandTypes>(kind));
        slot->setstatus(1);
        slot->setcharacter_id("15");
        slot->setlog_character_id("15");
        // The start is worked back from the rest wanted: for a kind lasting 600 seconds and a rest
        // of 0.5, the errand began 599.5 seconds ago. The kind's row must therefore be loaded, and
        // moving the hub's clock afterwards changes the rest.
        slot->setlog_start_datetime(hub()->getCurrentTime() + rest - kindOf(kind)->geterrand_second());
        return slot;
    }

    static lvtest::TempDir* s_dir;
    static bool s_written;
    std::unique_ptr<lvgateway::ServerApiEnvironment> env;
    std::unique_ptr<lvgateway::DeploymentFolder> folder;
    // A plain pointer, as the scene holds the node from addChild on; TearDown removes it there and
    // clears this.
    MainScene* main = nullptr;
    std::vector<std::string> trace;
};
lvtest::TempDir* ErrandScreensTest::s_dir = nullptr;
bool ErrandScreensTest::s_written = false;

// The player whose third slot has come back.
class ErrandsPlayerTest : public ErrandScreensTest {
protected:
    std::string playerName() const override { return e::kPlayer; }
};

}  // namespace

TEST_F(ErrandScreensTest, aShortcutCostsTheRestInShortcutUnitsRoundedUpAndNeverNothingWhileRunning) {
    const int unit = kindOf(2)->getshortcut_second();
    // With a unit of 1 the row of three units less a second would cost 2 and not 3, so the table
    // below would be wrong.
    ASSERT_GT(unit, 1);
    // The rest is divided by the unit and rounded up. Half a second still costs 1, exactly one
    // unit costs 1, one second more costs 2, and three units cost 3 with or without their last
    // second. The final row takes the whole duration of the second kind, which the sample sets at
    // 12 units.
    const struct {
        double rest;
        int cost;
    } cases[] = {
        {1, 1}, {0.5, 1}, {1.0 * unit, 1}, {unit + 1.0, 2}, {3.0 * unit, 3}, {3.0 * unit - 1, 3},
        {1.0 * kindOf(2)->geterrand_second(), 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("rest " + std::to_string(c.rest));
        ErrandData* slot = runningWith(2, c.rest);
        // A rest of 0.5 must still count as running; a slot taken as finished would have no
        // shortcut to price.
        ASSERT_EQ(ErrandData::kClientRunning, slot->getClientStatus());
        ErrandDuringLayer* screen = open<ErrandDuringLayer>(ErrandDuringLayer::kScreen, slot);
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.cost, screen->getShortcutCost());
        ASSERT_NE(nullptr, screen->getCostLabel());
        EXPECT_EQ(std::to_string(c.cost), screen->getCostLabel()->getString());
    }
}

TEST_F(ErrandScreensTest, aPaidStartCostsWhatTheShortcutCostsAtTheStartAndNothingIsOfferedWithoutAShortcutUnit) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        ErrandDetailLayer* detail =
            open<ErrandDetailLayer>(ErrandDetailLayer::kScreen, ErrandData::createDefaultData(static_cast<ErrandTypes>(kind)));
        ASSERT_NE(nullptr, detail);
        const int paid = detail->getStaminaCost();
        // Without this, two screens that both showed 0 would pass the comparison below.
        EXPECT_GT(paid, 0);
        // Sent out this very second: the whole duration is left.
        ErrandDuringLayer* during = open<ErrandDuringLayer>(ErrandDuringLayer::kScreen, runningWith(kind, kindOf(kind)->geterrand_second()));
        ASSERT_NE(nullptr, during);
        EXPECT_EQ(paid, during->getShortcutCost());
    }
    // A kind whose unit is 0 or below: no price, no division, no button.
    for (int unit : {0, -60}) {
        SCOPED_TRACE("unit " + std::to_string(unit));
        // This changes the row in the hub's own table, so the helper called next and the screen
        // opened after it both work with the new unit.
        kindOf(1)->setshortcut_second(unit);
        EXPECT_EQ(0, ErrandUtils::paidStartCost(kindOf(1)));
        // 100 seconds are left here, so the price of 0 comes from the unit and not from an errand
        // that is over.
        ErrandDuringLayer* during = open<ErrandDuringLayer>(ErrandDuringLayer::kScreen, runningWith(1, 100));
        ASSERT_NE(nullptr, during);
        EXPECT_EQ(0, during->getShortcutCost());
        EXPECT_EQ(nullptr, during->getCostLabel());
        // The group is searched by tag because the missing button has no getter of its own; an
        // invisible button left in the group would still be found.
        for (CCObject* o : *during->getBtnGroup())
            EXPECT_NE(ErrandDuringLayer::kTagShortcut, static_cast<CCNode*>(o)->getTag());
    }
}

TEST_F(ErrandScreensTest, aSlotThatFinishesWhileTheHubIsOpenTurnsFinishedOnceAndCanBeCollected) {
    ErrandTopLayer* screen = open<ErrandTopLayer>(ErrandTopLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    // The second argument picks the state's colour: 0 is idle, 1 running and 2 finished. In this
    // sample only the second slot is out.
    EXPECT_TRUE(slotShows(1, 0));
    EXPECT_TRUE(slotShows(2, 1));
    EXPECT_TRUE(slotShows(3, 0));
    // The running buttons are kept by kind, so the entry of the second slot is found under 2 and
    // has to leave when the slot finishes.
    ASSERT_NE(nullptr, screen->getFlaButtons()->objectForKey(2));
    // Held, so the finished button cannot take the running one's place in memory.
    CCRefPtr<CCNode> running(screen->getSlotButton(ErrandTypes::Walk));
    ASSERT_NE(nullptr, running.get());

    // The clock is put exactly on the finish time and not past it, so this also shows that the
    // last second counts as finished.
    hub()->setCurrentTime(slotOf(2)->getCalcFinishTime());
    step(2);
    CCNode* finished = screen->getSlotButton(ErrandTypes::Walk);
    ASSERT_NE(nullptr, finished);
    // Finishing replaces the button instead of changing it, so pointers to the old one must not be
    // kept across the change.
    EXPECT_NE(running.get(), finished);
    EXPECT_EQ(0u, screen->getFlaButtons()->count()) << "the entry leaves the running buttons";
    EXPECT_TRUE(slotShows(2, 2));
    // Each comparison adds 1 for a match. A count of 2 would mean that the old button stayed in
    // the group beside the new one and both took touches; 0 would mean that the new one was never
    // added.
    int faces = 0, slots = 0;
    for (CCObject* o : *screen->getBtnGroup()) {
        const int tag = static_cast<CCNode*>(o)->getTag();
        faces += tag == ErrandTopLayer::kTagFirstFace + 2;
        slots += tag == ErrandTopLayer::kTagFirstSlot + 2;
    }
    EXPECT_EQ(1, faces);
    EXPECT_EQ(1, slots);
    step(10);
    EXPECT_EQ(finished, screen->getSlotButton(ErrandTypes::Walk)) << "built once, not every frame";

    tapOn(onSlot(2));
    ASSERT_TRUE(until([&] { return env->gateway().callsTo(kFinishCall).size() == 1; }));
    // Argument 5 of the finish call is the kind of the errand collected.
    EXPECT_EQ("2", env->gateway().callsTo(kFinishCall)[0].arg(5));
}

TEST_F(ErrandsPlayerTest, materialsPastTheirCapsAreNamedInAttributeOrderBeforeAnythingIsSent) {
    ErrandData* back = slotOf(3);
    ASSERT_EQ(ErrandData::kClientFinished, back->getClientStatus());
    // What the sample's run brings is known from the finish reply only: give the slot the same amounts.
    for (int k = 0; k < 5; ++k) ASSERT_EQ(0, back->getMaterialNum(k + 1));
    // Entries 0, 2 and 4 are the wood, earth and water gained. The other two materials stay at the
    // 0 asserted just before, so they cannot overflow however full the stock is.
    back->setlog_material_wood(e::kMaterialsGained[0]);
    back->setlog_material_earth(e::kMaterialsGained[2]);
    back->setlog_material_water(e::kMaterialsGained[4]);
    // The cap is 1000. In the first row wood ends exactly on it and is not named, while earth from
    // 993 and water from 996 pass it. In the second, two materials already stand at 1000 but gain
    // nothing, so wood from 989 is the only name. The third has room for all, and its text is
    // empty.
    const struct {
        int stock[5];
        const char* names;
    } cases[] = {
        // Reaching a cap exactly is no overflow.
        {{1000 - e::kMaterialsGained[0], 80, 993, 40, 996}, "土石、水晶"},
        {{989, 1000, 60, 1000, 100}, "木材"},
        {{120, 80, 60, 40, 100}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        // Attribute types count from 1 and the stock array from 0, hence k + 1.
        for (int k = 0; k < 5; ++k) player()->setMaterialNum(static_cast<AttributeTypes>(k + 1), c.stock[k]);
        EXPECT_EQ(c.names, ErrandUtils::overflowNames(back, player()));
    }

    // The first row is put back because the loop left the stock of the last one, under which no
    // dialog would open. It also names two materials, so their order is checked on the screen too.
    const auto& over = cases[0];
    for (int k = 0; k < 5; ++k) player()->setMaterialNum(static_cast<AttributeTypes>(k + 1), over.stock[k]);
    ErrandTopLayer* screen = open<ErrandTopLayer>(ErrandTopLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    tapOn(onSlot(3));
    ASSERT_TRUE(until([&] { return dialogOn(screen, ErrandTopLayer::kTagDialog) != nullptr; }));
    EXPECT_NE(std::string::npos, dialogOn(screen, ErrandTopLayer::kTagDialog)->getLiteralText().find(over.names));
    // Time for the dialog to finish opening, and for a call sent too early to reach the gateway,
    // before the check that there is none.
    step(30);
    EXPECT_TRUE(env->gateway().callsTo(kFinishCall).empty());
    // Closing stays; OK collects.
    tapOn(boxCentre(sample::uikit::kDialogNoBox));
    ASSERT_TRUE(until([&] { return dialogOn(screen, ErrandTopLayer::kTagDialog) == nullptr; }));
    step(10);
    EXPECT_TRUE(env->gateway().callsTo(kFinishCall).empty());
    EXPECT_EQ(ErrandTopLayer::kScreen, main->getCurrentLayer());
    // The slot is still finished after the refusal, so the same tap has to ask once more.
    tapOn(onSlot(3));
    ASSERT_TRUE(until([&] { return dialogOn(screen, ErrandTopLayer::kTagDialog) != nullptr; }));
    step(30);
    tapOn(boxCentre(sample::uikit::kDialogYesBox));
    // Exactly one: the first round with its closed dialog must have left nothing waiting to be
    // sent.
    ASSERT_TRUE(until([&] { return env->gateway().callsTo(kFinishCall).size() == 1; }));
    ASSERT_TRUE(onScreen(ErrandResultLayer::kScreen));
}

TEST_F(ErrandsPlayerTest, theFinishReplyReachesTheRecordsOnceOnTheResultScreen) {
    MyCharacter* sent = youkai(e::kFinishedCard);
    ASSERT_NE(nullptr, sent);
    // The expected level and experience are worked out on a separate youkai with the values from
    // before the reply, because the reply changes the one in the box. Using the game's own
    // addExperience lets a rise in level count the same way on both sides.
    CCRefPtr<MyCharacter> expected(MyCharacter::create());
    expected->setCharacterId(sent->getCharacterId());
    expected->setLevel(sent->getLevel());
    expected->setExperience(sent->getExperience());
    expected->addExperience(e::kExperienceGained);
    const int wood = player()->getMaterialWood();

    ErrandTopLayer* screen = open<ErrandTopLayer>(ErrandTopLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    tapOn(onSlot(3));
    ASSERT_TRUE(onScreen(ErrandResultLayer::kScreen));
    // Run on the result screen and again back on the hub. A reply applied a second time on the way
    // would show up as twice the wood, two more items or too much experience. A failed ASSERT
    // inside leaves the lambda only, not the test.
    auto check = [&] {
        ErrandData* slot = slotOf(3);
        EXPECT_EQ(ErrandData::kClientIdle, slot->getClientStatus());
        EXPECT_EQ(2, slot->getlevel());
        // Reaching level 2 uses up 100 of the points gained, and what is left counts towards the
        // next level: a gain of 130 would leave 30.
        EXPECT_EQ(e::kPointsGained - 100, slot->getexperience());
        EXPECT_EQ(wood + e::kMaterialsGained[0], player()->getMaterialWood());
        // sent is the pointer taken before the run, so this also needs the reply to update the
        // existing record and not to put a new one in its place.
        EXPECT_EQ(expected->getLevel(), sent->getLevel());
        EXPECT_EQ(expected->getExperience(), sent->getExperience());
        MyItem* item = hub()->getMyItemArray()->getMyItemById(e::kItemGained);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(sample::servercalls::kItemCount + 1, item->getitem_num());
        MyCharacter* gained = youkai(e::kNewCardNo);
        ASSERT_NE(nullptr, gained) << "the youkai brought home joins the box";
        EXPECT_EQ(e::kNewYoukaiId, gained->getCharacterId());
    };
    check();
    auto* result = dynamic_cast<ErrandResultLayer*>(main->getMainLayer());
    ASSERT_NE(nullptr, result);
    // The screen may still be in an earlier step just after it appears; advancing is meaningful
    // once it has gone past the points or has nothing left to count.
    ASSERT_TRUE(until([&] { return result->getStep() > ErrandResultLayer::kStepPoints || !result->isCounting(); }));
    while (result->isCounting()) result->advance();
    // With every count ended, one further advance leaves for the hub.
    result->advance();
    ASSERT_TRUE(onScreen(ErrandTopLayer::kScreen));
    step(10);
    check();
    EXPECT_TRUE(slotShows(3, 0));
}

TEST_F(ErrandsPlayerTest, aReplyWithoutTheSlotLeavesItToCollectAgainAndARefusalOffersARetry) {
    const double time = sample::kServerTime;
    // The reply carries a code and a time but no slot. The time is cast to a whole number first,
    // because to_string on a double would write it with six decimals.
    env->gateway().onJson(kFinishCall, R"({"code":10002,"time":)" + std::to_string(static_cast<long long>(time)) + "}");
    ErrandTopLayer* screen = open<ErrandTopLayer>(ErrandTopLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    tapOn(onSlot(3));
    // The result screen does come up for a moment before it gives way to the hub, so the two are
    // awaited in this order.
    ASSERT_TRUE(onScreen(ErrandResultLayer::kScreen));
    ASSERT_TRUE(onScreen(ErrandTopLayer::kScreen)) << "nothing to show: back to the hub";
    EXPECT_EQ(ErrandData::kClientFinished, slotOf(3)->getClientStatus());
    // The hub has been left and built again since, so the earlier pointer is stale; open() also
    // waits until its buttons can be tapped.
    screen = open<ErrandTopLayer>(ErrandTopLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(slotShows(3, 2));

    // This answer takes the place of the first one for the same call, so the next collection is
    // refused with a message.
    env->gateway().onJson(kFinishCall, R"({"code":30000,"message":"down","time":)" + std::to_string(static_cast<long long>(time)) + "}");
    tapOn(onSlot(3));
    // Both must hold: the second call has gone out and its refusal has come back as a dialog.
    ASSERT_TRUE(until([&] { return env->gateway().callsTo(kFinishCall).size() == 2 && dialogOn(screen, ErrandTopLayer::kTagDialog); }));
    step(30);
    EXPECT_EQ(ErrandTopLayer::kScreen, main->getCurrentLayer());
    tapOn(boxCentre(sample::uikit::kDialogYesBox));
    ASSERT_TRUE(until([&] { return env->gateway().callsTo(kFinishCall).size() == 3; })) << "the retry sends it again";
    const auto calls = env->gateway().callsTo(kFinishCall);
    // Arguments 5 and 6 are compared between the refused call and its retry: the retry must repeat
    // the request and not make up a new one.
    EXPECT_EQ(calls[1].arg(5), calls[2].arg(5));
    EXPECT_EQ(calls[1].arg(6), calls[2].arg(6));
}

TEST_F(ErrandsPlayerTest, eachTapEndsTheRunningCountAndTheOneAfterTheLastGoesBack) {
    ErrandTopLayer* screen = open<ErrandTopLayer>(ErrandTopLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    tapOn(onSlot(3));
    ASSERT_TRUE(onScreen(ErrandResultLayer::kScreen));
    auto* result = dynamic_cast<ErrandResultLayer*>(main->getMainLayer());
    ASSERT_NE(nullptr, result);
    // An empty text means that the count has not begun, and a tap before that would not test the
    // ending of a count.
    ASSERT_TRUE(until([&] { return !result->getCountText(ErrandResultLayer::kStepPoints).empty(); }));
    // The steps in the order the screen goes through them, each with the text its count must end
    // on. The materials are checked by the first of them, the wood.
    const struct {
        int step;
        std::string shown;
    } steps[] = {
        {ErrandResultLayer::kStepPoints, "+" + std::to_string(e::kPointsGained)},
        {ErrandResultLayer::kStepYoukai, "+" + std::to_string(e::kExperienceGained)},
        {ErrandResultLayer::kStepMaterials, "+" + std::to_string(e::kMaterialsGained[0])},
        {ErrandResultLayer::kStepItem, "+1"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE("step " + std::to_string(s.step));
        ASSERT_EQ(s.step, result->getStep());
        // This is checked before the tap: a count that had already run out by itself would make
        // the check after the tap prove nothing.
        EXPECT_NE(s.shown, result->getCountText(s.step)) << "still counting";
        tapOn(CCPoint(320, 560));
        // The tap jumps the running count to its final text and moves on by one step only, which
        // the next row asserts through getStep().
        EXPECT_EQ(s.shown, result->getCountText(s.step));
        EXPECT_EQ(ErrandResultLayer::kScreen, main->getCurrentLayer());
    }
    // The item is named as the item table calls it.
    ItemInfo* item = hub()->getItemInfos()->getItemInfoById(e::kItemGained);
    ASSERT_NE(nullptr, item);
    // Two empty names would also be equal, so the table's name has to be something first.
    EXPECT_FALSE(item->getname().empty());
    EXPECT_EQ(item->getname(), result->getItemName());

    // The last count ended: the youkai the run brought comes up on its own page, whole in the middle.
    ASSERT_EQ(ErrandResultLayer::kStepNewYoukai, result->getStep());
    auto* page = dynamic_cast<NewCharacterDetailLayer*>(result->getNewYoukaiPage());
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->getMyCharacter());
    EXPECT_EQ(e::kNewCardNo, page->getMyCharacter()->getMyCardNo());
    EXPECT_EQ(1, result->getNewYoukaiShown());
    step(4);
    const sample::Colour body = e::kNewYoukaiBodyColour;
    // The area holds 160 by 160, or 25600 pixels, and more than 20000 of them must have the body's
    // colour: the picture has to fill over three quarters of the middle, which a cut or shifted
    // one would not.
    EXPECT_GT(inkIn(CCRect(240, 400, 160, 160), [&](const ccColor4B& p) { return looksLike(p, {body.r, body.g, body.b}, 8); })
                  .count,
              20000);
    // The page is traced exactly once. The text has no leading field because the sink set in SetUp
    // has cut it off.
    EXPECT_EQ(1u, std::count(trace.begin(), trace.end(), std::string("dialog NewCharacterDetailLayer 0")));
    // Its tap closes the page only; the next one goes back.
    tapOn(CCPoint(320, 560));
    EXPECT_EQ(nullptr, result->getNewYoukaiPage());
    EXPECT_FALSE(result->isCounting());
    EXPECT_EQ(ErrandResultLayer::kScreen, main->getCurrentLayer());
    // Closing the page must not bring it up again, so the number of youkai shown stays at 1.
    EXPECT_EQ(1, result->getNewYoukaiShown());
    // The result screen goes with the change of screens.
    tapOn(CCPoint(320, 560));
    ASSERT_TRUE(onScreen(ErrandTopLayer::kScreen));
}

TEST_F(ErrandScreensTest, theYoukaiLastSentIsChosenAgainOnlyWhileItIsHomeInTheBox) {
    // Card 20 is at home and serves twice, once with a status of 1 that makes it a material. Card
    // 15 is out in the sample, and 999 is in nobody's box. In each row the slot remembers the
    // card, and only the first may be chosen again.
    const struct {
        const char* what;
        const char* cardNo;
        int status;
        bool chosen;
    } cases[] = {
        {"home", "20", 0, true},
        {"away on another errand", "15", 0, false},
        {"a material", "20", 1, false},
        {"sold", "999", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // For 999 there is no record, so there is nothing to set.
        if (MyCharacter* y = youkai(c.cardNo)) y->setStatus(c.status);
        ErrandData* slot = ErrandData::createDefaultData(ErrandTypes::Far);
        slot->setcharacter_id(c.cardNo);
        ErrandDetailLayer* screen = open<ErrandDetailLayer>(ErrandDetailLayer::kScreen, slot);
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.chosen ? std::string(c.cardNo) : std::string(), screen->getSelectedCardNo());
        // The sampled corner of the start button is 40 by 8, or 320 pixels; more than 100 in its
        // colour count as the button being drawn. Turning the result into 1 or 0 lets it be
        // compared with the case's flag.
        EXPECT_EQ(c.chosen ? 1 : 0, inkIn(CCRect(e::kStartBox.left + 2, e::kStartBox.bottom + 2, 40, 8), [](const ccColor4B& p) {
                                       return looksLike(p, {e::kStartColour.r, e::kStartColour.g, e::kStartColour.b}, 8);
                                   }).count > 100)
            << "the start is offered with a youkai only";
        // The hub's records last for the whole test, so the status is put back before the next row
        // opens a screen with the same box.
        if (MyCharacter* y = youkai(c.cardNo)) y->setStatus(0);
    }
}

TEST_F(ErrandScreensTest, aLeaderIsNotSentAndAMemberIsSentAfterItsConfirmation) {
    // Party 1: "2" leads, "1" is a member.
    const struct {
        // The leader has to come first: his row sends nothing, while the member's ends with a
        // start call, after which the check for no calls would fail in any later row.
        const char* cardNo;
        int dialog;
    } cases[] = {{"2", ErrandDetailLayer::kDialogLeader}, {"1", ErrandDetailLayer::kDialogMember}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardNo);
        ErrandData* slot = ErrandData::createDefaultData(ErrandTypes::Near);
        slot->setcharacter_id(c.cardNo);
        ErrandDetailLayer* screen = open<ErrandDetailLayer>(ErrandDetailLayer::kScreen, slot);
        ASSERT_NE(nullptr, screen);
        // Being in a party does not stop a youkai from being chosen again; the party is looked at
        // when the start is tapped.
        ASSERT_EQ(c.cardNo, screen->getSelectedCardNo());
        tapOn(boxCentre(e::kStartBox));
        ASSERT_TRUE(until([&] { return dialogOn(screen, ErrandDetailLayer::kTagDialog) != nullptr; }));
        EXPECT_EQ(c.dialog, dialogOn(screen, ErrandDetailLayer::kTagDialog)->getMessageType());
        step(30);
        EXPECT_TRUE(env->gateway().callsTo(kStartCall).empty());
        // The leader's dialog only informs, so there is no confirmation to give, and the next
        // open() replaces the screen together with it.
        if (c.dialog != ErrandDetailLayer::kDialogMember) continue;
        tapOn(boxCentre(sample::uikit::kDialogYesBox));
        ASSERT_TRUE(until([&] { return env->gateway().callsTo(kStartCall).size() == 1; }));
        const auto call = env->gateway().callsTo(kStartCall)[0];
        // Argument 5 is the kind, 8 the card sent and 9 whether the start was paid for.
        EXPECT_EQ("1", call.arg(5));
        EXPECT_EQ(c.cardNo, call.arg(8));
        EXPECT_EQ("0", call.arg(9)) << "not paid";
    }
}

TEST_F(ErrandScreensTest, thePickerHandsBackTheYoukaiTappedButKeepsLeadersAndTakesTouchesAgainAfterAPopup) {
    ErrandDetailLayer* screen = open<ErrandDetailLayer>(ErrandDetailLayer::kScreen, ErrandData::createDefaultData(ErrandTypes::Far));
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ("", screen->getSelectedCardNo());
    tapOn(boxCentre(e::kChooseBox));
    CharacterSelectLayer* picker = nullptr;
    // The pointer is filled in by the condition itself. The picker exists before its list does, so
    // its return button and at least one cell are awaited as well.
    ASSERT_TRUE(until([&] {
        picker = dynamic_cast<CharacterSelectLayer*>(screen->getChildByTag(ErrandDetailLayer::kTagPicker));
        return picker && picker->getReturnButton() && picker->getButtons()->count() > 0;
    }));
    // The cell is looked up again for each use, so nothing relies on an earlier pointer.
    // searchButton gives a negative index for a card that is not listed, which becomes null here.
    auto cell = [&](const std::string& cardNo) {
        const int at = CharacterSelectLayer::searchButton(picker->getButtons(), cardNo);
        return at >= 0 ? static_cast<TouchSprite*>(picker->getButtons()->objectAtIndex(static_cast<unsigned int>(at))) : nullptr;
    };
    // The callback takes the sort of touch through a pointer, so the two values need variables
    // that outlive the calls.
    int tapState = TouchSprite::kCallbackTap, longState = TouchSprite::kCallbackLongTouch;
    // A leader's cell: nothing is taken and the list stays.
    ASSERT_NE(nullptr, cell("2"));
    picker->onButtonCallBack(cell("2"), &tapState);
    step(10);
    EXPECT_FALSE(picker->isClosing());
    EXPECT_FALSE(picker->isActionLocked());
    // A long touch opens the detail over the list; the list is locked until it has closed.
    picker->onButtonCallBack(cell("20"), &longState);
    // The lock is there at once, before the detail has been created, so a second touch in between
    // cannot open another.
    EXPECT_TRUE(picker->isActionLocked());
    PopupLayer* detail = nullptr;
    ASSERT_TRUE(until([&] { return (detail = picker->getChildLayer()) != nullptr; }));
    step(30);
    detail->animeOut();
    ASSERT_TRUE(until([&] { return !picker->getChildLayer(); }));
    EXPECT_FALSE(picker->isActionLocked());
    picker->onButtonCallBack(cell("20"), &tapState);
    // The tap closes the picker, and the screen below has the choice by the time the picker is
    // gone.
    ASSERT_TRUE(until([&] { return screen->getChildByTag(ErrandDetailLayer::kTagPicker) == nullptr; }));
    EXPECT_EQ("20", screen->getSelectedCardNo());
    step(4);
    EXPECT_TRUE(screen->isAllTouchEnabled());
}

TEST_F(ErrandScreensTest, aPaidStartNamesItsPriceAndThenChecksTheStamina) {
    const int price = ErrandUtils::paidStartCost(kindOf(3));
    // With a price of 12 the rows are 12 of 11, 11 of 22 and 12 of 22. The first has the stamina
    // in hand but a maximum below the price, which shows that the maximum is looked at first; the
    // second could pay after a refill; the third has exactly enough, and that is sent.
    const struct {
        const char* what;
        int stamina, maximum;
        bool sent;
    } cases[] = {
        {"never enough", price, price - 1, false},
        {"short now", price - 1, price + 10, false},
        {"enough", price, price + 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player()->setTime(hub()->getCurrentTime());
        player()->setStamina(c.stamina);
        player()->setMaxStamina(c.maximum);
        ErrandData* slot = ErrandData::createDefaultData(ErrandTypes::Far);
        slot->setcharacter_id("20");
        ErrandDetailLayer* screen = open<ErrandDetailLayer>(ErrandDetailLayer::kScreen, slot);
        ASSERT_NE(nullptr, screen);
        // Calls add up over the rows, so each row compares with the number at its own beginning.
        const std::size_t before = env->gateway().callsTo(kStartCall).size();
        tapOn(boxCentre(e::kPaidBox));
        ASSERT_TRUE(until([&] { return dialogOn(screen, ErrandDetailLayer::kTagDialog) != nullptr; }));
        EXPECT_NE(std::string::npos, dialogOn(screen, ErrandDetailLayer::kTagDialog)->getLiteralText().find(std::to_string(price)));
        step(30);
        tapOn(boxCentre(sample::uikit::kDialogYesBox));
        if (c.sent) {
            ASSERT_TRUE(until([&] { return env->gateway().callsTo(kStartCall).size() == before + 1; }));
            EXPECT_EQ("1", env->gateway().callsTo(kStartCall).back().arg(9)) << "paid";
            continue;
        }
        // The refusal appears under the same tag as the price dialog, so waiting for any dialog
        // could be satisfied by the old one; the message type tells them apart.
        if (c.maximum < price) {
            ASSERT_TRUE(until([&] {
                DialogLayer* d = dialogOn(screen, ErrandDetailLayer::kTagDialog);
                return d && d->getMessageType() == ErrandDetailLayer::kDialogMaxStamina;
            }));
        } else {
            // The refill popup asks first; declining it closes it, and the screen is usable again.
            ASSERT_TRUE(until([&] { return screen->getChildByTag(ErrandDetailLayer::kTagShop) != nullptr; }));
            auto* refill = dynamic_cast<PopupLayer*>(screen->getChildByTag(ErrandDetailLayer::kTagShop));
            ASSERT_NE(nullptr, refill);
            ShopAgreeLayer* question = nullptr;
            // The question is a further layer opened by the popup. It is ready to be tapped only
            // when it has its buttons and is not on its way out.
            ASSERT_TRUE(until([&] {
                question = dynamic_cast<ShopAgreeLayer*>(refill->getChainLayer());
                return question && !question->isClosing() && question->getButtons() != nullptr;
            }));
            EXPECT_EQ(3, question->getMode());
            auto* back = dynamic_cast<TouchSprite*>(
                question->getPlayer()->getChildByTag(ShopDialogTypeLayer::kTagFirstButton));
            ASSERT_NE(nullptr, back);
            // The first button is the one that declines; its place is taken from the node because
            // it sits inside an animation.
            tapOn(centreOf(back));
            ASSERT_TRUE(until([&] { return screen->getChildByTag(ErrandDetailLayer::kTagShop) == nullptr; }));
            step(2);
            EXPECT_TRUE(screen->isAllTouchEnabled());
        }
        // A call sent late would still arrive within these frames, so the count is compared after
        // them and not straight away.
        step(20);
        EXPECT_EQ(before, env->gateway().callsTo(kStartCall).size());
    }
}

TEST_F(ErrandScreensTest, theProgressGoesBackToTheHubWhenTheErrandIsOverOrCutShort) {
    ErrandData* slot = slotOf(2);
    ASSERT_EQ(ErrandData::kClientRunning, slot->getClientStatus());
    ASSERT_NE(nullptr, open<ErrandDuringLayer>(ErrandDuringLayer::kScreen, slot));
    // Nothing is tapped here: the clock reaching the finish time is enough to make the screen
    // leave.
    hub()->setCurrentTime(slot->getCalcFinishTime());
    ASSERT_TRUE(onScreen(ErrandTopLayer::kScreen)) << "by itself";

    // Cut short: the price asked, the call, and the slot finished by the recorded shortcut.
    hub()->setCurrentTime(sample::kServerTime);
    player()->setTime(hub()->getCurrentTime());
    player()->setStamina(50);
    player()->setMaxStamina(60);
    ErrandDuringLayer* screen = open<ErrandDuringLayer>(ErrandDuringLayer::kScreen, slot);
    ASSERT_NE(nullptr, screen);
    // Read now, as the screen is gone by the time the recorded price is compared with it.
    const int price = screen->getShortcutCost();
    tapOn(boxCentre(e::kPaidBox));
    ASSERT_TRUE(until([&] { return dialogOn(screen, ErrandDuringLayer::kTagDialog) != nullptr; }));
    EXPECT_NE(std::string::npos, dialogOn(screen, ErrandDuringLayer::kTagDialog)->getLiteralText().find(std::to_string(price)));
    step(30);
    tapOn(boxCentre(sample::uikit::kDialogYesBox));
    ASSERT_TRUE(until([&] { return env->gateway().callsTo("ErrandService.shortcutErrand").size() == 1; }));
    ASSERT_TRUE(onScreen(ErrandTopLayer::kScreen));
    EXPECT_EQ(price, slot->getlog_shortcut_stamina());
    // The clock still stands before the errand's planned end, so the state must come from the
    // shortcut and not from time passing.
    EXPECT_EQ(ErrandData::kClientFinished, slot->getClientStatus());
}

TEST_F(ErrandScreensTest, anIdleSlotShowsTheExperienceMissingAndItsGaugeAndAtTheTopNothingMissingAndAFullGauge) {
    ErrandData* slot = slotOf(1);
    const int top = slot->getMaxLevel();
    // If the slot were at the top already, both rows would test the same thing.
    ASSERT_GT(top, slot->getlevel());
    // The first row uses the sample's own values: with 200 needed and 50 at hand the label reads
    // 150, and the gauge is filled by the same two numbers. The second is the highest level, where
    // the label reads 0 and the bar is full and takes the last of the gauge pictures.
    const struct {
        int level, experience;
        std::string missing;
        const char* gauge;
        float fill;
    } cases[] = {
        {slot->getlevel(), slot->getexperience(), std::to_string(slot->getNeedExperienceToNextLv() - slot->getexperience()),
         ErrandTopLayer::kGauges[0], ErrandUtils::gaugeFill(slot->getexperience(), slot->getNeedExperienceToNextLv())},
        {top, 0, "0", ErrandTopLayer::kGauges[3], 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        slot->setlevel(c.level);
        slot->setexperience(c.experience);
        ErrandTopLayer* screen = open<ErrandTopLayer>(ErrandTopLayer::kScreen);
        ASSERT_NE(nullptr, screen);
        // The way down to what is drawn: the touch target holds a player, the player a clip, and
        // the clip the named places under which the screen hangs its label and its gauge.
        auto* target = dynamic_cast<TouchSprite*>(screen->getSlotButton(ErrandTypes::Near));
        ASSERT_NE(nullptr, target);
        auto* button = dynamic_cast<CCFlashPlayer*>(target->getChildNode());
        ASSERT_NE(nullptr, button);
        auto* clip = dynamic_cast<CCMovieClip*>(button->getObjectFromIndex(ErrandTopLayer::kSymbolClip));
        ASSERT_NE(nullptr, clip);
        auto* missing = dynamic_cast<CCLabelBMFont*>(
            FlashSymbol::at(clip, ErrandTopLayer::kIdleMissing, "test")->getChildByTag(ErrandTopLayer::kTagValue));
        ASSERT_NE(nullptr, missing);
        EXPECT_EQ(c.missing, missing->getString());
        CCNode* place = FlashSymbol::at(clip, ErrandTopLayer::kIdleGauge, "test");
        auto* bar = dynamic_cast<CCSprite*>(place->getChildByTag(ErrandTopLayer::kTagGauge));
        ASSERT_NE(nullptr, bar);
        // The bar is measured after scaling, against the width of its place, and may be off by one
        // because of rounding.
        EXPECT_NEAR(place->getContentSize().width * c.fill, bar->boundingBox().size.width, 1.0f);
        // A sprite made from the same path gets the same cached texture, so comparing the pointers
        // tells which picture the bar uses.
        CCSprite* expected = CCSprite::create(c.gauge);
        ASSERT_NE(nullptr, expected);
        EXPECT_EQ(expected->getTexture(), bar->getTexture()) << c.gauge;
    }
    // Fractions stay inside the gauge; nothing needed shows it empty.
    EXPECT_EQ(0.0f, ErrandUtils::gaugeFill(10, 0));
    // 250 of 200 would be 1.25 and is cut to 1; -5 of 200 would be negative and is raised to 0.
    EXPECT_EQ(1.0f, ErrandUtils::gaugeFill(250, 200));
    EXPECT_EQ(0.0f, ErrandUtils::gaugeFill(-5, 200));
}

TEST_F(ErrandScreensTest, theYoukaisMaterialsShowOneIconWhenItsAttributeAndSpeciesBringTheSameMaterial) {
    // Youkai of the box whose two materials for the first kind agree, and one whose do not, as the
    // master tables have them.
    std::string same, different;
    for (const sample::world::OwnedYoukai& y : sample::world::kBox) {
        // The local variable has the name of the member function, so the function has to be called
        // through this.
        MyCharacter* youkai = this->youkai(y.cardNo);
        const CharacterInfo* row = youkai ? youkai->getCharacterInfo() : nullptr;
        // A youkai that is away would not be chosen by the screen opened below, so it cannot serve
        // as an example; leaders are passed over as well.
        if (!row || hub()->getMyParties()->isPartiesLeader(y.cardNo) || youkai->isErrand()) continue;
        auto* a = hub()->getErrandMaterialAttributeInfos()->getAttributeInfoByTypeAndAttr(ErrandTypes::Near, row->getattribute());
        auto* s = hub()->getErrandMaterialSpeciesInfos()->getSpeciesInfoByTypeAndSpecies(ErrandTypes::Near, row->getspecies());
        if (!a || !s) continue;
        // The reference selects which of the two strings this youkai may fill, and only the first
        // card found for each is kept.
        std::string& into = a->getmaterial_attribute() == s->getmaterial_attribute() ? same : different;
        if (into.empty()) into = y.cardNo;
    }
    // Both kinds must occur in the sample, or the loop below would open the screen without a card.
    ASSERT_FALSE(same.empty());
    ASSERT_FALSE(different.empty());
    for (const std::string& cardNo : {same, different}) {
        SCOPED_TRACE(cardNo);
        ErrandData* slot = ErrandData::createDefaultData(ErrandTypes::Near);
        slot->setcharacter_id(cardNo);
        ErrandDetailLayer* screen = open<ErrandDetailLayer>(ErrandDetailLayer::kScreen, slot);
        ASSERT_NE(nullptr, screen);
        ASSERT_EQ(cardNo, screen->getSelectedCardNo());
        auto* clip = dynamic_cast<CCMovieClip*>(screen->getPlayer()->getObjectFromIndex(ErrandDetailLayer::kSymbolYoukai));
        ASSERT_NE(nullptr, clip);
        EXPECT_TRUE(FlashSymbol::at(clip, ErrandDetailLayer::kYoukaiFirstMaterial, "test")->isVisible());
        // The second icon is visible only for the card whose two materials differ; the first is
        // shown for both.
        EXPECT_EQ(cardNo == different, FlashSymbol::at(clip, ErrandDetailLayer::kYoukaiSecondMaterial, "test")->isVisible());
    }
}

TEST_F(ErrandScreensTest, theHubsBackKeyClosesItsDialogFirstAndThenGoesHome) {
    env->gateway().onJson(kFinishCall, R"({"code":30000,"message":"down","time":1711944000})");
    ErrandTopLayer* screen = open<ErrandTopLayer>(ErrandTopLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    // The default player has nothing to collect, so the running second slot is finished by moving
    // the clock, with two frames for the hub to replace its button.
    hub()->setCurrentTime(slotOf(2)->getCalcFinishTime());
    step(2);
    tapOn(onSlot(2));
    ASSERT_TRUE(until([&] { return dialogOn(screen, ErrandTopLayer::kTagDialog) != nullptr; }))
        << env->gateway().callsTo(kFinishCall).size() << " calls, screen " << main->getCurrentLayer();
    step(30);
    // While the dialog is open the screen does not allow the change of date, and it does again
    // once the dialog has gone.
    EXPECT_FALSE(screen->canDateChanged());
    screen->onClickKeyBackCallBack();
    ASSERT_TRUE(until([&] { return dialogOn(screen, ErrandTopLayer::kTagDialog) == nullptr; }));
    step(10);
    EXPECT_EQ(ErrandTopLayer::kScreen, main->getCurrentLayer());
    // Still the one call that was refused: the back key counts as closing the dialog and not as
    // its retry button.
    EXPECT_EQ(1u, env->gateway().callsTo(kFinishCall).size()) << "closing is no retry";
    EXPECT_TRUE(screen->canDateChanged());
    // The same key again, now with no dialog in the way, leaves the hub for the home screen.
    screen->onClickKeyBackCallBack();
    ASSERT_TRUE(onScreen(MainScene::kLayerMyPage));
}
