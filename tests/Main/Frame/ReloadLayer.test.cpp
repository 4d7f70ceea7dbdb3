// The reload screen against the loopback gateway: a refused reload shows the error dialog and asks
// again after OK until it succeeds; the accepted statuses lead home; the loading popup shows only for a
// reply later than a second.

#include "ReloadLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../UICommon/Dialogs/DialogTestSupport.h"
#include "AmfFixtures.h"
#include "CharacterSelectLayer.h"
#include "DialogLayer.h"
#include "GameManager.h"
#include "ServerApiEnvironment.h"
#include "recording/RecordingHost.h"

namespace {

// The refusal, the delay and the count of requests are tied to this one method name; other calls
// get the fallback reply.
constexpr const char* kFirstCall = "PlayerService.getNowPlayerStatusAll";

// Each test starts with an accepting gateway and a frozen server clock. A test then changes the
// reply, opens the reload screen with opened() and lets frames run with until() or backHome().
class ReloadLayerTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        CCDirector::sharedDirector()->setAnimationInterval(uikittest::kFrame);
        // The accepting reply is in place before any screen can ask, so a test scripts just the
        // calls that should behave differently.
        answerAll(10000);
        env.loader();
        ASSERT_TRUE(host.answer("progressDialogShow", "()V"));
        ASSERT_TRUE(host.answer("progressDialogHide", "()V"));
        // The server clock moves only when a test moves it, however long the loopback calls take.
        GameManager::setWallClock(+[] { return 5000.0; });
        step();
        GameManager::sharedGameManager()->setCurrentTime(1000);
    }
    // The clock function is static state of GameManager. Left in place, the frozen 5000 would leak
    // into later tests in the same process.
    void TearDown() override {
        GameManager::setWallClock(nullptr);
        DialogTest::TearDown();
    }
    // The reply is captured by value because the gateway keeps the lambda after this method has
    // returned. A reply set by onJson for a named method goes before this fallback.
    void answerAll(int status) {
        const std::string reply = R"({"code":)" + std::to_string(status) + "}";
        env.gateway().setFallback([reply](const lvgateway::GatewayCall&) { return lvgateway::amf(reply); });
    }
    // Switches to the reload screen and lets it in.
    ReloadLayer* opened() {
        main->prepareMainLayer(MainScene::kLayerReload, false);
        step(MainScene::kSwitchDelayFrames + 2);
        // The cast gives null when another screen stands there, so callers assert the result
        // before using it.
        return dynamic_cast<ReloadLayer*>(main->getMainLayer());
    }
    bool until(const std::function<bool()>& done) { return env.framesUntil(done); }
    // The screen and dialog lines of the trace (the calls left out).
    std::vector<std::string> shownLines() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start of the line, so a line
        // that merely contains "call " further on is kept.
        for (const std::string& line : trace)
            if (line.rfind("call ", 0) != 0) out.push_back(line);
        return out;
    }
    // Home has been loaded after the reload.
    bool backHome() {
        // The number 101 alone is not enough: waiting for the switch to end keeps the checks that
        // follow out of the middle of it.
        return until([&] { return main->getCurrentLayer() == 101 && !main->isSwitching(); });
    }

    lvgateway::ServerApiEnvironment env;
    RecordingHost host;
};

TEST_F(ReloadLayerTest, aRefusedReloadShowsTheErrorAndAsksAgainAfterOkUntilItIsAccepted) {
    env.gateway().onJson(kFirstCall, R"({"code":30000})");
    // The offsets start at a value the reload would not set, so a reset to 1 can be told from an
    // untouched -120.
    GameManager::sharedGameManager()->setPrevYoukaiListScrollOffset(-120);
    GameManager::sharedGameManager()->setPrevEvolveScrollOffset(-120);
    GameManager::sharedGameManager()->setPrevYoukaiErrandScrollOffset(-120);
    ReloadLayer* screen = opened();
    ASSERT_NE(nullptr, screen);
    EXPECT_FALSE(main->isFooterEnabled()) << "touch off while it asks";
    EXPECT_FALSE(main->isHeaderEnabled());
    EXPECT_FALSE(screen->isKeypadEnabled());

    DialogLayer* dialog = nullptr;
    // The lambda stores the dialog it finds, so the pointer is ready for use after the wait. No
    // child, or one of another class, leaves it null and the wait goes on.
    ASSERT_TRUE(until([&] { return (dialog = dynamic_cast<DialogLayer*>(screen->getChildByTag(1))) != nullptr; }));
    playOpening();
    EXPECT_EQ(dialogtest::kGeneralError, messageOf(dialog));
    EXPECT_EQ(101, main->getPreviousLayer()) << "still on the reload screen";
    EXPECT_EQ(105, main->getCurrentLayer());

    // The reply is changed before OK is tapped, because the tap sends the second request; the
    // other way round it could be refused again.
    env.gateway().onJson(kFirstCall, R"({"code":10000})");
    tapOn(buttonOf(dialog, MessageDialog::kTagOk));
    playOpening();
    EXPECT_EQ(nullptr, screen->getChildByTag(1)) << "the closed dialog is gone";
    ASSERT_TRUE(backHome());
    EXPECT_EQ(2u, env.gateway().callsTo(kFirstCall).size()) << "asked once more after OK";
    // A single dialog line shows that the second, accepted request opened no further dialog.
    EXPECT_EQ((std::vector<std::string>{"screen 105", "dialog DialogLayer 1", "screen 101"}), shownLines());
    EXPECT_EQ(1, GameManager::sharedGameManager()->getPrevYoukaiListScrollOffset()) << "the youkai lists open at the top";
    EXPECT_EQ(1, GameManager::sharedGameManager()->getPrevEvolveScrollOffset());
    EXPECT_EQ(-120, GameManager::sharedGameManager()->getPrevYoukaiErrandScrollOffset()) << "the errand picker keeps its own";
    EXPECT_TRUE(main->isFooterEnabled());
}

