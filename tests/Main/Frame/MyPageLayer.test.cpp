// The home screen on real GL against the loopback gateway: the entry sequence's order of popups, the
// skips of nothing-new replies, the news poll's throttle, the sequence once per login, the party editor
// coming back while a party is over cost, the leave question on the back key, a party with no youkai,
// and the login bonus's week sheet by node tree and pixels.

#include "MyPageLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../UICommon/Dialogs/DialogTestSupport.h"
#include "AmfFixtures.h"
#include "CCFlashPlayer.h"
#include "CharacterInfos.h"
#include "DialogLayer.h"
#include "GameManager.h"
#include "InformationLayer.h"
#include "LoginBonusLayer.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "PartyMakeLayer.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "ServerApiEnvironment.h"
#include "ServerCallTest.h"
#include "SettingData.h"
#include "TallowinInfo.h"
#include "TutorialPopup.h"
#include "UserInfo.h"
#include "picojson.h"

namespace {

using sample::uikit::Box;

// Fixture for the home screen tests. SetUp builds a player who has finished the tutorial, leads
// with card 1 within the cost limit, has one new friend and has not yet been greeted. A test then
// changes only what it is about and calls home() to enter the screen. Tests that are not about the
// greeting set the hub's init-finished flag first, which keeps the entry popups away and lets the
// screen reach its idle state by itself.
class MyPageLayerTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        dialogtest::DialogTest::SetUp();
        CCDirector::sharedDirector()->setAnimationInterval(uikittest::kFrame);
        sample::SampleDeployment art({});
        sample::home::add(art);
        for (const sample::SampleFile& f : art.files()) dir.write(f.path(), f.bytes());
        // A call that has no answer of its own gets a plain success. The tutorial reports in the
        // last test depend on this, as no answer is set for them.
        env.gateway().setFallback([](const lvgateway::GatewayCall&) { return lvgateway::amf(R"({"code":10000})"); });
        env.loader();
        GameManager* hub = game();
        // The hub's clock starts at the same time that the news reply carries. The throttle checks
        // measure from there, so the two must stay equal.
        hub->setCurrentTime(sample::kServerTime);
        SettingData* settings = SettingData::create();
        // An unfinished tutorial holds the greeting back, so the popup tests need the finished
        // step.
        settings->setTutorialStep(MyPageLayer::kFinishedTutorialStep);
        settings->setSoundDownload(2);
        hub->setSettingData(settings);
        picojson::value v;
        // The costs are chosen against the maximum of 20 set below: character 1001 alone costs 5
        // and fits, both together cost 35 and do not.
        ASSERT_EQ("", picojson::parse(v, R"({"mst_character":{"1001":{"id":"1001","attribute":2,"cost":5,"voice_id":"1001"},
                                                               "1002":{"id":"1002","attribute":4,"cost":30,"voice_id":"1002"}}})"));
        CharacterInfos* characters = CharacterInfos::create();
        characters->fromJson(v.get<picojson::object>());
        hub->setCharacters(characters);
        MyCharacterDictionary* box = MyCharacterDictionary::create();
        // Parties name the youkai by card number, here 1 and 2, and not by the character ids 1001
        // and 1002 that lead to attribute and cost.
        box->addCharacter(youkai("1", "1001"));
        box->addCharacter(youkai("2", "1002"));
        hub->setMyCharacters(box);
        // Card number 0 stands for an empty slot. The first slot is the leader, so the default
        // party is one youkai with four places free.
        setParties({"1", "0", "0", "0", "0"});
        profile = env.user()->getPlayerInfo();
        // The player info is made only if the environment's user has none, so the tests and the
        // screen look at one and the same object.
        if (!profile) {
            profile = PlayerInfo::create();
            env.user()->setPlayerInfo(profile);
        }
        profile->setMaxCost(20);
        answerNews(1);
        // In these replies 10000 comes with something to show, while 10001 means that there is
        // nothing new and the sequence moves on without a popup.
        env.gateway().onJson("PlayerService.getLoginBonus", loginBonus());
        env.gateway().onJson("PlayerService.getMyHelperBonus", R"({"code":10001})");
        env.gateway().onJson("InformationService.getInformation2", R"({"code":10000})");
        // Dialog lines written during the set-up are dropped, so a test can compare the whole list
        // from its own start.
        trace.clear();
    }
    // The hub is a shared instance, so the login state goes back to that of a fresh login: init
    // not finished lets the greeting run again, and a last news time of 0 lets the news be asked
    // at the first entry.
    void TearDown() override {
        game()->setIsInitFinished(false);
        game()->setPrevNewInfoTime(0);
        game()->setMyLoginBonus(nullptr);
        game()->setMyNewInformation(nullptr);
        game()->setMyParties(nullptr);
        dialogtest::DialogTest::TearDown();
    }
    static GameManager* game() { return GameManager::sharedGameManager(); }
    static MyCharacter* youkai(const char* card, const char* id) {
        MyCharacter* y = MyCharacter::create();
        y->setMyCardNo(card);
        y->setCharacterId(id);
        return y;
    }
    // Replaces all parties of the hub with a single one of status 1, the active one. The cards are
    // given in slot order, leader first. Call it before home(), because the tests expect a change
    // of party to show at the next entry.
    static void setParties(std::initializer_list<const char*> cards) {
        CCArray* details = CCArray::create();
        for (const char* card : cards) {
            MyPartyDetail* d = MyPartyDetail::create();
            d->setMyCardNo(card);
            details->addObject(d);
        }
        MyParty* party = MyParty::create();
        party->setStatus(1);
        party->setPartyDetails(details);
        CCArray* all = CCArray::create();
        all->addObject(party);
        MyPartyArray* parties = MyPartyArray::create();
        parties->setMyParties(all);
        game()->setMyParties(parties);
    }
    // Sets the news reply. A later call replaces the earlier answer, which is how a test turns the
    // one new friend of SetUp into none. The cast makes the time a whole number in the JSON text.
    void answerNews(int newFriends) {
        env.gateway().onJson("PlayerService.getNewInformation",
                             R"({"code":10000,"time":)" + std::to_string(static_cast<long long>(sample::kServerTime)) +
                                 R"(,"value":{"new_friend":)" + std::to_string(newFriends) + R"(,"pending_friend":0}})");
    }
    // Builds the login bonus reply with one item for each day of the series. The argument adds
    // items beyond it: with 2, the list runs two days past the last place of the sheet while
    // today's login day stays the same.
    static std::string loginBonus(int itemsPastTheSheet = 0) {
        std::string series;
        // The comma is put in front of each item but the first, so the list has none left over at
        // its end.
        for (int day = 1; day <= sample::home::kLoginSeriesDays + itemsPastTheSheet; ++day)
            series += std::string(day > 1 ? "," : "") + R"({"login_day":)" + std::to_string(day) +
                      R"(,"obj_type":1,"obj_id":"0","description":"金幣"})";
        return R"({"code":10000,"value":{"login_bonus":{"login_day":)" + std::to_string(sample::home::kLoginDay) +
               R"(,"mst_login_bonus":[)" + series + "]}}}";
    }
    // The home screen shown in the fixture's main scene.
    MyPageLayer* home() {
        // The switch to a new main layer is delayed by some frames, hence the steps before the
        // layer is read. The result is null if another kind of layer is shown. A second call is a
        // new entry to the screen, after which the tests no longer use the earlier pointer.
        main->prepareMainLayer(MainScene::kLayerMyPage, true);
        step(MainScene::kSwitchDelayFrames + 2);
        return dynamic_cast<MyPageLayer*>(main->getMainLayer());
    }
    // Replies travel through the loopback gateway and arrive some frames later, so tests wait for
    // a condition and not for a fixed number of frames. The result must be checked, as false means
    // the condition was not met.
    bool until(const std::function<bool()>& done) { return env.framesUntil(done); }
    // The trace holds other lines too. Only those that begin with "dialog " are kept, in the order
    // in which they were written.
    std::vector<std::string> dialogLines() const {
        std::vector<std::string> out;
        for (const std::string& l : trace)
            if (l.rfind("dialog ", 0) == 0) out.push_back(l);
        return out;
    }
    // Closes what the main scene's dialog slot holds the way its own button does.
    void closeSlot() {
        // With an empty slot none of the casts matches, and only the frames at the end are run.
        CCNode* shown = main->getDialog();
        if (auto* bonus = dynamic_cast<LoginBonusLayer*>(shown)) {
            bonus->animeOut();
        } else if (auto* board = dynamic_cast<InformationLayer*>(shown)) {
            board->animeOut();
        } else if (auto* dialog = dynamic_cast<DialogLayer*>(shown)) {
            // The OK button may not be there yet in the dialog's first frames. A failed ASSERT
            // leaves only this helper, and the calling test goes on to its next line.
            ASSERT_TRUE(until([&] { return buttonOf(dialog, MessageDialog::kTagOk) != nullptr; }));
            tapOn(buttonOf(dialog, MessageDialog::kTagOk));
        }
        // Gives the closing animation time to end, so that the slot is free for the next popup.
        step(12);
    }
    // Counts from the start of the test. Clearing the trace does not set it back.
    size_t callsTo(const char* method) { return env.gateway().callsTo(method).size(); }

    // A member, and googletest builds a new fixture for each test, so every test starts with its
    // own gateway and call counts of zero.
    lvgateway::ServerApiEnvironment env;
    // A borrowed pointer to the user's player info, set in SetUp. Tests raise the maximum cost
    // through it.
    PlayerInfo* profile = nullptr;
};

}  // namespace

