// The story player with the sample's artwork and scripts on real GL, against the loopback gateway: the
// first story tapped through as a new player does (log, back key, choice), what it draws, where every
// kind of story goes at its end, the battle-data refresh with its failures, and a script that cannot be
// read.

#include "ScenarioPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../UICommon/Dialogs/DialogTestSupport.h"
#include "AmfFixtures.h"
#include "AppConfig.h"
#include "BondEffectScene.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCFlashPlayer.h"
#include "CCKeypadDispatcher.h"
#include "CCLabelTTF.h"
#include "CCTransitionScene.h"
#include "CCValue.h"
#include "CardBattle.h"
#include "DialogLayer.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "LogDialog.h"
#include "MainScene.h"
#include "Pieces.h"
#include "PlayerInfo.h"
#include "ScenarioData.h"
#include "ServerApiEnvironment.h"
#include "SettingData.h"
#include "TallowinInfo.h"
#include "TitleScene.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "YesNoDialog.h"

namespace sc = sample::scenario;

namespace {

// Goes both to the sample deployment and to the data-key setting in SetUp. The two must agree, or
// the player could not decipher the scripts the deployment wrote.
constexpr const char* kKey = "adv0Key8";
constexpr const char* kUpdateTutorial = "QorService.UpdateTutorial";
constexpr const char* kRefresh = "PlayerService.getNowPlayerStatusAll";
// Set in PlayerInfo alone, so finding it on the name plate shows that the plate takes the
// speaker's name from the player's data.
constexpr const char* kName = "阿明";

// Puts the sample's files, a gateway that answers and a hub with neutral values under each test. A
// test then sets a tutorial step or calls story(), opens a player, waits for its first tap and
// drives it by touches.
class ScenarioPlayerTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        dialogtest::DialogTest::SetUp();
        // The base fixture's main layer has to go, so that taps and drawn pixels belong to the
        // story alone. The pointer is cleared because the node may be destroyed here.
        main->removeFromParentAndCleanup(true);
        main = nullptr;
        sample::SampleDeployment deployment({kKey, "battleK8"});
        sc::add(deployment);
        for (const sample::SampleFile& f : deployment.files()) dir.write(f.path(), f.bytes());
        // Methods without a handler of their own get this success reply; a test replaces it for
        // one method with on().
        env.gateway().setFallback([](const lvgateway::GatewayCall&) { return lvgateway::amf(R"({"code":10000})"); });
        env.loader();
        AppConfig::shared().set(AppConfig::kDataKey, kKey);
        GameManager* hub = GameManager::sharedGameManager();
        settings = SettingData::create();
        hub->setSettingData(settings);
        PlayerInfo* player = PlayerInfo::create();
        player->setName(kName);
        env.user()->setPlayerInfo(player);
        // The hub is shared by all tests, and these values decide where a story goes at its end,
        // so leftovers of an earlier test would change the result.
        hub->setPrevLayer(0);
        hub->setPrevTitleLayer(0);
        hub->setScenarioData(nullptr);
    }
    // Undoes SetUp from the inside out: the hub's story and the director's scenes go before the
    // base fixture is torn down. The key is removed because AppConfig is shared too.
    void TearDown() override {
        GameManager::sharedGameManager()->setScenarioData(nullptr);
        CCDirector::purgeDirector();
        AppConfig::shared().unset(AppConfig::kDataKey);
        dialogtest::DialogTest::TearDown();
    }

    // A story of the hub's data (its prologue, enciphered), going to the kind's scene.
    ScenarioData* story(int kind, const std::vector<std::string>& list = {}, bool flag = false) {
        // Steps such as 1, 4, 8 and 11 pick a tutorial script of their own, so the step must be
        // another one for the player to take its script from the hub's data.
        settings->setTutorialStep(sample::account::kTutorialStep);
        ScenarioData* data = ScenarioData::create();
        data->setDestScene(static_cast<ScenarioData::TransitionScenes>(kind));
        data->setScriptType(ScenarioData::kScriptPrologue);
        data->setprologue_script(sc::kQuestPrologue);
        data->setIsPlayPrologue(flag);
        // Names go in without folder or ending: "200000_s_b" is played as script/200000_s_b.enc.
        CCArray* names = CCArray::create();
        for (const std::string& n : list) names->addObject(CCString::create(n));
        data->setScriptList(names);
        GameManager::sharedGameManager()->setScenarioData(data);
        return data;
    }
    // Gives null when the player cannot be created, for example for an unreadable script, so
    // callers assert on the result before they use it.
    ScenarioPlayer* open() {
        ScenarioPlayer* player = ScenarioPlayer::create();
        if (player) scene->addChild(player);
        return player;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) env.frame();
    }
    // The result tells whether the condition came true; callers assert on it, so a wait that fails
    // ends the test there.
    bool until(const std::function<bool()>& done) { return env.framesUntil(done); }
    bool waitsForTap(ScenarioPlayer* player) {
        return until([&] { return player->getWalker().state() == ScenarioWalker::State::WaitingTap; });
    }
    std::string shownText(ScenarioPlayer* player) {
        CCLabelTTF* label = player->getMessageLabel();
        return label ? label->getString() : "(no label)";
    }
    // A tap where no button is, with the frames its release animation takes.
    void tapScreen() {
        // The sample's positions count from the top edge, while touches count upward from the
        // bottom, hence the subtraction.
        tap(sc::kTapX, lvtest::kDesignHeight - sc::kTapY);
        frames(kTapFrames);
    }
    void tapAt(int x, int yFromTop) {
        tap(static_cast<float>(x), static_cast<float>(lvtest::kDesignHeight - yFromTop));
        frames(kTapFrames);
    }
    template <class T>
    static T* nextLayer() {
        CCScene* running = director()->getRunningScene();
        // While a fade runs, the running scene is the transition itself; the layer looked for is
        // in the scene coming in. Without this step a wait would not see the new scene until the
        // fade is over.
        if (auto* fade = dynamic_cast<CCTransitionScene*>(running)) running = fade->getInScene();
        if (!running || !running->getChildren() || running->getChildren()->count() == 0) return nullptr;
        // Looks at the first child alone and gives null when it is of another type, so the result
        // also tells which kind of scene was reached.
        return dynamic_cast<T*>(running->getChildren()->objectAtIndex(0));
    }
    // The next case starts with an empty running scene.
    void clearStage() {
        // The director swaps scenes at a frame, not in this call, so frames have to run before the
        // next case.
        director()->replaceScene(CCScene::create());
        frames(2);
    }
    // The platform's record of the player, without which no tutorial step is sent.
    static void platformRecord() {
        TallowinInfo* info = TallowinInfo::create();
        info->setPlayerId("p1");
        info->setTallowinId("t1");
        GameManager::sharedGameManager()->setTallowinInfo(info);
    }
    // Counts from the start of the test, so a test with several rounds notes the count first and
    // compares the difference.
    std::size_t calls(const char* method) { return env.gateway().callsTo(method).size(); }

    lvgateway::ServerApiEnvironment env;
    CCRefPtr<SettingData> settings;
};

}  // namespace

