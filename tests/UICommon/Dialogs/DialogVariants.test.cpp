// The dialog family's variants: what each does beyond the shared dialog shape.

#include <functional>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCWebView.h"
#include "CharacterSelectLayer.h"
#include "CvdlDialogLayer.h"
#include "DateChangedDialogLayer.h"
#include "DialogLayer.h"
#include "DialogTestSupport.h"
#include "GameManager.h"
#include "NoticeWebViewDialogLayer.h"
#include "Pieces.h"
#include "RestoreDialogLayer.h"
#include "AmfFixtures.h"
#include "ServerApiEnvironment.h"
#include "SettingData.h"
#include "TouchDisableDialogLayer.h"
#include "UserInfo.h"
#include "WebViewDialogLayer.h"
#include "recording/RecordingHost.h"

namespace {

using dialogtest::DialogTest;
using dialogtest::Owner;

// Each case builds one dialog on the fixture's main scene, steps frames until its opening has
// played, taps real buttons of the flash player and then checks the dialog, the scene and the run
// trace. Timing matters throughout: a tap already spends the ten frames of its press and release,
// and another playOpening lets the out-animation finish before the close handler's record is read.
// The restore and date-change cases add fixtures of their own, which supply the host's and the
// server's answers.
class DialogVariantsTest : public DialogTest {};

// Every special dialog claims every touch from its creation on, and none takes the back key.
TEST_F(DialogVariantsTest, theVariantDialogsClaimEveryTouchAtTheirPriorityWithoutBackKey) {
    // A lower priority value is offered a touch earlier. The two dialogs created with the scene
    // are expected at -30, ten ahead of the -20 set here, and the ones created without it at -129.
    main->setTouchPriority(-20);
    struct Case {
        // A row fills exactly one of the two factories and leaves the other null, which the loop
        // uses to choose. This one is for the layer that is handled as a plain CCLayer.
        const char* name;
        std::function<DialogFrame*()> create;
        std::function<CCLayer*()> createPlain;
        int priority;
    } cases[] = {
        {"web view", [] { return WebViewDialogLayer::create(); }, nullptr, -129},
        {"notice web view", [] { return NoticeWebViewDialogLayer::create(); }, nullptr, -129},
        {"date changed", [] { return DateChangedDialogLayer::create(); }, nullptr, -129},
        {"voice download", [&] { return CvdlDialogLayer::create(main); }, nullptr, -30},
        {"restore", [&] { return RestoreDialogLayer::create(main); }, nullptr, -30},
        {"touch blocker", nullptr, [] { return TouchDisableDialogLayer::create(); }, -129},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCLayer* layer = c.create ? c.create() : c.createPlain();
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ(c.priority, layer->getTouchPriority());
        EXPECT_TRUE(layer->isTouchEnabled());
        EXPECT_FALSE(layer->isKeypadEnabled());
        // With a null touch and a null event the claim cannot depend on where the finger lands.
        EXPECT_TRUE(layer->ccTouchBegan(nullptr, nullptr)) << "claimed before it opens";
    }
}

TEST_F(DialogVariantsTest, aWebPageShowsOnceTheFrameIsInAndGoesAtOnceWithTheReturnButton) {
    CCEGLView* view0 = CCDirector::sharedDirector()->getOpenGLView();
    ASSERT_NE(nullptr, view0);
    const std::string page = dir.write("html/page.html", "<p>x</p>");
    struct Case {
        std::string url;
        bool isUrl;
        std::string loaded;
    } cases[] = {{"https://example.test/help", true, "https://example.test/help"}, {page, false, "file://" + page}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        // The trace and the owner's calls are compared whole at the end of a round, so lines left
        // from the round before would fail it.
        trace.clear();
        owner->calls.clear();
        WebViewDialogLayer* dialog = WebViewDialogLayer::create();
        ASSERT_NE(nullptr, dialog);
        main->addDialog(dialog);
        dialog->addCloseHandler(owner, callfunc_selector(Owner::onClosed));
        dialog->animeIn(c.url, c.isUrl);
        // The web view does not exist while the frame is still coming in. It is there only once
        // the opening has played.
        EXPECT_EQ(nullptr, dialog->getWebView());
        playOpening();
        CCWebView* view = dialog->getWebView();
        ASSERT_NE(nullptr, view);
        // This extra reference keeps the view readable after the dialog has let go of it, so that
        // isDestroyed can be asked below. The release at the end of the round balances it.
        view->retain();
        EXPECT_EQ(c.loaded, view->getURL());
        EXPECT_TRUE(view->isVisible());
        const float sx = view0->getScaleX(), sy = view0->getScaleY();
        const CCSize frame = view0->getFrameSize();
        // The page area is 640 by 982 design units, scaled to the screen, centred and then shifted
        // by 57 units. With both scales 0.5 and a 320 by 480 frame, w is 320, h is 1 + 491 = 492,
        // x is 0 and y is 240 - 246 + 28.5, cut to 22.
        const int w = static_cast<int>(sx * 640), h = static_cast<int>(1 + sy * 982);
        EXPECT_EQ((CCWebViewRect{static_cast<int>(frame.width / 2 - sx * 640 / 2),
                                 static_cast<int>(frame.height / 2 - (1 + sy * 982) / 2 + sy * 57), w, h}),
                  view->getRect());
        // The return button is looked for among the player's own children first, then inside
        // symbol 3.
        TouchSprite* back = buttonOf(dialog, WebViewDialogLayer::kReturnTag);
        if (!back) back = dynamic_cast<TouchSprite*>(playerOf(dialog)->getObjectFromIndex(3)->getChildByTag(WebViewDialogLayer::kReturnTag));
        tapOn(back);
        EXPECT_TRUE(view->isDestroyed()) << "gone as the frame starts going out";
        EXPECT_EQ(2, playerOf(dialog)->getCurrentSceneIndex());
        EXPECT_EQ(dialog, main->getDialog());
        // The owner now only records the close, so the empty dialog slot checked below must come
        // from the dialog itself.
        owner->removeOnClose = false;
        playOpening();
        // A close is recorded with state -1, which taps() lists along with real taps.
        EXPECT_EQ((std::vector<std::string>{"closed"}), owner->taps());
        EXPECT_EQ(nullptr, main->getDialog()) << "it removes itself";
        EXPECT_EQ((std::vector<std::string>{"dialog WebViewDialogLayer 0"}), trace);
        view->release();
    }

    // The second way out: no button is tapped and no out-animation plays, the scene simply drops
    // the dialog.
    WebViewDialogLayer* leaving = WebViewDialogLayer::create();
    ASSERT_NE(nullptr, leaving);
    main->addDialog(leaving);
    leaving->animeIn("https://example.test/", true);
    playOpening();
    // Held by reference, because removing the dialog may otherwise free the view before it is
    // checked.
    CCRefPtr<CCWebView> view = leaving->getWebView();
    ASSERT_TRUE(view);
    main->removeDialog();
    EXPECT_TRUE(view->isDestroyed()) << "a dialog taken off the stage destroys its web view";
}

TEST_F(DialogVariantsTest, theNoticePageFillsItsSymbolWithTheReturnButtonBelow) {
    NoticeWebViewDialogLayer* dialog = NoticeWebViewDialogLayer::create();
    ASSERT_NE(nullptr, dialog);
    main->addDialog(dialog);
    dialog->animeIn("https://example.test/notice", true);
    playOpening();
    ASSERT_NE(nullptr, dialog->getWebView());
    CCEGLView* view0 = CCDirector::sharedDirector()->getOpenGLView();
    const sample::uikit::Box box = sample::uikit::kNoticePageBox;
    // Symbol 3 carries the page and symbol 2 the return button. The page's y is the symbol's
    // position less the box height, then scaled: a symbol at 700 with a box 600 high and a scale
    // of 0.5 gives 50.
    CCNode* symbol = playerOf(dialog)->getObjectFromIndex(3);
    const int w = static_cast<int>(box.width * view0->getScaleX());
    EXPECT_EQ(w, dialog->getWebView()->getRect().width);
    EXPECT_EQ(static_cast<int>(1 + box.height * view0->getScaleY()), dialog->getWebView()->getRect().height);
    EXPECT_EQ(static_cast<int>((symbol->getPositionY() - box.height) * view0->getScaleY()), dialog->getWebView()->getRect().y);
    CCNode* back = playerOf(dialog)->getObjectFromIndex(2)->getChildByTag(WebViewDialogLayer::kReturnTag);
    ASSERT_NE(nullptr, back);
    tapOn(back);
    EXPECT_EQ(nullptr, dialog->getWebView());
}

TEST_F(DialogVariantsTest, theVoiceQuestionCallsTheCallersButtonsAndGivesTheFooterBackWhenClosed) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        owner->calls.clear();
        CvdlDialogLayer* dialog = CvdlDialogLayer::create(main);
        ASSERT_NE(nullptr, dialog);
        main->addDialog(dialog);
        // With its dialog set, the owner takes it off the scene in onClosed, which clears the way
        // for the second round.
        owner->dialog = dialog;
        // A tap must only be recorded here. The test closes the dialog itself further down, so the
        // button's callback and the close can be checked one after the other.
        owner->closeOnTap = false;
        // The footer is switched off first, so that finding it enabled at the end proves the
        // closing turned it on.
        main->setFooterEnabled(false, true);
        dialog->addMainScene(main);
        dialog->addCloseHandler(owner, callfunc_selector(Owner::onClosed));
        dialog->animeIn(owner, callfuncND_selector(Owner::onOk), callfuncND_selector(Owner::onNo));
        playOpening();
        CCNode* symbol = playerOf(dialog)->getObjectFromIndex(ok ? CvdlDialogLayer::kSymbolOk : CvdlDialogLayer::kSymbolCancel);
        ASSERT_NE(nullptr, symbol);
        ASSERT_NE(nullptr, symbol->getChildren());
        // The button is taken as the last child of its symbol. If that child is missing or no
        // node, the cast gives null and tapOn fails the test.
        tapOn(dynamic_cast<CCNode*>(symbol->getChildren()->objectAtIndex(symbol->getChildren()->count() - 1)));
        EXPECT_EQ((std::vector<std::string>{ok ? "ok" : "no"}), owner->taps());
        dialog->animeOut();
        playOpening();
        EXPECT_TRUE(main->isFooterEnabled());
        EXPECT_EQ((std::vector<std::string>{ok ? "ok" : "no", "closed"}), owner->taps());
    }
}