// Walks through a full first entry by closing each popup in turn. The next request may go out only
// after the popup before it has closed, which the call counts between the steps show.
TEST_F(MyPageLayerTest, theEntryPopupsComeOneAfterAnotherAndNothingNewIsSkipped) {
    MyPageLayer* screen = home();
    ASSERT_NE(nullptr, screen);
    ASSERT_TRUE(until([&] { return dynamic_cast<LoginBonusLayer*>(main->getDialog()) != nullptr; }));
    EXPECT_EQ(1u, callsTo("PlayerService.getNewInformation"));
    EXPECT_EQ(0u, callsTo("PlayerService.getMyHelperBonus")) << "nothing is asked while the bonus is open";
    closeSlot();
    ASSERT_TRUE(until([&] { return dynamic_cast<DialogLayer*>(main->getDialog()) != nullptr; }));
    EXPECT_EQ("dialog DialogLayer 515", dialogLines().back()) << "one new friend";
    closeSlot();
    // The helper reward answers nothing new: the notices follow at once.
    ASSERT_TRUE(until([&] { return dynamic_cast<InformationLayer*>(main->getDialog()) != nullptr; }));
    EXPECT_EQ(1u, callsTo("PlayerService.getMyHelperBonus"));
    closeSlot();
    ASSERT_TRUE(until([&] { return screen->getState() == MyPageLayer::kStateIdle; }));
    // The whole list is compared, so an extra popup or a changed order fails as well as a missing
    // one.
    EXPECT_EQ((std::vector<std::string>{"dialog LoginBonusLayer 0", "dialog DialogLayer 515", "dialog InformationLayer 0"}),
              dialogLines());
    EXPECT_TRUE(game()->getIsInitFinished());

    // Back within the poll's interval, the same login: no news asked, no popup.
    trace.clear();
    // Only the trace was emptied. The call counts go on, so a count of 1 below still stands for
    // the request of the first entry.
    MyPageLayer* again = home();
    ASSERT_NE(nullptr, again);
    ASSERT_TRUE(until([&] { return again->getState() == MyPageLayer::kStateIdle; }));
    EXPECT_EQ(1u, callsTo("PlayerService.getNewInformation")) << "within 600 s";
    EXPECT_EQ(1u, callsTo("PlayerService.getLoginBonus"));
    EXPECT_TRUE(dialogLines().empty());

    // Past the interval the news is asked again, still without popups.
    game()->setCurrentTime(sample::kServerTime + MyPageLayer::kNewInfoPollSeconds);
    MyPageLayer* later = home();
    ASSERT_TRUE(until([&] { return later->getState() == MyPageLayer::kStateIdle; }));
    EXPECT_EQ(2u, callsTo("PlayerService.getNewInformation"));
    EXPECT_TRUE(dialogLines().empty());
}