TEST_F(ScenarioPlayerTest, theFirstStoryIsTappedThroughWithTheLogAndTheChoiceIntoTheNameEntry) {
    // Step 1 chooses the first story; no hub data is needed for it.
    settings->setTutorialStep(1);
    ScenarioPlayer* player = open();
    ASSERT_NE(nullptr, player);
    EXPECT_EQ("script/200000_s_a.txt", player->getScriptName());
    ASSERT_TRUE(waitsForTap(player));
    EXPECT_EQ(sc::kScriptAFirstText, shownText(player));
    // The name label is a child of the plate, not of the player, so the plate has to be found
    // first.
    auto* plate = dynamic_cast<CCFlashPlayer*>(player->getChildByTag(ScenarioPlayer::kTagNamePlate));
    ASSERT_NE(nullptr, plate);
    EXPECT_TRUE(plate->isVisible());
    auto* name = dynamic_cast<CCLabelTTF*>(plate->getChildByTag(ScenarioPlayer::kTagNameLabel));
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(kName, std::string(name->getString()));

    tapScreen();
    ASSERT_TRUE(waitsForTap(player));
    EXPECT_EQ("你醒了!這裡是妖怪的世界。", shownText(player));

    // The log holds both texts; while it is open a tap on the story does nothing; back closes it.
    tapAt(sc::kLogButtonX, sc::kLogButtonY);
    auto* log = dynamic_cast<LogDialog*>(player->getChildByTag(ScenarioPlayer::kTagLogDialog));
    ASSERT_NE(nullptr, log);
    EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), "dialog LogDialog 0"));
    // Gives the dialog time to build its symbols before the text inside it is looked up.
    frames(8);
    CCNode* logText = log->getPlayer()->getObjectFromIndex(LogDialog::kSymbolText);
    auto* logLabel = logText ? dynamic_cast<CCLabelTTF*>(logText->getChildByTag(LogDialog::kTagText)) : nullptr;
    ASSERT_NE(nullptr, logLabel);
    // The log joins the messages in the order they were shown, with an empty line between them.
    EXPECT_EQ(std::string(sc::kScriptAFirstText) + "\n\n你醒了!這裡是妖怪的世界。", logLabel->getString());
    tapScreen();
    EXPECT_EQ("你醒了!這裡是妖怪的世界。", shownText(player));
    director()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
    ASSERT_TRUE(until([&] { return player->getChildByTag(ScenarioPlayer::kTagLogDialog) == nullptr; }));
    tapScreen();
    ASSERT_TRUE(waitsForTap(player));
    EXPECT_EQ("要跟我一起去嗎?", shownText(player));

    tapScreen();
    // A choice does not wait for a tap on the screen, so the dialog's tag is awaited instead of
    // the walker's state.
    ASSERT_TRUE(until([&] { return player->getChildByTag(ScenarioPlayer::kTagChoiceDialog) != nullptr; }));
    EXPECT_NE(trace.end(), std::find(trace.begin(), trace.end(), "dialog YesNoDialog 0"));
    frames(8);
    // Answers No, so the next text must come from the no branch.
    tapAt(sc::kNoX, sc::kNoY);
    ASSERT_TRUE(waitsForTap(player));
    EXPECT_EQ("讓我再想想……", shownText(player));
    // The message after a choice takes its tap like any other.
    tapScreen();
    ASSERT_TRUE(waitsForTap(player));
    EXPECT_EQ("那麼,先告訴我你的名字吧。", shownText(player));
    // One more message follows, whose text is not compared; the tap after it ends the story.
    tapScreen();
    ASSERT_TRUE(waitsForTap(player));
    tapScreen();

    ASSERT_TRUE(until([] { return nextLayer<TitleScene>() != nullptr; }));
    EXPECT_EQ(TitleScene::kTitleLayerInputPlayerName, GameManager::sharedGameManager()->getPrevTitleLayer());
    EXPECT_EQ(2, settings->getTutorialStep());
    // A new player has no platform record yet, so the step is only kept.
    frames(10);
    // The frames before this give a late request time to show up. platformRecord() is not called
    // in this test, which is what keeps the count at 0.
    EXPECT_EQ(0u, calls(kUpdateTutorial));
}