// Opens restore dialogs against fresh settings. The owner's dialog is never set in these tests, so
// onClosed only records and the dialog has to leave the scene by its own doing.
class RestoreDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The host's answer must be in place before a restore dialog is created, since the tests
        // rely on external storage being reported as available.
        ASSERT_TRUE(host.answer("isExternalStorageAvailable", "()Z", true));
        GameManager::sharedGameManager()->setSettingData(SettingData::create());
    }
    // Returns the dialog with its opening already played, or null when it could not be created,
    // which callers must check.
    RestoreDialogLayer* openRestore() {
        RestoreDialogLayer* dialog = RestoreDialogLayer::create(main);
        if (!dialog) return nullptr;
        main->addDialog(dialog);
        dialog->addCloseHandler(owner, callfunc_selector(Owner::onClosed));
        dialog->animeIn();
        playOpening();
        return dialog;
    }
    // Entry 0 starts the ordinary restore, 1 the complete one and 2 goes back. An entry that is no
    // TouchSprite gives null.
    static TouchSprite* grouped(RestoreDialogLayer* dialog, unsigned int i) {
        return dynamic_cast<TouchSprite*>(dialog->getBtnGroup()->objectAtIndex(i));
    }
    RecordingHost host;
};

TEST_F(RestoreDialogTest, everyButtonIsOffBetweenAPressAndItsReleaseAndBackClosesTheDialog) {
    RestoreDialogLayer* dialog = openRestore();
    ASSERT_NE(nullptr, dialog);
    // Scene 13 of the player is the open dialog and 14 its way out.
    EXPECT_EQ(13, playerOf(dialog)->getCurrentSceneIndex());
    ASSERT_EQ(3u, dialog->getBtnGroup()->count());
    TouchSprite* back = grouped(dialog, 2);
    const CCPoint at = centreOf(back);
    // Pressed and released by hand, because tapOn would also play the frames after which the
    // buttons are on again.
    down(at.x, at.y);
    up(at.x, at.y);
    for (unsigned int i = 0; i < 3; ++i) EXPECT_TRUE(grouped(dialog, i)->getTouchDisable()) << i;
    owner->removeOnClose = false;
    step(kTapFrames);
    for (unsigned int i = 0; i < 3; ++i) EXPECT_FALSE(grouped(dialog, i)->getTouchDisable()) << i;
    EXPECT_EQ(14, playerOf(dialog)->getCurrentSceneIndex());
    playOpening();
    EXPECT_EQ(nullptr, main->getDialog()) << "it removes itself";
    EXPECT_EQ((std::vector<std::string>{"closed"}), owner->taps());
}