TEST_F(ReloadLayerTest, everyAcceptedStatusLeadsHomeAndAQuickReplyShowsNoLoadingPopup) {
    for (int status : {10000, 10001, 10002}) {
        SCOPED_TRACE(status);
        answerAll(status);
        // Without this the lines of the previous status would stay in the trace and the exact
        // comparison below would fail.
        trace.clear();
        ReloadLayer* screen = opened();
        ASSERT_NE(nullptr, screen);
        // Going home takes the screen out of the scene. This reference keeps it alive so that it
        // can still be questioned afterwards.
        CCRefPtr<ReloadLayer> kept(screen);
        ASSERT_TRUE(backHome());
        EXPECT_FALSE(screen->isLoadingShown());
        EXPECT_EQ((std::vector<std::string>{"screen 105", "screen 101"}), shownLines()) << "no popup, no dialog";
    }
}

TEST_F(ReloadLayerTest, theReplyTakesAwayOnlyItsOwnLoadingPopupNotAnotherLayerInTheDialogSlot) {
    ReloadLayer* screen = opened();
    ASSERT_NE(nullptr, screen);
    CCRefPtr<ReloadLayer> kept(screen);
    CCLayer* other = CCLayer::create();
    // A foreign layer takes the slot while the reload screen is up, so clearing the slot blindly
    // on the reply would show here as a missing layer.
    main->addDialog(other);
    ASSERT_TRUE(backHome());
    EXPECT_FALSE(screen->isLoadingShown());
    EXPECT_EQ(other, main->getDialog()) << "a quick reply had no popup to take away";
}

TEST_F(ReloadLayerTest, aReplyLaterThanASecondShowsTheLoadingPopupInTheDialogSlotUntilItComes) {
    // The 400 ms are real time and do not move the frozen server clock. They just hold the reply
    // back while the test sets the clock by hand.
    env.gateway().inject(kFirstCall, {lvgateway::GatewayFault::Delay, 1, std::chrono::milliseconds(400)});
    ReloadLayer* screen = opened();
    ASSERT_NE(nullptr, screen);
    CCRefPtr<ReloadLayer> kept(screen);
    GameManager* hub = GameManager::sharedGameManager();
    hub->setCurrentTime(screen->getRequestTime() + 0.9);
    step();
    EXPECT_EQ(nullptr, main->getDialog()) << "not before a second";
    // The limit is inclusive: nothing is shown 0.9 seconds after the request, and the popup is
    // there at exactly 1.0.
    hub->setCurrentTime(screen->getRequestTime() + 1.0);
    step();
    auto* loading = dynamic_cast<CCFlashPlayer*>(main->getDialog());
    ASSERT_NE(nullptr, loading);
    EXPECT_TRUE(screen->isLoadingShown());
    EXPECT_EQ(ReloadLayer::kSceneLoadingIn, loading->getCurrentSceneIndex());
    // Enough frames for the opening scene to run out, after which the player must have gone on to
    // the waiting scene.
    step(sample::uikit::kLoadingSceneFrames + 2);
    EXPECT_EQ(ReloadLayer::kSceneLoadingWait, loading->getCurrentSceneIndex());

    ASSERT_TRUE(backHome());
    EXPECT_EQ(nullptr, main->getDialog()) << "the reply took the popup away";
    EXPECT_EQ((std::vector<std::string>{"screen 105", "dialog CCFlashPlayer 0", "screen 101"}), shownLines());
}

}  // namespace