TEST_F(ScenarioPlayerTest, aMessageShowsItsDarkTextInTheWindowOverTheBackgroundWithTheLeftStand) {
    settings->setTutorialStep(1);
    ScenarioPlayer* player = open();
    ASSERT_NE(nullptr, player);
    ASSERT_TRUE(waitsForTap(player));
    frames(2);
    // Design rectangles are y upward in the frame the fixture reads.
    const auto fromTop = [](float x, float y, float w, float h) { return CCRect(x, lvtest::kDesignHeight - y - h, w, h); };
    // Text counts as drawn where all three colour channels are below 80. A count over 50 asks for
    // some glyphs, not for an exact shape, so another font still passes.
    const Ink text = inkIn(fromTop(sc::kWindowX + 20, sc::kWindowY + 20, 300, 40),
                           [](const ccColor4B& c) { return c.r < 80 && c.g < 80 && c.b < 80; });
    EXPECT_GT(text.count, 50) << "the first line of the text";
    // The stand's picture is found by its colour, with a tolerance of 8 that allows for rounding
    // when it is drawn.
    const Ink stand = inkIn(fromTop(sc::kLeftStandX - 100, sc::kLeftStandY - 200, 200, 300),
                            [](const ccColor4B& c) { return looksLike(c, {200, 120, 120}, 8); });
    EXPECT_GT(stand.count, 20000) << "the left stand's picture";
    // The same colour and height further right must give nothing, which shows that the picture
    // stands on the left and does not fill the width.
    const Ink right = inkIn(fromTop(420, sc::kLeftStandY - 200, 140, 300),
                            [](const ccColor4B& c) { return looksLike(c, {200, 120, 120}, 8); });
    EXPECT_EQ(0, right.count) << "no stand on the right yet";
    const Ink background = inkIn(fromTop(0, 200, 640, 40), [](const ccColor4B& c) { return looksLike(c, {70, 110, 90}, 8); });
    EXPECT_GT(background.count, 10000) << "the first background";
}

