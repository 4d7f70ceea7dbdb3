// The other menu's screens on real GL, in the main scene, against the loopback gateway serving the
// sample: the menu's buttons, the present box's pages and its capacity check, gift codes, the name
// change, the account transfer and what it deletes, the picture book, help and story replay.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../UICommon/UiKitFixture.h"
#include "AccountTransfer.h"
#include "AmfLoader.h"
#include "AppConfig.h"
#include "CCEditBox.h"
#include "CCFileUtils.h"
#include "CCLabelTTF.h"
#include "CTwTool.h"
#include "CallbackRecorder.h"
#include "CodeInputLayer.h"
#include "CollectionLayer.h"
#include "DatabaseManager.h"
#include "DeploymentFolder.h"
#include "DialogLayer.h"
#include "FlashSymbol.h"
#include "ItemInfo.h"
#include "ItemInfos.h"
#include "ItemLayer.h"
#include "MyItem.h"
#include "MyItemArray.h"
#include "CCLabelBMFont.h"
#include "CCFlashPlayer.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "HelpLayer.h"
#include "MainScene.h"
#include "NewInformation.h"
#include "OtherLayer.h"
#include "OtherPopups.h"
#include "OtherRules.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "Present.h"
#include "PresentLayer.h"
#include "SampleDeployment.h"
#include "ScenarioData.h"
#include "ServerApiEnvironment.h"
#include "SettingData.h"
#include "SettingLayer.h"
#include "StoryLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "recording/RecordingHost.h"

namespace {

namespace o = sample::other;
// The deployment is built with this pair, and SetUp hands the data key to AppConfig. Both sides
// must use the same key, or the client cannot read the master data it is served.
const sample::SampleKeys kKeys{"othrK3y8", "testbttl"};
constexpr const char* kClaim = "PresentboxService.checkPresentBox";

// Builds one entry of the present box with the id p followed by i. In these tests type 0 is a gem,
// 2 a material, 3 a youkai and 5 an item, and a checked value of 1 marks a present already
// claimed. The id goes in as it is, without JSON escaping.
std::string presentJson(int i, int type, const std::string& id, int count, int checked = 0) {
    return "{\"id\":\"p" + std::to_string(i) + "\",\"for_player\":100000001,\"from_player\":0,\"obj_type\":" +
           std::to_string(type) + ",\"obj_id\":\"" + id + "\",\"obj_num\":" + std::to_string(count) +
           ",\"checked\":" + std::to_string(checked) + ",\"message\":\"m\",\"time\":1711940000}";
}
// Wraps the presents in a successful reply. Code 10000 stands for success in these tests and 10500
// for a failure; an empty list gives an empty box.
std::string box(const std::vector<std::string>& presents) {
    std::string list;
    for (const std::string& p : presents) list += (list.empty() ? "" : ",") + p;
    return R"({"code":10000,"time":1711944000,"value":{"presentbox":[)" + list + "]}}";
}
// Numbers the presents from 1, so a test can tell by the id which of them landed on which page.
std::vector<std::string> woods(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(presentJson(i, 2, "1", 1));
    return out;
}

// The sample deployment is written once per suite, while the gateway, the hub, the user data and
// the main scene are built anew for each test. A test steers the client by replacing single
// gateway replies, and judges it by the calls the gateway saw, the traced dialogs and the state of
// the open screen.
class OtherScreensTest : public uikittest::UiKitTest {
protected:
    // A derived fixture inherits this, and googletest runs it again for that suite, so the folder
    // is created afresh each time. A failed write is reported here once and leaves s_written
    // false, which stops the tests in SetUp.
    static void SetUpTestSuite() {
        s_dir = new lvtest::TempDir();
        sample::SampleDeployment d(kKeys);
        sample::buildSample(d);
        std::string error;
        s_written = d.write(s_dir->str() + "/d", &error);
        if (!s_written) ADD_FAILURE() << error;
    }
    static void TearDownTestSuite() { delete s_dir; }

    void SetUp() override {
        UiKitTest::SetUp();
        // A fatal failure here skips the test body, but TearDown still runs. TearDown must
        // therefore cope with a setup that stopped at any point, for example with no main scene
        // yet.
        ASSERT_TRUE(s_written);
        director()->setAnimationInterval(uikittest::kFrame);
        // The key has to be in place before the master data is loaded further down.
        AppConfig::shared().set(AppConfig::kDataKey, kKeys.data);
        std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
        // The deployment's folders go to the front of the search paths, so its files are found
        // before files of the same name elsewhere.
        paths.insert(paths.begin(), {at("resources") + "/", at("assets") + "/"});
        CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
        env = std::make_unique<lvgateway::ServerApiEnvironment>();
        folder = std::make_unique<lvgateway::DeploymentFolder>(at(""));
        // The gateway now answers from the deployment's files; a test's own onJson call then
        // decides the reply of a single method.
        folder->serve(env->gateway());
        GameManager* gm = hub();
        // The clock is fixed to the sample's time, so results do not depend on the day the tests
        // run. The time of the last news request below is taken from it.
        gm->setCurrentTime(sample::kServerTime);
        // The call returns the number of files it started on, not the number finished. Loading
        // goes on over later frames, hence the wait on the next line.
        ASSERT_EQ(kMasterFileTypeCount, gm->loadMasterData());
        ASSERT_TRUE(until([&] { return gm->isMasterDataLoaded(); }));
        // The receiver is created autoreleased and the reply comes frames later, so this reference
        // keeps it alive until then.
        auto receiver = CCRefPtr<lvtest::CallbackRecorder<>>(lvtest::CallbackRecorder<>::create());
        env->loader()->requestAllUserData(receiver.get(), callfuncO_selector(lvtest::CallbackRecorder<>::onReply));
        ASSERT_TRUE(until([&] { return receiver->calls == 1; }));
        ASSERT_NE(nullptr, player());
        // The settings are created only if loading has not supplied any, so loaded settings are
        // not overwritten.
        if (!gm->getSettingData()) gm->setSettingData(SettingData::create());
        // The pointer is kept in the fixture so that a test can read the present badge after a
        // reply.
        news = NewInformation::create();
        gm->setMyNewInformation(news);
        gm->setIsInitFinished(true);
        // Marks the news as just asked for. The gift-code test relies on this starting value when
        // it checks that the time falls back to 0.
        gm->setPrevNewInfoTime(gm->getCurrentTime());
        CTwTool::Instance()->SetButtonSwitch(1);
        // The sink drops everything up to the first space, so the time in front of a line does not
        // matter: "0 dialog DialogLayer 833" is kept as "dialog DialogLayer 833". A line without a
        // space is kept whole, because npos plus one wraps to 0. The lambda holds this fixture, so
        // the sink must be taken out before the fixture goes.
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        // The scene is created last, once the master data, the user data and the hub's state that
        // its screens read are in place.
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
    }
    // The order runs backwards through the setup: first the sink that points at this fixture, then
    // the scene with its screens, and only then the gateway and the hub those screens work with.
    // Purging the hub keeps one test's player out of the next.
    void TearDown() override {
        GameTrace::setSink({});
        if (main) main->removeFromParentAndCleanup(true);
        main = nullptr;
        folder.reset();
        env.reset();
        GameManager::purge();
        AppConfig::shared().unset(AppConfig::kDataKey);
        UiKitTest::TearDown();
    }
    static GameManager* hub() { return GameManager::sharedGameManager(); }
    // Null as long as no user data has been loaded, which SetUp uses to check that the user
    // request worked.
    static PlayerInfo* player() {
        UserInfo* user = hub()->getUserInfo();
        return user ? user->getPlayerInfo() : nullptr;
    }
    static std::string at(const std::string& relative) { return s_dir->str() + "/d/" + relative; }
    // Runs frames until the condition holds. It returns false if the environment gives up first,
    // so a result that matters has to be checked.
    bool until(const std::function<bool()>& done) { return env->framesUntil(done); }
    // Compares whole lines and looks at everything since the trace was last cleared. A loop over
    // several cases must clear the trace each time, or a dialog of an earlier case would satisfy a
    // later one.
    bool traced(const std::string& line) const { return std::find(trace.begin(), trace.end(), line) != trace.end(); }