// Yes records the kind of restore and where the resources move; No only closes the question.
TEST_F(RestoreDialogTest, theConfirmationRecordsTheRestoreAndWhereTheResourcesGo) {
    // The move value follows from the flag's change: starting at path 2 the flag is on, and
    // toggling it off gives 1; starting at path 1, toggling it on gives 2; left alone it stays 0.
    // The maintenance value depends only on the kind of restore, 1 for ordinary and 2 for
    // complete.
    struct Case {
        bool complete;
        int resourcePath;
        bool tapCheck;
        int maintenance;
        int move;
    } cases[] = {{false, 2, true, 1, 1}, {true, 1, true, 2, 2}, {false, 2, false, 1, 0}, {true, 1, false, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.complete << " " << c.resourcePath << " " << c.tapCheck);
        SettingData* settings = GameManager::sharedGameManager()->getSettingData();
        // Both results go back to 0 in each round, so a value from the round before cannot pass
        // for a new one.
        settings->setMaintenanceType(0);
        settings->setMoveResourcesType(0);
        settings->setResourcePathType(c.resourcePath);
        owner->calls.clear();
        RestoreDialogLayer* dialog = openRestore();
        ASSERT_NE(nullptr, dialog);
        tapOn(grouped(dialog, c.complete ? 1 : 0));
        DialogLayer* confirm = dialog->getConfirmDialog();
        ASSERT_NE(nullptr, confirm);
        EXPECT_FLOAT_EQ(26, confirm->getFontSize());
        EXPECT_EQ(DialogLayer::kTypeTallSaveSd, confirm->getType());
        EXPECT_EQ(c.complete ? 204 : 203, confirm->getMessageType());
        EXPECT_EQ(c.resourcePath == 2, dialog->isSaveSd()) << "the flag starts from the settings";
        // The confirmation has an opening of its own, which must play before its buttons are
        // tapped.
        playOpening();
        if (c.tapCheck) {
            // The check box is nested: the symbol's first child is a TouchSprite, its child node
            // is a second flash player, and the part to tap is the first child of a symbol in that
            // player.
            CCNode* box = playerOf(confirm)->getObjectFromIndex(DialogLayer::kSymbolSaveSd);
            auto* holder = dynamic_cast<TouchSprite*>(box->getChildren()->objectAtIndex(0));
            auto* check = dynamic_cast<CCFlashPlayer*>(holder->getChildNode());
            CCNode* button = dynamic_cast<CCNode*>(
                check->getObjectFromIndex(sample::uikit::kSaveSdCheck)->getChildren()->objectAtIndex(0));
            tapOn(button);
            EXPECT_NE(c.resourcePath == 2, dialog->isSaveSd()) << "toggled";
        }
        tapOn(buttonOf(confirm, MessageDialog::kTagYes));
        EXPECT_EQ(c.maintenance, settings->getMaintenanceType());
        EXPECT_EQ(c.move, settings->getMoveResourcesType());
        EXPECT_EQ(14, playerOf(dialog)->getCurrentSceneIndex()) << "the restore dialog closes";
        playOpening();
        EXPECT_EQ(nullptr, main->getDialog());
    }

    // The last round answers No and expects the opposite: the question goes, and the restore
    // dialog remains in its open scene.
    RestoreDialogLayer* dialog = openRestore();
    ASSERT_NE(nullptr, dialog);
    tapOn(grouped(dialog, 0));
    playOpening();
    tapOn(buttonOf(dialog->getConfirmDialog(), MessageDialog::kTagNo));
    playOpening();
    EXPECT_EQ(nullptr, dialog->getConfirmDialog()) << "No closes and removes the question";
    EXPECT_EQ(13, playerOf(dialog)->getCurrentSceneIndex()) << "the restore dialog stays";
}

class DateChangedTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Any server call without a reply of its own succeeds with code 10000, so a test spells
        // out only the replies that steer its path.
        env.gateway().setFallback([](const lvgateway::GatewayCall&) { return lvgateway::amf(R"({"code":10000})"); });
        env.loader();
        ASSERT_TRUE(host.answer("progressDialogShow", "()V"));
        ASSERT_TRUE(host.answer("progressDialogHide", "()V"));
        // Scene changes now reach the trace as "scene ..." lines, which runTo waits for.
        CCDirector::sharedDirector()->setRunningSceneObserver(GameTrace::runningSceneChanged);
    }
    void TearDown() override {
        // Unhooked before the base teardown, so that taking the stage down reports no more scene
        // changes.
        CCDirector::sharedDirector()->setRunningSceneObserver(nullptr);
        DialogTest::TearDown();
    }
    // Opens the dialog, taps OK and waits for the scene it leads to.
    bool runTo(const std::string& sceneLine) {
        // Gives false when the dialog cannot be created or the line never turns up. It searches
        // the whole trace, so a caller running it twice must clear the trace in between.
        DateChangedDialogLayer* dialog = DateChangedDialogLayer::create();
        if (!dialog) return false;
        // Added straight to the scene under its own tag instead of through addDialog. The tests
        // use that tag later to see that it is gone.
        main->addChild(dialog, MainScene::kZDateChangedDialog, MainScene::kTagDateChangedDialog);
        dialog->animeIn();
        playOpening();
        EXPECT_EQ("日期已變更，將重新讀取資料。", messageOf(dialog));
        // The player still knows symbol 3, but the dialog has taken it off the display.
        EXPECT_EQ(nullptr, playerOf(dialog)->getObjectFromIndex(3)->getParent());
        tapOn(buttonOf(dialog, MessageDialog::kTagOk));
        playOpening();
        return env.framesUntil([&] {
            for (const std::string& line : trace)
                if (line == sceneLine) return true;
            return false;
        });
    }
    // The host's progress dialog ends hidden.
    std::string lastProgressCall() const {
        // The calls are copied once so that both reverse iterators belong to the same vector. The
        // search runs from the newest call back and accepts any name starting with
        // "progressDialog".
        const std::vector<RecordingHost::Call> calls = host.calls();
        for (auto c = calls.rbegin(); c != calls.rend(); ++c)
            if (c->methodName.rfind("progressDialog", 0) == 0) return c->methodName;
        return "(none)";
    }

    lvgateway::ServerApiEnvironment env;
    RecordingHost host;
};