TEST_F(ScenarioPlayerTest, eachTutorialStoryEndsWithItsStepSavedAndSentIntoItsScene) {
    struct Case {
        int step;
        int saved;
        const char* script;
        int titleLayer;
        int prevLayer;
        std::function<bool()> arrived;
    };
    // Each row saves the step after its own: 4 becomes 5 and leads to MainScene with 302 as the
    // previous layer. The layers a row does not use are expected to stay 0.
    const Case cases[] = {
        {1, 2, "script/200000_s_a.txt", TitleScene::kTitleLayerInputPlayerName, 0,
         [] { return nextLayer<TitleScene>() != nullptr; }},
        {4, 5, "script/200000_s_b.txt", 0, 302, [] { return nextLayer<MainScene>() != nullptr; }},
        {8, 9, "script/200000_s_c.txt", 0, 0, [] { return nextLayer<CardBattle>() != nullptr; }},
        {11, 12, "script/200000_s_d.txt", TitleScene::kTitleLayerDownloadResources, 0,
         [] { return nextLayer<TitleScene>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Needed in every round: the first row leaves the name-entry layer in the hub, and the
        // second row expects 0 there.
        GameManager::sharedGameManager()->setPrevTitleLayer(0);
        GameManager::sharedGameManager()->setPrevLayer(0);
        platformRecord();
        // Taken before the story opens, so the one request of this round can be told from those of
        // earlier rounds.
        const std::size_t sent = calls(kUpdateTutorial);
        settings->setTutorialStep(c.step);
        ScenarioPlayer* player = open();
        ASSERT_NE(nullptr, player);
        EXPECT_EQ(c.script, player->getScriptName());
        ASSERT_TRUE(waitsForTap(player));
        tapAt(sc::kSkipButtonX, sc::kSkipButtonY);
        ASSERT_TRUE(until(c.arrived));
        EXPECT_EQ(c.saved, settings->getTutorialStep());
        EXPECT_EQ(c.titleLayer, GameManager::sharedGameManager()->getPrevTitleLayer());
        EXPECT_EQ(c.prevLayer, GameManager::sharedGameManager()->getPrevLayer());
        // Waits for the count, because the new scene may be there before the request has reached
        // the gateway.
        ASSERT_TRUE(until([&] { return calls(kUpdateTutorial) == sent + 1; }));
        // The next round adds its player to the fixture's scene as well, so the finished one must
        // not stay there.
        player->removeFromParentAndCleanup(true);
        clearStage();
    }
}

TEST_F(ScenarioPlayerTest, aStoryOfTheHubsDataGoesWhereItsKindAndThePreviousScreenSay) {
    struct Case {
        const char* what;
        int kind;
        int previous;
        std::vector<std::string> list;
        bool flag;
        std::function<bool()> arrived;
    };
    // For a battle or bond quest the kind alone decides. For kTransitionStory the previous layer
    // and the flag decide: 807 leads to MainScene, 809 with the flag to BondEffectScene, and 201
    // to MainScene after a refresh.
    const Case cases[] = {
        {"a quest's prologue before its battle", ScenarioData::kTransitionBattle, 0, {}, false,
         [] { return nextLayer<CardBattle>() != nullptr; }},
        {"a bond quest's story", ScenarioData::kTransitionBondEffect, 0, {}, false,
         [] { return nextLayer<BondEffectScene>() != nullptr; }},
        {"a replay with an empty list", ScenarioData::kTransitionStory, 807, {}, false,
         [] { return nextLayer<MainScene>() != nullptr; }},
        {"a bond replay with an empty list", ScenarioData::kTransitionStory, 809, {}, true,
         [] { return nextLayer<BondEffectScene>() != nullptr; }},
        {"an epilogue after a battle", ScenarioData::kTransitionStory, 201, {}, false,
         [] { return nextLayer<MainScene>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        story(c.kind, c.list, c.flag);
        GameManager::sharedGameManager()->setPrevLayer(c.previous);
        const std::size_t refreshes = calls(kRefresh);
        ScenarioPlayer* player = open();
        ASSERT_NE(nullptr, player);
        // Hub stories are read from .enc files, tutorial stories from .txt files.
        EXPECT_EQ(std::string("script/") + sc::kQuestPrologue + ".enc", player->getScriptName());
        ASSERT_TRUE(waitsForTap(player));
        tapAt(sc::kSkipButtonX, sc::kSkipButtonY);
        ASSERT_TRUE(until(c.arrived));
        // Only an epilogue after a battle refreshes the battle data first.
        EXPECT_EQ(refreshes + (c.previous == 201 ? 1 : 0), calls(kRefresh));
        player->removeFromParentAndCleanup(true);
        clearStage();
    }
}

// The list works as a queue: from {b, c} the first name becomes the prologue script and leaves the
// list, so b is played and c remains for the next end.
TEST_F(ScenarioPlayerTest, aReplayPlaysTheNextScriptOfItsListInANewPlayer) {
    ScenarioData* data = story(ScenarioData::kTransitionStory, {"200000_s_b", "200000_s_c"});
    GameManager::sharedGameManager()->setPrevLayer(807);
    ScenarioPlayer* player = open();
    ASSERT_NE(nullptr, player);
    ASSERT_TRUE(waitsForTap(player));
    tapAt(sc::kSkipButtonX, sc::kSkipButtonY);
    ASSERT_TRUE(until([] { return nextLayer<ScenarioPlayer>() != nullptr; }));
    ScenarioPlayer* next = nextLayer<ScenarioPlayer>();
    EXPECT_EQ("script/200000_s_b.enc", next->getScriptName());
    EXPECT_EQ("200000_s_b", data->getprologue_script());
    ASSERT_EQ(1u, data->getScriptList()->count());
    EXPECT_STREQ("200000_s_c", static_cast<CCString*>(data->getScriptList()->objectAtIndex(0))->getCString());
}

TEST_F(ScenarioPlayerTest, theBattleDataRefreshRetriesAMissingReplyAndLeavesForTheTitleOnARefusal) {
    story(ScenarioData::kTransitionStory);
    GameManager::sharedGameManager()->setPrevLayer(201);
    // The first refresh gets no reply (its send and the transport's one resend fail), the next a refusal.
    int asked = 0;
    env.gateway().on(kRefresh, [&](const lvgateway::GatewayCall&) {
        ++asked;
        return asked <= 2 ? lvgateway::GatewayReply::error(500, "down")
                          : lvgateway::GatewayReply(lvgateway::amf(R"({"code":20002,"message":"不行"})"));
    });
    ScenarioPlayer* player = open();
    ASSERT_NE(nullptr, player);
    ASSERT_TRUE(waitsForTap(player));
    tapAt(sc::kSkipButtonX, sc::kSkipButtonY);
    // Looks the dialog up anew on each call, because the second round has another dialog than the
    // first.
    const auto errorDialog = [&] { return dynamic_cast<DialogLayer*>(player->getChildByTag(ScenarioPlayer::kTagErrorDialog)); };
    // First the no-reply text, whose OK asks again; then the server's refusal, whose OK leaves.
    const char* texts[] = {dialogtest::kNoReply, "不行"};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Waits for the expected text and not just for a dialog, since the one from the first
        // round may still be there when the second round starts.
        ASSERT_TRUE(until([&] {
            return errorDialog() && buttonOf(errorDialog(), MessageDialog::kTagOk) && messageOf(errorDialog()) == texts[round];
        }));
        // While the error is shown, the player must not already be on its way to the next scene.
        EXPECT_EQ(nullptr, player->getChildByTag(ScenarioPlayer::kTagProceed));
        // In cocos2d a lower priority number gets touches earlier, so the value decides whether
        // the dialog is served before the story below it.
        EXPECT_EQ(-138, errorDialog()->getTouchPriority());
        EXPECT_EQ(round == 0 ? 2 : 3, asked);
        tapOn(buttonOf(errorDialog(), MessageDialog::kTagOk));
    }
    ASSERT_TRUE(until([] { return nextLayer<TitleScene>() != nullptr; }));
    EXPECT_EQ(3, asked);
}

TEST_F(ScenarioPlayerTest, skipTapsAndTheLogButtonAreIgnoredOnceTheEndHasBegun) {
    // Without this record no step would be sent, and the count of one at the end could not tell a
    // single end from a repeated one.
    platformRecord();
    settings->setTutorialStep(1);
    ScenarioPlayer* player = open();
    ASSERT_NE(nullptr, player);
    ASSERT_TRUE(waitsForTap(player));
    tapAt(sc::kSkipButtonX, sc::kSkipButtonY);
    EXPECT_TRUE(player->isEnding());
    // Each of these inputs did something before the end began: a second skip, the log button and a
    // tap on the text.
    tapAt(sc::kSkipButtonX, sc::kSkipButtonY);
    tapAt(sc::kLogButtonX, sc::kLogButtonY);
    tapScreen();
    EXPECT_EQ(nullptr, player->getChildByTag(ScenarioPlayer::kTagLogDialog));
    ASSERT_TRUE(until([] { return nextLayer<TitleScene>() != nullptr; }));
    // Leaves time for a second end to do harm: it would raise the step from 2 to 3.
    frames(20);
    EXPECT_EQ(2, settings->getTutorialStep());
    // First waits for one request, then runs on for ten frames, so a second one sent late would be
    // counted too.
    ASSERT_TRUE(until([&] { return calls(kUpdateTutorial) >= 1; }));
    frames(10);
    EXPECT_EQ(1u, calls(kUpdateTutorial));
}

TEST_F(ScenarioPlayerTest, aBrokenFirstStoryIsRefusedYetItsSceneEndsAtOnceIntoTheNameEntry) {
    settings->setTutorialStep(1);
    // Replaces the sample's script before a player reads it. The first line is valid; in the
    // second the quoted ASCII text follows 13 characters, which gives column 14.
    dir.write("script/200000_s_a.txt", "[sent name=a]\"文\"[p]\n[sent name=b]\"Hello\"[p]\n");
    lvtest::LogCapture log;
    EXPECT_EQ(nullptr, ScenarioPlayer::create());
    EXPECT_TRUE(log.contains("200000_s_a.txt' line 2 column 14"));
    // Unlike create(), scene() still gives a scene for the broken script, and running it leads on
    // at once.
    CCScene* next = ScenarioPlayer::scene();
    ASSERT_NE(nullptr, next);
    director()->runWithScene(next);
    ASSERT_TRUE(until([] { return nextLayer<TitleScene>() != nullptr; }));
    EXPECT_EQ(TitleScene::kTitleLayerInputPlayerName, GameManager::sharedGameManager()->getPrevTitleLayer());
    // The step is saved just as after a story played to its end, so the broken script does not
    // hold a new player at step 1.
    EXPECT_EQ(2, settings->getTutorialStep());
}