    // A screen with its wait scene up.
    template <class Screen>
    Screen* open(int number) {
        main->prepareMainLayer(number, true);
        // The type alone is not enough: the case loops open the same screen again and again, and
        // the outgoing screen has the right type too. The screen also has to be past the switch
        // and report itself shown.
        const bool shown = until([&] {
            auto* s = dynamic_cast<Screen*>(main->getMainLayer());
            return s && !main->isSwitching() && s->isShown();
        });
        EXPECT_TRUE(shown) << "screen " << number;
        // The lists' rows slide in for a few frames.
        step(16);
        // Null when the screen did not come up, so callers check the result before using it.
        return shown ? dynamic_cast<Screen*>(main->getMainLayer()) : nullptr;
    }
    // A finger down and up on the middle of the button, then the frames its tap takes.
    void press(TouchSprite* button) {
        // A null button fails the test but ends only this helper; the caller goes on with its next
        // line.
        ASSERT_NE(nullptr, button);
        const CCSize size = button->getContentSize();
        // The middle is computed in the button's own coordinates and then carried through all its
        // parents, so the tap lands correctly for buttons in scrolled rows and in dialogs as well.
        const CCPoint p = button->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
        tap(p.x, p.y);
        step(8);
    }
    // Null both when nothing has the tag and when the node there is no DialogLayer. Tests use it
    // to wait for a dialog to appear and also to wait for it to be gone.
    static DialogLayer* dialogOf(CCNode* owner, int tag) { return dynamic_cast<DialogLayer*>(owner->getChildByTag(tag)); }

    static lvtest::TempDir* s_dir;
    static bool s_written;
    std::unique_ptr<lvgateway::ServerApiEnvironment> env;
    std::unique_ptr<lvgateway::DeploymentFolder> folder;
    NewInformation* news = nullptr;
    MainScene* main = nullptr;
    std::vector<std::string> trace;
};
lvtest::TempDir* OtherScreensTest::s_dir = nullptr;
bool OtherScreensTest::s_written = false;

}  // namespace

// --- the menu ------------------------------------------------------------------------------------------------------

TEST_F(OtherScreensTest, theMenuShowsTheButtonsItsStateAllowsAndLeadsToTheirScreens) {
    struct Case {
        GameManager::AppTypes type;
        int buttonSwitch;
        bool ranking;
        std::vector<int> tags;
    };
    // Tags 202 and 203 are in the menu in each case and lie outside the range of the button rule.
    // Tag 110 appears with the switch on although no case sets gift codes, so the loaded sample
    // already allows them.
    const Case cases[] = {
        {GameManager::AppTypes::ServerOlder, 1, true, {101, 102, 103, 104, 105, 106, 202, 203}},
        {GameManager::AppTypes::Normal, 1, false, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 112, 202, 203}},
        {GameManager::AppTypes::Normal, 0, true, {101, 102, 103, 104, 105, 106, 108, 109, 111, 112, 202, 203}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("switch " + std::to_string(c.buttonSwitch));
        hub()->setAppType(c.type);
        CTwTool::Instance()->SetButtonSwitch(c.buttonSwitch);
        // An empty array is set when the case has no ranking. Leaving the property alone would
        // carry the ranking of the first case into the second.
        CCArray* rankings = CCArray::create();
        if (c.ranking) rankings->addObject(CCString::create("1"));
        player()->setmst_ranking_ids(rankings);
        // The state is complete before the menu opens, and each case opens a new menu, so its
        // buttons reflect this case only.
        OtherLayer* menu = open<OtherLayer>(OtherLayer::kScreen);
        ASSERT_NE(nullptr, menu);
        std::vector<int> tags;
        for (unsigned int i = 0; i < menu->getBtnGroup()->count(); ++i)
            tags.push_back(static_cast<TouchSprite*>(menu->getBtnGroup()->objectAtIndex(i))->getTag());
        // The group's order is a matter of layout; sorting makes the comparison depend only on
        // which buttons exist.
        std::sort(tags.begin(), tags.end());
        EXPECT_EQ(c.tags, tags);
    }
    // Settings, by the player's touch.
    OtherLayer* menu = dynamic_cast<OtherLayer*>(main->getMainLayer());
    press(menu->getButton(106));
    EXPECT_TRUE(until([&] { return main->getCurrentLayer() == SettingLayer::kScreen && !main->isSwitching(); }));
}

TEST_F(OtherScreensTest, aFailedNoticeRequestLeavesTheMenuUsableOnceItsDialogCloses) {
    OtherLayer* menu = open<OtherLayer>(OtherLayer::kScreen);
    ASSERT_NE(nullptr, menu);
    // Both notice methods are made to fail, so the test holds whichever of them the menu calls.
    env->gateway().onJson("InformationService.getInformation", R"({"code":10500,"time":1711944000,"value":{}})");
    env->gateway().onJson("InformationService.getInformation2", R"({"code":10500,"time":1711944000,"value":{}})");
    press(menu->getButton(101));
    ASSERT_TRUE(until([&] { return dialogOf(menu, OtherLayer::kTagDialog) != nullptr; }));
    EXPECT_EQ(nullptr, main->getDialog()) << "no notice board";
    // The dialog exists some frames before its buttons do. Taking the first button without this
    // wait could read an empty group.
    ASSERT_TRUE(until([&] { return dialogOf(menu, OtherLayer::kTagDialog)->getBtnGroup()->count() > 0; }));
    press(static_cast<TouchSprite*>(dialogOf(menu, OtherLayer::kTagDialog)->getBtnGroup()->objectAtIndex(0)));
    ASSERT_TRUE(until([&] { return dialogOf(menu, OtherLayer::kTagDialog) == nullptr; }));
    step(4);
    // The flag shows that the menu gave its touches back after the failure, and the real tap on
    // the help button that follows shows that they work.
    EXPECT_TRUE(menu->isAllTouchEnabled());
    press(menu->getButton(105));
    EXPECT_TRUE(until([&] { return main->getCurrentLayer() == HelpLayer::kScreen; }));
}