TEST_F(DateChangedTest, afterTheNoticeThePlayerSignsInAgainAndGetsANewMainScene) {
    GameManager* hub = GameManager::sharedGameManager();
    // Both flags start as true and the three offsets as -240, values that differ from what a reset
    // leaves, so each check below shows whether the sign-in touched them.
    hub->setIsDateChanged(true);
    hub->setIsInitFinished(true);
    GameManager::sharedGameManager()->setPrevYoukaiListScrollOffset(-240);
    GameManager::sharedGameManager()->setPrevEvolveScrollOffset(-240);
    GameManager::sharedGameManager()->setPrevYoukaiErrandScrollOffset(-240);
    // Version 14 lets the sign-in go on to the login. The next test answers 15 and ends at the
    // title instead.
    env.gateway().onJson("SystemService.getServerStatus", R"({"code":10000,"value":{"app_version":14}})");
    env.gateway().onJson("AccountService.existingUserLogin", R"({"code":10000,"value":{"sessioncode":"s-new"}})");
    ASSERT_TRUE(runTo("scene MainScene")) << testing::PrintToString(trace);
    EXPECT_EQ("s-new", env.user()->getSession());
    EXPECT_FALSE(hub->getIsDateChanged());
    EXPECT_FALSE(hub->getIsInitFinished());
    EXPECT_EQ(1, GameManager::sharedGameManager()->getPrevYoukaiListScrollOffset()) << "the youkai lists open at the top";
    EXPECT_EQ(1, GameManager::sharedGameManager()->getPrevEvolveScrollOffset());
    EXPECT_EQ(-240, GameManager::sharedGameManager()->getPrevYoukaiErrandScrollOffset()) << "the errand picker keeps its own";
    EXPECT_EQ(nullptr, main->getChildByTag(MainScene::kTagDateChangedDialog)) << "it removed itself";
    EXPECT_FALSE(host.callsTo("progressDialogShow").empty());
    EXPECT_EQ("progressDialogHide", lastProgressCall());
    EXPECT_EQ(1u, env.gateway().callsTo("AccountService.existingUserLogin").size());
    EXPECT_EQ("dialog DateChangedDialogLayer 104", trace.front());
    // Purging comes last, because it lets go of the scenes the checks above still use.
    CCDirector::purgeDirector();
}