// Both earlier popups lose their cause: the bonus answers 10001 and there are no new friends. The
// helper reward is still asked once, as it is a step of its own.
TEST_F(MyPageLayerTest, aLoginBonusWithNothingNewAndNoFriendsGoesStraightToTheNotices) {
    env.gateway().onJson("PlayerService.getLoginBonus", R"({"code":10001})");
    answerNews(0);
    MyPageLayer* screen = home();
    ASSERT_NE(nullptr, screen);
    ASSERT_TRUE(until([&] { return dynamic_cast<InformationLayer*>(main->getDialog()) != nullptr; }));
    EXPECT_EQ((std::vector<std::string>{"dialog InformationLayer 0"}), dialogLines());
    EXPECT_EQ(1u, callsTo("PlayerService.getMyHelperBonus"));
}

TEST_F(MyPageLayerTest, aPartyOverTheMaximumCostBringsThePartyEditorBackUntilItFits) {
    game()->setIsInitFinished(true);
    // Card 2 costs 30 and card 1 costs 5.
    setParties({"2", "1", "0", "0", "0"});  // 35 of 20
    MyPageLayer* screen = home();
    ASSERT_NE(nullptr, screen);
    // Looks the editor up anew each time, so no pointer to one that has already closed is used.
    auto editor = [&] { return dynamic_cast<PartyMakeLayer*>(screen->getChildByTag(MyPageLayer::kTagPartyMake)); };
    ASSERT_TRUE(until([&] { return editor() != nullptr; }));
    EXPECT_EQ(0u, callsTo("PlayerService.getLoginBonus")) << "the popups ran at the first entry of the login";
    editor()->animeOut();
    step(2);
    ASSERT_NE(nullptr, editor()) << "still over cost: it opens again";
    EXPECT_NE(MyPageLayer::kStateIdle, screen->getState());
    // The limit is raised and the party left as it is: 35 now fits in 40, so closing the editor
    // lets the screen go on to idle.
    profile->setMaxCost(40);
    editor()->animeOut();
    ASSERT_TRUE(until([&] { return screen->getState() == MyPageLayer::kStateIdle; }));
    EXPECT_EQ(nullptr, editor());
}