// --- presents ------------------------------------------------------------------------------------------------------

TEST_F(OtherScreensTest, fiftyPresentsAreOnePageAndFiftyOneAreTwoWithAPager) {
    // Fifty is the size of a page, so these two counts lie on either side of the point where a
    // second page becomes necessary.
    for (int count : {50, 51}) {
        SCOPED_TRACE(std::to_string(count) + " presents");
        env->gateway().onJson("PresentboxService.getPresentBox", box(woods(count)));
        PresentLayer* screen = open<PresentLayer>(PresentLayer::kScreen);
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(1, screen->getPage());
        EXPECT_EQ(count == 50 ? 1 : 2, screen->getTotalPageCount());
        EXPECT_EQ(50u, screen->getDisplayedPresents().size());
        TouchSprite* pager = nullptr;
        // The pager is a row of the list itself, so it is searched for by its tag among the
        // buttons of the rows.
        for (unsigned int i = 0; i < screen->getRowButtons()->count(); ++i)
            if (auto* b = dynamic_cast<TouchSprite*>(screen->getRowButtons()->objectAtIndex(i)); b->getTag() == PresentLayer::kTagPager)
                pager = b;
        EXPECT_EQ(count == 51, pager != nullptr);
        // With fifty presents there is nothing to turn to, and the case ends here.
        if (!pager) continue;
        std::string text;
        TouchSprite* next = nullptr;
        for (CCObject* o : *pager->getChildren()) {
            if (auto* label = dynamic_cast<CCLabelTTF*>(o)) text = label->getString();
            if (auto* b = dynamic_cast<TouchSprite*>(o); b && b->getTag() == PresentLayer::kTagNext) next = b;
        }
        EXPECT_EQ("1/2", text);
        ASSERT_NE(nullptr, next);
        EXPECT_EQ(nullptr, pager->getChildByTag(PresentLayer::kTagPrevious)) << "nothing before the first page";
        // The presents of the first page take the rows 0 to 49, so row 50 is the pager. It has to
        // be scrolled into view first, because press taps a real point on the screen.
        screen->getList()->setScrollViewOffsetByIndex(50);
        step(4);
        press(next);
        ASSERT_TRUE(until([&] { return screen->getPage() == 2; }));
        step(2);
        // Of 51 presents 50 were on the first page, which leaves only p51 here.
        EXPECT_EQ(1u, screen->getDisplayedPresents().size());
        EXPECT_EQ("p51", screen->getDisplayedPresents()[0]->getId());
    }
}