TEST_F(DateChangedTest, aNewerServerVersionOrAFailedStepSendsThePlayerToTheTitle) {
    // A null login means the sign-in must stop at the status step, so no login reply is set and no
    // login call is expected.
    struct Case {
        const char* what;
        const char* status;
        const char* login;
        size_t logins;
    } cases[] = {
        {"newer app on the server", R"({"code":10000,"value":{"app_version":15}})", nullptr, 0},
        {"status refused", R"({"code":20000})", nullptr, 0},
        {"login refused", R"({"code":10000,"value":{"app_version":14}})", R"({"code":30003})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the "scene TitleScene" line of the round before would end the next wait at
        // once.
        trace.clear();
        env.gateway().onJson("SystemService.getServerStatus", c.status);
        if (c.login) env.gateway().onJson("AccountService.existingUserLogin", c.login);
        // The gateway keeps its calls across rounds, so only the difference from this count
        // belongs to the current row.
        const size_t loginsBefore = env.gateway().callsTo("AccountService.existingUserLogin").size();
        ASSERT_TRUE(runTo("scene TitleScene")) << testing::PrintToString(trace);
        EXPECT_EQ(c.logins, env.gateway().callsTo("AccountService.existingUserLogin").size() - loginsBefore);
        EXPECT_EQ(nullptr, main->getChildByTag(MainScene::kTagDateChangedDialog));
        EXPECT_EQ("progressDialogHide", lastProgressCall());
    }
    CCDirector::purgeDirector();
}

}  // namespace