TEST_F(MyPageLayerTest, holdingTheLeaderOpensItsDetailWhichClosesAtOnceSoTheHomeStillReacts) {
    game()->setIsInitFinished(true);
    MyPageLayer* screen = home();
    ASSERT_NE(nullptr, screen);
    ASSERT_TRUE(until([&] { return screen->getState() == MyPageLayer::kStateIdle; }));
    const sample::uikit::Box bust = sample::home::kBustBox;
    // The finger goes down on the middle of the bust and stays there, since only a hold opens the
    // detail.
    down(bust.left + bust.width / 2, bust.bottom + bust.height / 2);
    // The hold is measured on the wall clock.
    ASSERT_TRUE(until([&] {
        // The whole trace is searched and not only the live nodes, because the detail closes at
        // once and could be gone again before a frame's check sees it.
        const std::vector<std::string> lines = dialogLines();
        return std::find(lines.begin(), lines.end(), "dialog CharacterDetailLayer 0") != lines.end();
    }));
    up(bust.left + bust.width / 2, bust.bottom + bust.height / 2);
    ASSERT_TRUE(until([&] { return screen->getChildByTag(MyPageLayer::kTagCharacterDetail) == nullptr; }))
        << "the detail page is not built yet: it closes at once";
    const sample::uikit::Box errands = sample::home::kMenuButtonBoxes[0];
    // A detail layer that had closed without telling the screen would leave it deaf to this tap,
    // so reaching layer 106 shows that the screen is back in its normal state.
    tap(errands.left + errands.width / 2, errands.bottom + errands.height / 2);
    EXPECT_TRUE(until([&] { return main->getCurrentLayer() == 106; })) << "the errands button works";
}