TEST_F(OtherScreensTest, aGemPresentOverTheCapIsNamedAndNothingIsClaimed) {
    // The player stands one gem below the cap, with the free gems at zero so that they do not
    // shift the sum. The first gem present then fills the cap exactly and the second exceeds it,
    // while the wood in front of them fits.
    player()->setGem(sample::core::kCapGem - 1);
    player()->setFreeGem(0);
    env->gateway().onJson("PresentboxService.getPresentBox",
                          box({presentJson(1, 2, "1", 1), presentJson(2, 0, "0", 1), presentJson(3, 0, "0", 1)}));
    PresentLayer* screen = open<PresentLayer>(PresentLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    press(screen->getButton(PresentLayer::kTagReceiveAll));
    ASSERT_TRUE(until([&] { return dialogOf(screen, PresentLayer::kTagDialog) != nullptr; }));
    EXPECT_TRUE(traced("dialog DialogLayer 833"));
    // Two gems on one at the cap less one: the second gem present is the one over it.
    EXPECT_FALSE(screen->isPresentMaxOver(true).empty());
    // A claim could still go out some frames after the dialog, so the test lets time pass before
    // it checks that none was sent.
    step(20);
    EXPECT_TRUE(env->gateway().callsTo(kClaim).empty());
}

TEST_F(OtherScreensTest, theCapacityCheckKeepsOneTotalPerItemSkipsClaimedPresentsAndCountsMaterialZeroForAll) {
    ItemInfos* items = hub()->getItemInfos();
    ASSERT_NE(nullptr, items);
    ItemInfo* item = items->getItemInfoById(sample::servercalls::kItemId);
    ASSERT_NE(nullptr, item);
    // The room is what the player can still take: the item's limit less the number the sample
    // player already owns.
    const int room = item->getitem_max() - sample::servercalls::kItemCount;
    // Without at least one free place the check of the first present alone could not pass, and the
    // test would say nothing about the total.
    ASSERT_GE(room, 1);
    // presentMaxOver takes plain pointers and the presents are created autoreleased, so this list
    // holds a reference to each of them until the test ends.
    std::vector<CCRefPtr<Present>> kept;
    const auto make = [&](int type, const std::string& id, int count, int checked) {
        Present* p = Present::create();
        p->setObjType(type);
        p->setObjId(id);
        p->setObjNum(count);
        p->setChecked(checked);
        kept.emplace_back(p);
        return p;
    };
    // One snapshot of the counts and limits serves all checks below. The presents of one check
    // must not add to the next, which the repeated use of the first present would reveal.
    const other::Holdings h = other::holdingsOf(player(), hub()->getMyCharacters(), sample::core::kCapGem);
    // Two presents of the item, together just over its room; each alone fits.
    Present* first = make(5, sample::servercalls::kItemId, room, 0);
    Present* second = make(5, sample::servercalls::kItemId, 1, 0);
    // An empty text means that everything fits; otherwise the result names what would go over.
    // Here the first present alone fills the room exactly, and together with the second the total
    // is room plus one.
    EXPECT_EQ("", other::presentMaxOver({first}, h, hub()->getMyItemArray(), items));
    EXPECT_EQ(item->getname(), other::presentMaxOver({first, second}, h, hub()->getMyItemArray(), items));
    // Claimed already: not counted.
    Present* claimed = make(5, sample::servercalls::kItemId, 1, 1);
    // The amounts are the same as in the failing check above, room plus one. Only the claimed mark
    // on the second present makes the difference.
    EXPECT_EQ("", other::presentMaxOver({first, claimed}, h, hub()->getMyItemArray(), items));
    // Material 0 counts against each of the five: the one with the least room decides.
    const long long woodRoom = h.maxMaterials[1] - h.materials[1];
    long long least = woodRoom;
    // If the five had room for 10, 7, 9, 12 and 8, the least would be 7: a present of seven of
    // each still fits and one of eight does not. The two checks below sit exactly on that border.
    // They need no item data and pass null for it.
    for (int m = 1; m <= 5; ++m) least = std::min(least, h.maxMaterials[m] - h.materials[m]);
    EXPECT_EQ("", other::presentMaxOver({make(2, "0", static_cast<int>(least), 0)}, h, nullptr, nullptr));
    EXPECT_NE("", other::presentMaxOver({make(2, "0", static_cast<int>(least) + 1, 0)}, h, nullptr, nullptr));
    EXPECT_EQ("妖怪數", other::presentMaxOver({make(3, "1001", static_cast<int>(h.maxYoukai), 0)}, h, nullptr, nullptr));
}

TEST_F(OtherScreensTest, aClaimedPresentsReplyReplacesTheBoxAndTheBadge) {
    // The box starts with p1, p2 and p3, and the claim's reply will hold only p3. A client that
    // just removed the chosen p1 would be left with two presents, so a count of one shows that the
    // server's list was taken over.
    env->gateway().onJson("PresentboxService.getPresentBox", box(woods(3)));
    PresentLayer* screen = open<PresentLayer>(PresentLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    env->gateway().onJson(kClaim, R"({"code":10000,"time":1711944000,"value":{"presentbox":[)" + presentJson(3, 2, "1", 1) +
                                      R"(],"player":{"material_wood":777},"character_data":{},"item_data":[]}})");
    // The first row belongs to p1, which is why exactly that id is expected among the chosen ones.
    press(dynamic_cast<TouchSprite*>(screen->getRowButtons()->objectAtIndex(0)));
    ASSERT_TRUE(until([&] { return env->gateway().callsTo(kClaim).size() == 1; }));
    ASSERT_TRUE(until([&] { return screen->getPresents()->count() == 1; }));
    EXPECT_EQ((std::vector<std::string>{"p1"}), screen->getChosenIds());
    EXPECT_EQ(777, player()->getMaterialWood());
    // The badge follows the number of presents in the new box.
    EXPECT_EQ(1, news->getpresentbox());
    EXPECT_TRUE(until([&] { return traced("dialog DialogLayer 832"); }));
}

// --- gift codes and names ----------------------------------------------------------------------------------------

TEST_F(OtherScreensTest, aGiftCodeIsSentOnlyWhenItIsAsciiLettersAndDigits) {
    struct Case {
        std::string typed;
        int dialog;
        std::string sent;
    };
    // Dialog 863 answers an empty entry, 862 a refused one and 861 a code that was sent. An empty
    // sent text means that no request may go out.
    const Case cases[] = {{"", 863, ""},
                          {"AB 12", 862, ""},
                          {"ａ1", 862, ""},
                          {"ABCDEFGHIJ0123456789", 861, "ABCDEFGHIJ012345"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.typed + "'");
        // Calls and trace are cleared for each case, so that neither the request nor the dialog of
        // the case before is counted again.
        env->gateway().clearCalls();
        trace.clear();
        CodeInputLayer* screen = open<CodeInputLayer>(CodeInputLayer::kScreen);
        ASSERT_NE(nullptr, screen);
        // The entry popup opens by itself after its screen and has its own animation, so it needs
        // a wait of its own.
        ASSERT_TRUE(until([&] { return screen->getPopup() && screen->getPopup()->isShown(); }));
        CodeInputDialogLayer* popup = screen->getPopup();
        ASSERT_NE(nullptr, popup->getEditBox());
        popup->getEditBox()->setText(c.typed.c_str());
        press(popup->getButton(CodeInputDialogLayer::kTagOk));
        ASSERT_TRUE(until([&] { return traced("dialog DialogLayer " + std::to_string(c.dialog)); }));
        const auto calls = env->gateway().callsTo("SerialcodeService.procSerialCode");
        if (c.sent.empty()) {
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(c.typed, popup->getEditBox()->getText()) << "the entry keeps the text for another try";
        } else {
            ASSERT_EQ(1u, calls.size());
            // The code is the last argument of the call; reading it from the end keeps the check
            // independent of the arguments in front of it.
            EXPECT_EQ(c.sent, calls[0].arg(calls[0].argCount() - 1));
            EXPECT_EQ(0.0, hub()->getPrevNewInfoTime()) << "the badge asks the server again";
            // Closing the note closes the entry and the screen goes back to the menu.
            DialogLayer* note = dialogOf(popup, CodeInputDialogLayer::kTagDialog);
            ASSERT_TRUE(until([&] { return note->getBtnGroup()->count() > 0; }));
            press(static_cast<TouchSprite*>(note->getBtnGroup()->objectAtIndex(0)));
            EXPECT_TRUE(until([&] { return main->getCurrentLayer() == OtherLayer::kScreen; }));
        }
    }
}

TEST_F(OtherScreensTest, aNewNameIsAskedForOnlyWhenItIsNotEmptyNorTheSameAndIsCutToTwelve) {
    // Read once before the loop. The last case really changes the name, so it has to stay last:
    // the cases before it expect this name in the box and use it as the typed text.
    const std::string current = player()->getName();
    struct Case {
        std::string typed;
        int dialog;  // 0: the question opens
    };
    const Case cases[] = {{"", 201}, {current, 871}, {"一二三四五六七八九十壱弐参", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.typed + "'");
        env->gateway().clearCalls();
        trace.clear();
        SettingLayer* screen = open<SettingLayer>(SettingLayer::kScreen);
        ASSERT_NE(nullptr, screen);
        ASSERT_NE(nullptr, screen->getNameBox());
        EXPECT_EQ(current, screen->getNameBox()->getText());
        screen->getNameBox()->setText(c.typed.c_str());
        // The change button hangs below a symbol inside the row, so the path goes from the row to
        // the symbol and from there to the tag.
        CCNode* change = FlashSymbol::at(screen->getRow(SettingLayer::kRowName), SettingLayer::kSymbolChange, "test")
                             ->getChildByTag(SettingLayer::kTagChangeName);
        press(dynamic_cast<TouchSprite*>(change));
        if (c.dialog != 0) {
            ASSERT_TRUE(until([&] { return traced("dialog DialogLayer " + std::to_string(c.dialog)); }));
            // A refused name shows only its dialog; the question whether to change the name must
            // not open as well.
            EXPECT_EQ(nullptr, screen->getChildByTag(SettingLayer::kTagPopup));
            continue;
        }
        // The popup must be both present and fully shown before its yes button can take a tap.
        ASSERT_TRUE(until([&] {
            auto* ask = dynamic_cast<ChangeNameDialogLayer*>(screen->getChildByTag(SettingLayer::kTagPopup));
            return ask && ask->isShown();
        }));
        press(dynamic_cast<ChangeNameDialogLayer*>(screen->getChildByTag(SettingLayer::kTagPopup))->getButton(ChangeNameDialogLayer::kTagYes));
        ASSERT_TRUE(until([&] { return env->gateway().callsTo("AccountService.changeUserName").size() == 1; }));
        const auto call = env->gateway().callsTo("AccountService.changeUserName")[0];
        EXPECT_EQ("一二三四五六七八九十壱弐", call.arg(call.argCount() - 1));
        // The player's name changes when the reply arrives, not when the request is sent, hence
        // the separate wait.
        ASSERT_TRUE(until([&] { return player()->getName() == "一二三四五六七八九十壱弐"; }));
        // The success note uses the same tag as the question before it, so only the type tells
        // which of the two is up.
        EXPECT_TRUE(until([&] { return dynamic_cast<NameOkDialogLayer*>(screen->getChildByTag(SettingLayer::kTagPopup)) != nullptr; }));
    }
}

TEST_F(OtherScreensTest, touchingTheStateAlreadySetSendsNothingAndAFailedPushChangeIsPutBack) {
    SettingData* settings = hub()->getSettingData();
    // Push starts out as on, so touching On changes nothing and touching Off is a real change.
    settings->setPushNotification(SettingLayer::kPushOn);
    SettingLayer* screen = open<SettingLayer>(SettingLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    const auto button = [&](int symbol, int tag) {
        return dynamic_cast<TouchSprite*>(FlashSymbol::at(screen->getRow(SettingLayer::kRowPush), symbol, "test")->getChildByTag(tag));
    };
    press(button(SettingLayer::kSymbolOn, SettingLayer::kTagPushOn));
    // Gives a request that goes out late the time to show up before the check that there was none.
    step(10);
    EXPECT_TRUE(env->gateway().callsTo("AccountService.existingUserLogin").empty());
    // A push change travels with the login call. The failing reply is registered before Off is
    // touched, so that the request meets it.
    env->gateway().onJson("AccountService.existingUserLogin", R"({"code":10500,"time":1711944000,"value":{}})");
    press(button(SettingLayer::kSymbolOff, SettingLayer::kTagPushOff));
    ASSERT_TRUE(until([&] { return env->gateway().callsTo("AccountService.existingUserLogin").size() == 1; }));
    ASSERT_TRUE(until([&] { return screen->getChildByTag(SettingLayer::kTagDialog) != nullptr; }));
    // The dialog for the failure is already up at this point, and the stored setting must again be
    // what the server still has.
    EXPECT_EQ(SettingLayer::kPushOn, settings->getPushNotification());
}

// --- the account transfer ------------------------------------------------------------------------------------------

class TransferTest : public OtherScreensTest {
protected:
    void SetUp() override {
        OtherScreensTest::SetUp();
        // The device's key storage, which protects the stored password, and the database it is stored in.
        keys.answer(DatabaseManager::kKeyMethod, DatabaseManager::kKeySignature, JniValue{std::string(64, 'c')});
        // Comes after the key answer, so the key is available whenever the database code asks for
        // it.
        ASSERT_TRUE(DatabaseManager::createDatabase());
    }
    // As a member it answers the platform calls for the whole test, including those made while the
    // fixture is torn down.
    RecordingHost keys;
    // Each call puts a new host layer into the scene and leaves the old one there. A test that
    // opens several popups removes the host itself after each one.
    AccountTransferDialogLayer* openTransfer() {
        host = CCLayer::create();
        scene->addChild(host, 5);
        AccountTransferDialogLayer* popup = AccountTransferDialogLayer::create(host, nullptr);
        if (!popup) return nullptr;
        host->addChild(popup, 1, 1);
        popup->animeIn();
        EXPECT_TRUE(until([&] { return popup->isShown(); }));
        return popup;
    }
    // OK, then yes on the question.
    void confirm(AccountTransferDialogLayer* popup, const std::string& id, const std::string& password) {
        // The texts go in unchanged; cutting and checking are left to the popup, which is what the
        // tests look at.
        popup->getIdBox()->setText(id.c_str());
        popup->getPasswordBox()->setText(password.c_str());
        press(popup->getButton(AccountTransferDialogLayer::kTagOk));
        DialogLayer* ask = nullptr;
        // Two buttons identify the question and also show that its buttons have been built. The
        // tests with refused input come through here too, so the question is asked before an ID or
        // password is turned down.
        ASSERT_TRUE(until([&] {
            ask = dialogOf(popup, AccountTransferDialogLayer::kTagDialog);
            return ask && ask->getBtnGroup()->count() == 2;
        }));
        // Returns right after the tap, because the tap can close the dialog and change the group
        // that is being walked through.
        for (CCObject* b : *ask->getBtnGroup())
            if (static_cast<CCNode*>(b)->getTag() == MessageDialog::kTagYes) {
                press(static_cast<TouchSprite*>(b));
                return;
            }
        ADD_FAILURE() << "no yes button";
    }
    // Lists the regular files below both storage places. The two can overlap, so duplicates are
    // removed after sorting, and a place that does not exist is skipped because the directory
    // iterator would throw on it.
    std::vector<std::string> localFiles() {
        std::vector<std::string> files;
        for (const std::string& place : {CCFileUtils::sharedFileUtils()->getWritablePath(),
                                          CCFileUtils::sharedFileUtils()->getAppSupportPath(0)})
            if (std::filesystem::is_directory(place))
                for (const auto& e : std::filesystem::recursive_directory_iterator(place))
                    if (e.is_regular_file()) files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
        files.erase(std::unique(files.begin(), files.end()), files.end());
        return files;
    }
    CCLayer* host = nullptr;
};

TEST_F(TransferTest, anIdOrPasswordThatCannotBeSentIsRefusedAndNothingIsSent) {
    // The first two IDs are refused for their characters. The third is a valid ID and is combined
    // with an empty password, so there the password is the reason.
    for (const std::string& id : {std::string("12a"), std::string("１２３"), std::string("123456789")}) {
        SCOPED_TRACE(id);
        trace.clear();
        AccountTransferDialogLayer* popup = openTransfer();
        ASSERT_NE(nullptr, popup);
        confirm(popup, id, id == "123456789" ? "" : "secret");
        ASSERT_TRUE(until([&] { return traced("dialog DialogLayer 881"); }));
        step(10);
        EXPECT_TRUE(env->gateway().callsTo("AccountService.transitionAccount").empty());
        // Takes the popup and its dialog out of the scene, so the next ID starts with a clean one.
        host->removeFromParentAndCleanup(true);
    }
}

TEST_F(TransferTest, aFailedSaveOfTheNewAccountDeletesNothing) {
    // Writes the old account's save file, so that there is something a wrong deletion could
    // remove.
    hub()->serialize();
    // Kept to check later that the hub still holds the very same user object, not an equal copy.
    UserInfo* old = hub()->getUserInfo();
    // The database cannot be opened: a folder stands where its file goes.
    const std::string db = CCFileUtils::sharedFileUtils()->getWritablePath() + DatabaseManager::kFileName;
    std::filesystem::remove(db);
    // The inner folder makes the one in the file's place non-empty, so a plain remove cannot clear
    // it away either.
    std::filesystem::create_directories(db + "/blocked");
    // Taken after the database file has been replaced, so the test's own change does not show up
    // as a difference. Folders are not listed.
    const std::vector<std::string> before = localFiles();
    // With an empty list the comparison at the end would pass without proving anything.
    ASSERT_FALSE(before.empty());
    AccountTransferDialogLayer* popup = openTransfer();
    ASSERT_NE(nullptr, popup);
    confirm(popup, "12345678901", "secret");
    ASSERT_TRUE(until([&] { return traced("dialog DialogLayer 102"); }));
    const auto calls = env->gateway().callsTo("AccountService.transitionAccount");
    // The request did go out, so the failure lies in saving the new account after the server's
    // reply. This is the moment when the old account's files must still be there.
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("123456789", calls[0].arg(0)) << "the ID cut to nine digits";
    EXPECT_EQ(old, hub()->getUserInfo());
    // The files are listed before the blocking folder is removed, so the list shows what the
    // transfer itself left behind.
    std::vector<std::string> after = localFiles();
    std::filesystem::remove_all(db);
    EXPECT_EQ(before, after);
    EXPECT_FALSE(popup->willReturnToTitle());
}

TEST_F(TransferTest, aTransferDeletesExactlyTheOldAccountsFilesAndLogsNoSecret) {
    hub()->serialize();
    const std::string writable = CCFileUtils::sharedFileUtils()->getWritablePath();
    // A file that belongs to no account and has to survive. The temporary stream closes at the end
    // of the statement, so the file is complete before the files are listed.
    std::ofstream(writable + "keep.txt") << "kept";
    const std::vector<std::string> before = localFiles();
    // Capturing starts before the popup opens, so it covers the whole transfer up to the last
    // call.
    lvtest::LogCapture log;
    AccountTransferDialogLayer* popup = openTransfer();
    ASSERT_NE(nullptr, popup);
    confirm(popup, "123456789", "secretpw1");
    ASSERT_TRUE(until([&] { return traced("dialog DialogLayer 883"); }));
    ASSERT_NE(nullptr, hub()->getUserInfo());
    EXPECT_EQ("123456789", hub()->getUserInfo()->getPlayerId());
    // The stored password is the one from the server's reply, not the one the player typed.
    EXPECT_EQ(o::kTransferNewPassword, hub()->getUserInfo()->getPassword());
    const std::vector<std::string> after = localFiles();
    std::vector<std::string> gone;
    // Collects what was there before and is missing now, reduced to the bare file names.
    for (const std::string& f : before)
        if (std::find(after.begin(), after.end(), f) == after.end()) gone.push_back(f.substr(f.rfind('/') + 1));
    std::sort(gone.begin(), gone.end());
    // Needed next to the loop below, which would also pass if nothing had been deleted at all.
    EXPECT_NE(gone.end(), std::find(gone.begin(), gone.end(), std::string(GameManager::kSaveFileName)));
    for (const std::string& g : gone) {
        SCOPED_TRACE(g);
        // The length is tested first so that substr never starts before the name; a file called
        // just .bin does not count as a cache.
        const bool listed = g == GameManager::kSaveFileName || (g.size() > 4 && g.substr(g.size() - 4) == ".bin");
        EXPECT_TRUE(listed) << "only the save file and the master caches go";
    }
    EXPECT_TRUE(std::filesystem::exists(writable + "keep.txt"));
    EXPECT_EQ(1, hub()->getSettingData()->getSoundDownload());
    EXPECT_EQ(2, hub()->getSettingData()->getPushNotification());
    // Dialog 883's OK removes the password on the server, then the popup leaves for the title.
    DialogLayer* done = dialogOf(popup, AccountTransferDialogLayer::kTagDialog);
    ASSERT_TRUE(until([&] { return done->getBtnGroup()->count() > 0; }));
    press(static_cast<TouchSprite*>(done->getBtnGroup()->objectAtIndex(0)));
    ASSERT_TRUE(until([&] { return env->gateway().callsTo("AccountService.removeTransitionPassword").size() == 1; }));
    // The check waits until the last request has gone out, so the lines written during the
    // password's removal are covered. Both the typed and the new password are looked for.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(std::string::npos, line.find("secretpw1")) << line;
        EXPECT_EQ(std::string::npos, line.find(o::kTransferNewPassword)) << line;
    }
    // The trace is a channel of its own beside the log, so it is searched in the same way.
    for (const std::string& line : trace) {
        EXPECT_EQ(std::string::npos, line.find("secretpw1")) << line;
        EXPECT_EQ(std::string::npos, line.find(o::kTransferNewPassword)) << line;
    }
}

// --- the book, help, story --------------------------------------------------------------------------------------

TEST_F(OtherScreensTest, theBookListsEveryYoukaiInOrderAndOpensOnlyKnownOnes) {
    CollectionLayer* book = open<CollectionLayer>(CollectionLayer::kScreen);
    ASSERT_NE(nullptr, book);
    // This is a reference into the open screen. It is not used again once a profile has replaced
    // the book.
    const std::vector<std::string>& ids = book->getYoukaiList();
    ASSERT_EQ(static_cast<std::size_t>(sample::world::kYoukaiCount), ids.size());
    EXPECT_EQ("1001", ids.front());
    // An unknown youkai's cell takes no touch.
    const auto cellOf = [&](const std::string& id) {
        // The cells stand in the same order as the ids, so an id's position is also the index of
        // its cell. The id has to be in the list, or the index would lie past the last cell.
        const auto at = std::find(ids.begin(), ids.end(), id);
        return dynamic_cast<TouchSprite*>(book->getCells()->objectAtIndex(static_cast<unsigned int>(at - ids.begin())));
    };
    // The list holds all youkai of the sample, also those the player does not know yet; 1040 is
    // one of these and its cell must stay locked.
    EXPECT_TRUE(cellOf("1040")->getTouchDisable());
    EXPECT_EQ("1001", cellOf("1001")->getIdStr());
    press(cellOf("1001"));
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == CollectionProfileLayer::kScreen && !main->isSwitching(); }));
    // The chosen id reaches the profile screen through the hub, which is why the check below can
    // steer that screen by setting the id there.
    EXPECT_EQ("1001", hub()->getCollectionCharacterID());
    ASSERT_TRUE(until([&] { return main->getMainLayer()->getChildByTag(CollectionProfileLayer::kTagProfile) != nullptr; }));
    // A stored id without a row goes straight back to the book.
    hub()->setCollectionCharacterID("999999999999999999999999999999");
    main->prepareMainLayer(CollectionProfileLayer::kScreen, true);
    EXPECT_TRUE(until([&] { return main->getCurrentLayer() == CollectionLayer::kScreen && !main->isSwitching(); }));
}

TEST_F(OtherScreensTest, helpStartsAtTheNamedEntryAndARefusedPageNameOpensNothing) {
    // The argument is left with the main scene before the screen opens, and the help screen picks
    // it up from there.
    main->setArgs(CCString::create("2"));
    HelpLayer* help = open<HelpLayer>(HelpLayer::kScreen);
    ASSERT_NE(nullptr, help);
    EXPECT_EQ("2", help->getLevel());
    // The argument has been used up, so the next visit to the help does not start at the same
    // entry again.
    EXPECT_EQ(nullptr, main->getArgs());
    lvtest::LogCapture log;
    // A refused name has three visible effects: the call returns false, no dialog opens, and the
    // name is written to the log.
    EXPECT_FALSE(help->openPage("../../secret.html"));
    EXPECT_EQ(nullptr, main->getDialog());
    EXPECT_TRUE(log.contains("../../secret.html"));
    EXPECT_TRUE(help->openPage(o::kHelpPage));
    EXPECT_NE(nullptr, main->getDialog());
    // The back key closes the page first, then climbs to the top, then leaves.
    help->onClickKeyBackCallBack();
    ASSERT_TRUE(until([&] { return main->getDialog() == nullptr; }));
    help->onClickKeyBackCallBack();
    ASSERT_TRUE(until([&] { return help->getLevel() == HelpLayer::kTop; }));
    help->onClickKeyBackCallBack();
    EXPECT_TRUE(until([&] { return main->getCurrentLayer() == OtherLayer::kScreen; }));
    // An unknown entry starts at the top.
    main->setArgs(CCString::create("77"));
    help = open<HelpLayer>(HelpLayer::kScreen);
    ASSERT_NE(nullptr, help);
    EXPECT_EQ(HelpLayer::kTop, help->getLevel());
}