TEST_F(MyPageLayerTest, theBackKeyAsksWhetherToLeaveAndNoKeepsTheScreen) {
    game()->setIsInitFinished(true);
    MyPageLayer* screen = home();
    ASSERT_NE(nullptr, screen);
    ASSERT_TRUE(until([&] { return screen->getState() == MyPageLayer::kStateIdle; }));
    // The handler is called directly and no frame runs before the lookup, so the question has to
    // be added within the call itself.
    screen->onClickKeyBackCallBack();
    auto* question = dynamic_cast<DialogLayer*>(screen->getChildByTag(MyPageLayer::kTagDialog));
    ASSERT_NE(nullptr, question);
    EXPECT_EQ("dialog DialogLayer 211", dialogLines().back());
    EXPECT_EQ(MyPageLayer::kDialogPriority, question->getTouchPriority());
    EXPECT_FALSE(screen->canDateChanged()) << "no date notice over the question";
    // This dialog is a child of the screen and not in the main scene's slot, so closeSlot() cannot
    // close it and the button is tapped here.
    ASSERT_TRUE(until([&] { return buttonOf(question, MessageDialog::kTagNo) != nullptr; }));
    tapOn(buttonOf(question, MessageDialog::kTagNo));
    step(12);
    EXPECT_EQ(nullptr, screen->getChildByTag(MyPageLayer::kTagDialog));
    EXPECT_EQ(screen, main->getMainLayer());
    EXPECT_EQ(MainScene::kSceneNone, main->getSceneType()) << "no scene change";
}

TEST_F(MyPageLayerTest, theRoomShowsTheLeadersBustAndAPartyWithNoYoukaiDrawsNone) {
    game()->setIsInitFinished(true);
    MyPageLayer* screen = home();
    ASSERT_TRUE(until([&] { return screen->getState() == MyPageLayer::kStateIdle; }));
    const Box bust = sample::home::kBustBox;
    auto bustInk = [&] {
        // The box is drawn in by 20 on each side, so that what lies round the bust's edge does not
        // count. Pixels are matched to the bust's colour within a tolerance of 20.
        return inkIn(CCRect(bust.left + 20, bust.bottom + 20, bust.width - 40, bust.height - 40), [](const ccColor4B& c) {
                   return looksLike(c, {sample::home::kBustColour.r, sample::home::kBustColour.g, sample::home::kBustColour.b}, 20);
               }).count;
    };
    EXPECT_GT(bustInk(), 1000) << "the leader's bust";
    EXPECT_EQ("1", screen->getShownCharacter()->getMyCardNo());

    // The party is emptied between two entries. Zero matching pixels afterwards also shows that
    // nothing of the former screen's bust is left.
    setParties({"0", "0", "0", "0", "0"});
    MyPageLayer* empty = home();
    ASSERT_TRUE(until([&] { return empty->getState() == MyPageLayer::kStateIdle; }));
    EXPECT_EQ(nullptr, empty->getShownCharacter());
    EXPECT_EQ(0, bustInk());
}

TEST_F(MyPageLayerTest, theWeekSheetStampsTheDaysUpToTodayAndSkipsItemsPastItsPlaces) {
    // Two items more than the series has, to reach positions for which the sheet has no place.
    env.gateway().onJson("PlayerService.getLoginBonus", loginBonus(2));
    home();
    LoginBonusLayer* bonus = nullptr;
    ASSERT_TRUE(until([&] { return (bonus = dynamic_cast<LoginBonusLayer*>(main->getDialog())) != nullptr; }));
    // The stamps are checked only once the player has reached the waiting scene.
    ASSERT_TRUE(until([&] { return bonus->getPlayer()->getCurrentSceneIndex() == LoginBonusLayer::kSceneWeekWait; }));
    CCFlashPlayer* sheet = bonus->getPlayer();
    // Positions count from 0 and login days from 1, so day n is at position n - 1. A login day of
    // 3 would stamp positions 0, 1 and 2. The loop runs two positions past the sheet to cover the
    // surplus items.
    for (int position = 0; position < LoginBonusLayer::kWeekPlaces + 2; ++position)
        EXPECT_EQ(position < sample::home::kLoginDay, sheet->getChildByTag(BonusPopupLayer::kFirstStampTag + position) != nullptr)
            << "position " << position;
    // The symbol is present in the player but has no parent, so it is not drawn.
    ASSERT_NE(nullptr, sheet->getObjectFromIndex(LoginBonusLayer::kSymbolSeventhDay));
    EXPECT_EQ(nullptr, sheet->getObjectFromIndex(LoginBonusLayer::kSymbolSeventhDay)->getParent()) << "not the seventh day";
    EXPECT_NE(nullptr, sheet->getChildByTag(LoginBonusLayer::kTagOk));
    auto stampInk = [&](int position) {
        const Box place = sample::home::weekPlaceBox(position);
        return inkIn(CCRect(place.left, place.bottom, place.width, place.height), [](const ccColor4B& c) {
                   return looksLike(c, {sample::home::kStampColour.r, sample::home::kStampColour.g, sample::home::kStampColour.b}, 20);
               }).count;
    };
    // The same rule again on the drawn pixels, since a stamp could be in the node tree and still
    // not be visible.
    for (int position = 0; position < LoginBonusLayer::kWeekPlaces; ++position)
        if (position < sample::home::kLoginDay)
            EXPECT_GT(stampInk(position), 1500) << "stamped " << position;
        else
            EXPECT_EQ(0, stampInk(position)) << "open " << position;

    // Without a total reward the OK closes the sheet after its closing scene.
    tapOn(sheet->getChildByTag(LoginBonusLayer::kTagOk));
    // The new friend dialog can take the slot only after the sheet has left it, so its arrival
    // proves the closing.
    ASSERT_TRUE(until([&] { return dynamic_cast<DialogLayer*>(main->getDialog()) != nullptr; }));
}