TEST_F(OtherScreensTest, thePrologueReplaysItsFourScriptsAndMarksTheReplay) {
    const std::vector<StoryLayer::Episode> stories = StoryLayer::getScenarioList(StoryLayer::kMain);
    ASSERT_FALSE(stories.empty());
    EXPECT_EQ("序章", stories[0].title);
    // The episode's four scripts are split: the first becomes the prologue script and the other
    // three follow in the script list in their order.
    ScenarioData* story = StoryLayer::makeScenarioData(StoryLayer::kMain, stories[0]);
    EXPECT_EQ("200000_s_a", story->getprologue_script());
    std::vector<std::string> rest;
    for (CCObject* o : *story->getScriptList()) rest.push_back(static_cast<CCString*>(o)->getCString());
    EXPECT_EQ((std::vector<std::string>{"200000_s_b", "200000_s_c", "200000_s_d"}), rest);
    EXPECT_EQ(ScenarioData::kTransitionStory, story->getDestScene());
    EXPECT_FALSE(story->getIsPlayPrologue());
    // A bond story ends on its closing picture.
    EXPECT_TRUE(StoryLayer::makeScenarioData(StoryLayer::kBond, stories[0])->getIsPlayPrologue());

    StoryLayer* screen = open<StoryLayer>(StoryLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    // Row 0 is the first episode, the same prologue that was checked above without a screen.
    press(dynamic_cast<TouchSprite*>(screen->getRows()->objectAtIndex(0)));
    DialogLayer* ask = nullptr;
    ASSERT_TRUE(until([&] {
        ask = dialogOf(screen, StoryLayer::kTagDialog);
        return ask && ask->getBtnGroup()->count() == 2;
    }));
    TouchSprite* yes = nullptr;
    for (CCObject* b : *ask->getBtnGroup())
        if (static_cast<CCNode*>(b)->getTag() == MessageDialog::kTagYes) yes = static_cast<TouchSprite*>(b);
    press(yes);
    // The hub remembers the story screen as the previous layer, which is how the replay is told
    // apart from the story's first showing.
    ASSERT_TRUE(until([&] { return hub()->getPrevLayer() == StoryLayer::kScreen; }));
    ASSERT_NE(nullptr, hub()->getScenarioData());
    EXPECT_EQ("200000_s_a", hub()->getScenarioData()->getprologue_script());
}

// --- the support mail ------------------------------------------------------------------------------------------------

TEST_F(OtherScreensTest, theSupportMailPollsTheHostUntilItAnswersAndShowsWhatItSaid) {
    struct Case {
        std::vector<int> statuses;
        bool sent;
    };
    // Status 0 means that the host has no answer yet, 1 that the mail was sent and 2 that it
    // failed. The first case therefore needs three polls and the second two.
    const Case cases[] = {{{0, 0, 1}, true}, {{0, 2}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.statuses.back()));
        trace.clear();
        // Each case has its own host, so the counts of calls start from zero.
        RecordingHost host;
        host.answer("sendMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V");
        std::vector<JniValue> answers;
        for (int s : c.statuses) answers.emplace_back(s);
        // The answers are handed out in order, one for each poll.
        ASSERT_TRUE(host.answerSequence("getMailStatus", "()I", answers));
        OtherLayer* menu = open<OtherLayer>(OtherLayer::kScreen);
        ASSERT_NE(nullptr, menu);
        SupportDialogLayer* mail = SupportDialogLayer::create(menu);
        ASSERT_NE(nullptr, mail);
        menu->addChild(mail, 1, 2);
        mail->animeIn();
        ASSERT_TRUE(until([&] { return mail->isShown(); }));
        press(mail->getButton(SupportDialogLayer::kTagMail));
        ASSERT_TRUE(until([&] { return host.callsTo("sendMail").size() == 1; }));
        EXPECT_EQ(SupportDialogLayer::kMailTitle, std::get<std::string>(host.callsTo("sendMail")[0].arguments.at(1)));
        if (c.sent)
            EXPECT_TRUE(until([&] { return traced("dialog MailSuccessDialogLayer 0"); }));
        else
            EXPECT_TRUE(until([&] { return traced("dialog DialogLayer " + std::to_string(SupportDialogLayer::kDialogMailFailed)); }));
        // The count is taken once the outcome is on screen. If it is still the same ten frames
        // later, the polling has stopped.
        const std::size_t polls = host.callsTo("getMailStatus").size();
        step(10);
        EXPECT_EQ(polls, host.callsTo("getMailStatus").size()) << "an answer stops the poll";
        // At least one poll per status shows that the popup went through the waiting answers and
        // did not stop early.
        EXPECT_GE(polls, c.statuses.size());
        // The popup goes before this case's host does, so it cannot ask a host that no longer
        // exists.
        menu->removeChild(mail, true);
    }
}

TEST_F(OtherScreensTest, theBookStandsWhereItWasOnlyWhenComingBackFromAProfile) {
    CollectionLayer* book = open<CollectionLayer>(CollectionLayer::kScreen);
    ASSERT_NE(nullptr, book);
    // The list's offset at its top is negative, and scrolling down moves it towards zero. With a
    // top of -1200, for example, the offset after the scroll below would be -900.
    const float top = book->getGrid()->getScrollViewOffset().y;
    // Scrolled down a little, then a youkai opened and its page closed.
    const float down = top + 300;
    book->getGrid()->setScrollViewOffset(CCPoint(0, down));
    hub()->setPrevScrollOffset(static_cast<int>(down));
    // Makes sure that the book is long enough for this scroll; an offset above zero would lie
    // beyond the end of the list.
    ASSERT_LE(static_cast<int>(down), 0) << "the grid's offsets from its top are not above zero";
    hub()->setCollectionCharacterID("1001");
    main->prepareMainLayer(CollectionProfileLayer::kScreen, true);
    ASSERT_TRUE(until([&] { return main->getCurrentLayer() == CollectionProfileLayer::kScreen && !main->isSwitching(); }));
    // Set again after the switch, so the value the book finds on its way back is known whatever
    // the profile screen did with it.
    hub()->setPrevScrollOffset(static_cast<int>(down));
    book = open<CollectionLayer>(CollectionLayer::kScreen);
    ASSERT_NE(nullptr, book);
    // The hub stores the offset as a whole number, so the expected value loses its fraction in the
    // same way.
    EXPECT_FLOAT_EQ(static_cast<float>(static_cast<int>(down)), book->getGrid()->getScrollViewOffset().y);
    // Offsets are zero or below, so 1 cannot be a real position and stands for none stored. The
    // book sets it after use, and the stale value further down is cleared the same way.
    EXPECT_EQ(1, hub()->getPrevScrollOffset());
    // From the menu, a stale offset is not taken.
    open<OtherLayer>(OtherLayer::kScreen);
    hub()->setPrevScrollOffset(static_cast<int>(down));
    book = open<CollectionLayer>(CollectionLayer::kScreen);
    ASSERT_NE(nullptr, book);
    EXPECT_FLOAT_EQ(top, book->getGrid()->getScrollViewOffset().y);
    EXPECT_EQ(1, hub()->getPrevScrollOffset());
}