TEST_F(MyPageLayerTest, theTutorialsLastStepsOnTheHomeScreen) {
    // The popup hangs on the main scene and not on the home screen, so it does not go away with
    // the screen and has to be removed when the player leaves.
    auto popup = [&] { return dynamic_cast<TutorialPopup*>(main->getChildByTag(MyPageLayer::kTagTutorialPopup)); };
    SettingData* settings = game()->getSettingData();
    CCRefPtr<TallowinInfo> account = TallowinInfo::create();
    account->setPlayerId("100000001");
    account->setTallowinId("member-1");
    game()->setTallowinInfo(account.get());

    // Step 13 points to the summon screen; leaving for it makes the step 14.
    settings->setTutorialStep(MyPageLayer::kSummonTutorialStep);
    MyPageLayer* screen = home();
    ASSERT_NE(nullptr, screen);
    ASSERT_TRUE(until([&] { return screen->getState() == MyPageLayer::kStateIdle; }));
    ASSERT_NE(nullptr, popup());
    EXPECT_EQ(0u, callsTo("PlayerService.getLoginBonus")) << "no greeting during the tutorial";
    main->prepareMainLayer(301, false);
    step(2);
    EXPECT_EQ(nullptr, popup());
    EXPECT_EQ(MyPageLayer::kAfterSummonTutorialStep, settings->getTutorialStep());
    // The report goes out as a gateway call, so it is awaited. Its last argument is the step
    // reached.
    ASSERT_TRUE(until([&] { return callsTo("QorService.UpdateTutorial") == 1; }));
    EXPECT_EQ("14", lvtest::argumentTexts(env.gateway().callsTo("QorService.UpdateTutorial").back()).back());

    // Step 15: the last explanation; once it has gone the tutorial is over and the greeting begins.
    settings->setTutorialStep(MyPageLayer::kLastTutorialStep);
    // Set to true first, so that the false expected below can only come from the end of the
    // tutorial.
    settings->setShownGocon(true);
    screen = home();
    ASSERT_TRUE(until([&] { return screen->getState() == MyPageLayer::kStateIdle && popup() != nullptr; }));
    EXPECT_EQ(0u, callsTo("PlayerService.getLoginBonus"));
    // Called directly with the popup as sender, in place of waiting for the popup to finish by
    // itself.
    screen->closeFinishCallback2(popup());
    EXPECT_EQ(nullptr, popup());
    EXPECT_EQ(MyPageLayer::kFinishedTutorialStep, settings->getTutorialStep());
    EXPECT_FALSE(settings->getShownGocon()) << "the screens explain themselves again";
    // No new entry is needed: the greeting starts on the screen that is already open.
    ASSERT_TRUE(until([&] { return dynamic_cast<LoginBonusLayer*>(main->getDialog()) != nullptr; }));
    ASSERT_EQ(2u, callsTo("QorService.UpdateTutorial"));
    EXPECT_EQ("16", lvtest::argumentTexts(env.gateway().callsTo("QorService.UpdateTutorial").back()).back());
    // TearDown does not clear the account, so the test takes it out of the hub itself.
    game()->setTallowinInfo(nullptr);
}