// --- belongings and the gem balance ------------------------------------------------------------------------------

TEST_F(OtherScreensTest, belongingsListTheOwnedItemsAndOnlyAUsableOneHasItsUseButton) {
    MyItemArray* owned = hub()->getMyItemArray();
    ASSERT_NE(nullptr, owned);
    CCArray* items = CCArray::create();
    // Builds an owned item from its id and count only; whether it can be used comes from the
    // master data.
    const auto add = [&](const char* id, int count) {
        MyItem* item = MyItem::create();
        item->setmst_item_id(id);
        item->setitem_num(count);
        items->addObject(item);
    };
    add(sample::servercalls::kItemId, 3);  // usable
    add("503", 2);                         // a material for evolution
    add("502", 0);                         // none left: not listed
    owned->setMyItems(items);
    ItemLayer* screen = open<ItemLayer>(ItemLayer::kScreen);
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(2u, screen->getItems().size());
    EXPECT_EQ(sample::servercalls::kItemId, screen->getItems()[0]->getmst_item_id());
    // Walks from the row to its movie, on to the use symbol and to the button whose tag is the
    // first row's tag plus the row number. It gives null as soon as one step is missing. The tap
    // on row 0 shows that the path is right, so null for row 1 means that there is no button.
    const auto useOf = [&](unsigned int row) -> TouchSprite* {
        auto* holder = dynamic_cast<TouchSprite*>(screen->getRows()->objectAtIndex(row));
        auto* player = holder ? dynamic_cast<CCFlashPlayer*>(holder->getChildByTag(7)) : nullptr;
        CCNode* symbol = player ? player->getObjectFromIndex(ItemLayer::kRowUse) : nullptr;
        return symbol ? dynamic_cast<TouchSprite*>(symbol->getChildByTag(ItemLayer::kTagFirstRow + static_cast<int>(row))) : nullptr;
    };
    EXPECT_EQ(nullptr, useOf(1));
    press(useOf(0));
    EXPECT_TRUE(until([&] { return main->getCurrentLayer() == ItemLayer::kSealedQuestScreen; }));
}

TEST_F(OtherScreensTest, theGemBalanceShowsThePaidAndTheFreeGemsApart) {
    // The two amounts differ, so exchanged labels or a sum of both would be noticed.
    player()->setGem(123);
    player()->setFreeGem(45);
    OtherLayer* menu = open<OtherLayer>(OtherLayer::kScreen);
    ASSERT_NE(nullptr, menu);
    KakinDialogLayer* balance = KakinDialogLayer::create(menu);
    ASSERT_NE(nullptr, balance);
    // The popup gets the tag under which the menu keeps its popups, so that the menu's back key
    // can find it.
    menu->addChild(balance, 1, OtherLayer::kTagPopup);
    balance->animeIn();
    ASSERT_TRUE(until([&] { return balance->isShown(); }));
    // The number over a symbol: the label the player holds nearest to the symbol's place.
    const auto number = [&](int symbol) {
        CCFlashPlayer* p = balance->getPlayer();
        CCNode* place = p->getObjectFromIndex(static_cast<unsigned int>(symbol));
        std::string text;
        float best = 1e9f;
        for (CCObject* o : *p->getChildren())
            if (auto* label = dynamic_cast<CCLabelBMFont*>(o); label && place) {
                const CCPoint a = label->getPosition(), b = place->getPosition();
                const float d = std::abs(a.x - b.x) + std::abs(a.y - b.y);
                // The comma joins both assignments under the one condition, so the distance and
                // the text always belong to the same label.
                if (d < best) best = d, text = label->getString();
            }
        return text;
    };
    EXPECT_EQ("123", number(KakinDialogLayer::kSymbolPaid));
    EXPECT_EQ("45", number(KakinDialogLayer::kSymbolFree));
    // The back key closes it and leaves the menu where it was.
    menu->onClickKeyBackCallBack();
    EXPECT_TRUE(until([&] { return menu->getChildByTag(OtherLayer::kTagPopup) == nullptr; }));
    // The back key is used up by the popup; without one it would leave the menu.
    EXPECT_EQ(OtherLayer::kScreen, main->getCurrentLayer());
}
