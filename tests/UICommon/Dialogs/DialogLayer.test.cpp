// The message dialog: its forms, texts, buttons, the results it hands its owner, the server-status
// reactions, touch claiming and the back key, drawn on real GL.

#include "DialogLayer.h"

#include "CCKeypadDispatcher.h"
#include "CCTransitionFade.h"
#include "DialogTestSupport.h"
#include "FriendInfo.h"
#include "FriendUtil.h"
#include "Pieces.h"
#include "ServerObject.h"
#include "TouchListLayer.h"
#include "recording/RecordingHost.h"

namespace {

using dialogtest::DialogTest;
using dialogtest::Owner;

// The tests tell the button pictures apart by counting pixels of these colours, so they must
// differ from each other by more than the tolerance of 2 used in pictureInk.
const ccColor3B kOkPicture{240, 240, 240}, kYesPicture{60, 200, 90}, kNoPicture{210, 70, 60};

class DialogLayerTest : public DialogTest {
protected:
    // Opens a dialog the way a screen does: it is added to the main scene, made known to the
    // owner, then animated in. The null check uses EXPECT and a return because googletest's ASSERT
    // macros work just in functions that return void.
    DialogLayer* openDialog(int type, bool twoButtons) {
        DialogLayer* dialog = DialogLayer::create(main);
        EXPECT_NE(nullptr, dialog);
        if (!dialog) return nullptr;
        main->addDialog(dialog);
        owner->dialog = dialog;
        // The No callback decides the form: null gives a single OK button, a callback gives Yes
        // and No.
        dialog->animeIn(type, owner, callfuncND_selector(Owner::onOk),
                        twoButtons ? callfuncND_selector(Owner::onNo) : nullptr);
        return dialog;
    }
    // Counts the pixels of one button colour over the whole 640 by 1096 screen. Callers compare
    // with rough limits such as 1000 and 100, not with exact areas.
    int pictureInk(const ccColor3B& colour) {
        return inkIn(CCRect(0, 0, 640, 1096), [&](const ccColor4B& c) { return looksLike(c, colour, 2); }).count;
    }
};

// Walks through the whole life of a one-button dialog: scene 0 comes in with the picture but no
// button to tap, scene 1 waits with a live button, and scene 2 goes out. The status turns to
// closed at the end of scene 2, and then the owner removes the dialog.
TEST_F(DialogLayerTest, anOkDialogOpensWaitsForItsButtonAndClosesThroughItsOwner) {
    DialogLayer* dialog = openDialog(202, false);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(DialogFrame::kStatusOpen, dialog->getStatus());
    EXPECT_EQ(0, playerOf(dialog)->getCurrentSceneIndex());
    EXPECT_EQ(nullptr, buttonOf(dialog, MessageDialog::kTagOk)) << "no live button while it comes in";
    EXPECT_GT(pictureInk(kOkPicture), 1000) << "the OK picture is shown in the in scene";
    EXPECT_LT(pictureInk(kYesPicture) + pictureInk(kNoPicture), 100);

    playOpening();
    EXPECT_EQ(1, playerOf(dialog)->getCurrentSceneIndex());
    EXPECT_EQ("要結束遊戲嗎？", messageOf(dialog));
    TouchSprite* ok = buttonOf(dialog, MessageDialog::kTagOk);
    ASSERT_NE(nullptr, ok);
    // Cocos2d offers a touch to the lowest priority value first. With the main scene at 0, the
    // dialog would be at -10 and its button at -11, so the button gets the touch before the dialog
    // swallows it.
    EXPECT_EQ(dialog->getTouchPriority() - 1, ok->getTouchPriority());
    EXPECT_EQ(main->getTouchPriority() - 10, dialog->getTouchPriority());
    EXPECT_EQ(1u, dialog->getBtnGroup()->count());
    EXPECT_EQ(nullptr, playerOf(dialog)->getObjectFromIndex(3)->getParent()) << "Yes symbol removed";
    EXPECT_EQ(nullptr, playerOf(dialog)->getObjectFromIndex(4)->getParent()) << "No symbol removed";

    tapOn(ok);
    EXPECT_EQ(2, playerOf(dialog)->getCurrentSceneIndex()) << "the owner closed it on the tap";
    EXPECT_EQ(DialogFrame::kStatusOpen, dialog->getStatus()) << "open until the out-animation has played";
    EXPECT_EQ(nullptr, buttonOf(dialog, MessageDialog::kTagOk));
    EXPECT_EQ(0u, dialog->getBtnGroup()->count());
    ASSERT_FALSE(owner->calls.empty());
    EXPECT_EQ(MessageDialog::kTagOk, owner->calls.front().tag);
    EXPECT_EQ((std::vector<std::string>{"ok"}), owner->taps());

    // The owner removes the dialog when it closes, which could free it. This reference keeps it
    // alive for the checks that follow, and the release below gives it back.
    dialog->retain();
    playOpening();
    EXPECT_EQ(DialogFrame::kStatusClosed, dialog->getStatus());
    EXPECT_EQ((std::vector<std::string>{"ok", "closed"}), owner->taps()) << "close handler after the out scene";
    EXPECT_EQ(nullptr, main->getDialog()) << "the owner removed it";
    // Closing again must not run the owner's close handler a second time.
    dialog->animeOut();
    playOpening();
    EXPECT_EQ(2u, owner->taps().size()) << "closed: a second close does nothing";
    dialog->release();
    EXPECT_EQ((std::vector<std::string>{"dialog DialogLayer 202"}), trace);
}

// The wait scene must not show parts that belong to other kinds of dialog. Both forms are tried,
// type 515 with one button and type 211 with two.
TEST_F(DialogLayerTest, theWaitSceneShowsThePlateWhereOtherDialogsPutTheirOwnButtons) {
    // The plate's colour, and the places of the box-full dialog's three ways and of the check box.
    const ccColor3B plate{40, 50, 90};
    const CCRect places[] = {{70, 470, 160, 70}, {240, 470, 160, 70}, {410, 470, 160, 70}, {170, 470, 300, 60}};
    for (const bool twoButtons : {false, true}) {
        SCOPED_TRACE(twoButtons);
        DialogLayer* dialog = openDialog(twoButtons ? 211 : 515, twoButtons);
        ASSERT_NE(nullptr, dialog);
        playOpening();
        for (const CCRect& place : places) {
            // Four pixels are cut from each side so that blurred edges can't spoil the count. A
            // place of 160 by 70 leaves 152 by 62, and each of those 9424 pixels must have the
            // plate's colour.
            const CCRect inner(place.origin.x + 4, place.origin.y + 4, place.size.width - 8, place.size.height - 8);
            const int all = static_cast<int>(inner.size.width * inner.size.height);
            EXPECT_EQ(all, inkIn(inner, [&](const ccColor4B& c) { return looksLike(c, plate, 3); }).count)
                << "nothing over the plate at (" << place.origin.x << ", " << place.origin.y << ")";
        }
        // Clears the way for the next round, and the step lets a frame pass without the dialog.
        main->removeDialog();
        step(1);
    }
}

// Yes runs the first callback and No the second. A round for each button shows that they are not
// mixed up.
TEST_F(DialogLayerTest, aYesNoDialogShowsBothButtonsAndTellsWhichWasTapped) {
    for (const bool tapYes : {true, false}) {
        SCOPED_TRACE(tapYes ? "yes" : "no");
        owner->calls.clear();
        DialogLayer* dialog = openDialog(202, true);
        ASSERT_NE(nullptr, dialog);
        playOpening();
        EXPECT_EQ(nullptr, playerOf(dialog)->getObjectFromIndex(2)->getParent()) << "centre OK symbol removed";
        EXPECT_EQ(nullptr, buttonOf(dialog, MessageDialog::kTagOk));
        EXPECT_EQ(2u, dialog->getBtnGroup()->count());
        EXPECT_GT(pictureInk(kYesPicture), 1000);
        EXPECT_GT(pictureInk(kNoPicture), 1000);
        EXPECT_LT(pictureInk(kOkPicture), 100) << "no OK picture";
        tapOn(buttonOf(dialog, tapYes ? MessageDialog::kTagYes : MessageDialog::kTagNo));
        EXPECT_EQ((std::vector<std::string>{tapYes ? "ok" : "no"}), owner->taps());
        playOpening();
        EXPECT_EQ(nullptr, main->getDialog());
    }
}

// Shows where the text can come from. A literal is traced as type 1, so opening type 1 without a
// literal gives an empty text. Arguments are numbered from 0: in type 526 the single argument
// fills both of its places, while %s1 has no argument and stays as written. In type 872 the
// eleventh argument must appear as K. Replacing %s1 before %s10 would leave "b0" there.
TEST_F(DialogLayerTest, theTextIsTheLiteralTheTypesTextOrTheTypesTextWithItsArgumentsFilled) {
    struct Case {
        const char* what;
        std::function<void(DialogLayer*)> open;
        std::string shown;
        int traced;
    } cases[] = {
        {"literal", [&](DialogLayer* d) { d->animeIn(std::string("直接的文字"), owner, nullptr, nullptr); }, "直接的文字", 1},
        {"type", [&](DialogLayer* d) { d->animeIn(303, owner, nullptr, nullptr); }, "妖怪已滿，無法召喚。", 303},
        {"missing type", [&](DialogLayer* d) { d->animeIn(999, owner, nullptr, nullptr); }, "", 999},
        {"literal never set", [&](DialogLayer* d) { d->animeIn(1, owner, nullptr, nullptr); }, "", 1},
        {"twice, one missing",
         [&](DialogLayer* d) { d->animeIn(526, std::vector<std::string>{"阿A"}, owner, nullptr, nullptr); },
         "阿A 送給 %s1 的禮物（阿A）", 526},
        {"eleven arguments",
         [&](DialogLayer* d) {
             d->animeIn(872, std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "K"}, owner,
                        nullptr, nullptr);
         },
         "abcdefghij / K", 872},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, because the check below expects exactly one trace line per
        // opening.
        trace.clear();
        DialogLayer* dialog = DialogLayer::create(main);
        ASSERT_NE(nullptr, dialog);
        scene->addChild(dialog);
        c.open(dialog);
        // The text must be there from the first scene, and the change to the wait scene must not
        // lose it.
        EXPECT_EQ(c.shown, messageOf(dialog)) << "in scene";
        playOpening();
        EXPECT_EQ(c.shown, messageOf(dialog)) << "wait scene";
        EXPECT_EQ((std::vector<std::string>{"dialog DialogLayer " + std::to_string(c.traced)}), trace);
        dialog->removeFromParentAndCleanup(true);
    }
}

// A screen-sized button under the dialog acts as a probe: if it reports a touch, the dialog let it
// through. The dialog claims touches from animeIn until the out scene has ended, and not before or
// after.
TEST_F(DialogLayerTest, whileOpenTheDialogTakesEveryTouchAndClosedItTakesNone) {
    auto below = uikittest::TouchRecorder::make();
    TouchSprite* screenButton = TouchSprite::create(CCSize(640, 1096), below, callfuncND_selector(uikittest::TouchRecorder::onTouch), 0, 1.0f);
    ASSERT_NE(nullptr, screenButton);
    screenButton->setMultiPush(true);
    screenButton->setAnchorPoint(CCPointZero);
    main->addChild(screenButton);

    DialogLayer* dialog = DialogLayer::create(main);
    ASSERT_NE(nullptr, dialog);
    main->addDialog(dialog);
    tap(320, 100);
    step(kTapFrames);
    // One tap that gets through leaves two reports, which is why the checks compare with 2 and not
    // 1.
    EXPECT_EQ(2u, below->reports.size()) << "a dialog not yet open claims nothing";

    owner->dialog = dialog;
    // Keeps the closed dialog in the scene. If the owner removed it, the last tap would show just
    // that a missing dialog claims nothing.
    owner->removeOnClose = false;
    dialog->animeIn(202, owner, callfuncND_selector(Owner::onOk), nullptr);
    // Drops the two reports of the first tap, so that from here on an empty list means nothing
    // came through.
    below->reports.clear();
    tap(320, 100);
    step(kTapFrames);
    playOpening();
    tap(320, 100);
    step(kTapFrames);
    EXPECT_TRUE(below->reports.empty()) << "coming in and waiting, the dialog swallows touches outside its buttons";
    tapOn(buttonOf(dialog, MessageDialog::kTagOk));
    // The tap on OK started the out scene, but the status is still open, so this touch must be
    // swallowed too.
    tap(320, 100);
    step(kTapFrames);
    EXPECT_TRUE(below->reports.empty()) << "still open while it goes out";
    playOpening();
    ASSERT_EQ(DialogFrame::kStatusClosed, dialog->getStatus());
    tap(320, 100);
    step(kTapFrames);
    EXPECT_EQ(2u, below->reports.size()) << "closed, touches reach the screen again";
}

// The key takes the No callback if there is one, and OK otherwise. While the dialog is coming in
// there is no live button to pass along, so the callback gets the tag -1 in place of a button's
// tag.
TEST_F(DialogLayerTest, theBackKeyActsAsNoOrOkEvenComingInAndNeverOnceTheDialogGoesOut) {
    struct Case {
        bool twoButtons;
        bool waitFirst;
        std::string callback;
        int tag;
    } cases[] = {{true, true, "no", MessageDialog::kTagNo},
                 {false, true, "ok", MessageDialog::kTagOk},
                 {false, false, "ok", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callback + (c.waitFirst ? " waiting" : " coming in"));
        owner->calls.clear();
        DialogLayer* dialog = openDialog(202, c.twoButtons);
        ASSERT_NE(nullptr, dialog);
        if (c.waitFirst) playOpening();
        dialog->keyBackClicked();
        ASSERT_EQ(1u, owner->calls.size());
        EXPECT_EQ(c.callback, owner->calls[0].what);
        EXPECT_EQ(c.tag, owner->calls[0].tag);
        EXPECT_EQ(1, owner->calls[0].state);
        EXPECT_TRUE(dialog->isClosing());
        // Two more presses while the out scene runs. Without the closing check each of them would
        // call the owner again.
        dialog->keyBackClicked();
        dialog->keyBackClicked();
        EXPECT_EQ(1u, owner->calls.size()) << "the out-animation has started: the key is ignored";
        playOpening();
        // A further run after the dialog has closed, which must not add a second "closed".
        playOpening();
        EXPECT_EQ((std::vector<std::string>{c.callback, "closed"}), owner->taps());
    }
    // A callback needs a target to be called on. With a null target the key must leave the dialog
    // open, not call through the null pointer.
    DialogLayer* untargeted = DialogLayer::create(main);
    ASSERT_NE(nullptr, untargeted);
    scene->addChild(untargeted);
    untargeted->animeIn(202, nullptr, callfuncND_selector(Owner::onOk), nullptr);
    untargeted->keyBackClicked();
    EXPECT_FALSE(untargeted->isClosing()) << "without a target the key does nothing";
}

// A status code's reaction replaces the caller's callback; the texts come from the reply or the defaults.
TEST_F(DialogLayerTest, theServerErrorFormShowsTheReplyAndReactsToItsStatusCode) {
    // The store reaction leaves the app through the platform's openReview call, so the host has to
    // be ready to answer it.
    RecordingHost host;
    ASSERT_TRUE(host.answer("openReview", "(Ljava/lang/String;)V"));
    // Five codes lead to the title and 20001 to the store page. Others, here 10000 and 30003, fall
    // back to the owner's OK callback, and 10000 also shows that an empty message gives the
    // default text. With no reply at all it is the second callback that runs.
    struct Case {
        int status;  // 0: no reply at all
        std::string message;
        std::string shown;
        std::string reaction;  // "title", "store", or the owner's callback
    } cases[] = {
        {20000, "維護中", "維護中", "title"}, {20003, "x", "x", "title"},         {20004, "x", "x", "title"},
        {30002, "x", "x", "title"},         {30004, "x", "x", "title"},         {20001, "請更新", "請更新", "store"},
        {10000, "", dialogtest::kGeneralError, "ok"}, {30003, "過期", "過期", "ok"}, {0, "", dialogtest::kNoReply, "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        owner->calls.clear();
        // The store case counts its calls from zero, so calls from earlier rounds must go.
        host.clearCalls();
        MainScene* target = nullptr;
        DialogLayer* dialog = dialogInNewScene<DialogLayer>(&target);
        ASSERT_NE(nullptr, dialog);
        // In this form the last callback is kept for a missing reply. It does not add a No button,
        // as the check for one OK button shows.
        dialog->animeIn(replyOf(c.status, c.message), target, owner, callfuncND_selector(Owner::onOk), callfuncND_selector(Owner::onSecond));
        EXPECT_FALSE(target->isFooterEnabled()) << "footer off while the dialog is open";
        EXPECT_TRUE(target->isFooterDimmed());
        playOpening();
        EXPECT_EQ(c.shown, messageOf(dialog));
        EXPECT_FALSE(dialog->hasNoCallback()) << "one OK button";
        TouchSprite* ok = buttonOf(dialog, MessageDialog::kTagOk);
        tapOn(ok);
        if (c.reaction == "title") {
            EXPECT_EQ(MainScene::kSceneTitle, target->getSceneType());
            EXPECT_TRUE(owner->calls.empty());
        } else if (c.reaction == "store") {
            EXPECT_EQ(1u, host.callsTo("openReview").size());
            // The dialog stays open after the store page was asked for, so its button must be
            // usable again. If it stayed disabled, the user would come back to a dialog that can't
            // be answered.
            EXPECT_FALSE(ok->getTouchDisable()) << "enabled again";
            tapOn(ok);
            EXPECT_EQ(2u, host.callsTo("openReview").size()) << "each tap opens the store page";
            EXPECT_EQ(DialogFrame::kStatusOpen, dialog->getStatus());
            EXPECT_EQ(1, playerOf(dialog)->getCurrentSceneIndex()) << "the dialog stays";
            EXPECT_TRUE(owner->calls.empty());
        } else {
            EXPECT_EQ((std::vector<std::string>{c.reaction}), owner->taps());
            EXPECT_EQ(0, target->getSceneType());
            // The footer is given back at the end of the out scene, not at the tap, so this has to
            // be played first.
            playOpening();
            EXPECT_TRUE(target->isFooterEnabled()) << "footer back on once closed";
        }
        target->removeFromParentAndCleanup(true);
    }
}

// Leaving for the title takes some frames, and the key can be pressed again in that time. The test
// presses it right away, before the change is due and after it is queued, and expects a single
// fade.
TEST_F(DialogLayerTest, backKeysOnAServerErrorThatLeavesForTheTitleStartOneSceneChange) {
    for (const int status : {20000, 20003, 20004, 30002, 30004}) {
        SCOPED_TRACE(status);
        MainScene* target = nullptr;
        DialogLayer* dialog = dialogInNewScene<DialogLayer>(&target);
        ASSERT_NE(nullptr, dialog);
        dialog->animeIn(replyOf(status, "x"), target, owner, callfuncND_selector(Owner::onOk), nullptr);
        playOpening();
        CCKeypadDispatcher* keys = director()->getKeypadDispatcher();
        // Sent through the dispatcher and not straight to the dialog, so that switching off the
        // dialog's keypad has an effect here.
        keys->dispatchKeypadMSG(kTypeBackClicked);
        EXPECT_TRUE(dialog->isClosing());
        EXPECT_FALSE(dialog->isKeypadEnabled());
        step(2);
        keys->dispatchKeypadMSG(kTypeBackClicked);
        // The scene change waits kSwitchDelayFrames before it is queued. The two extra frames make
        // sure that the wait is over.
        step(MainScene::kSwitchDelayFrames + 2);
        auto* fade = dynamic_cast<CCTransitionFade*>(director()->getNextScene());
        ASSERT_NE(nullptr, fade) << "the title is queued";
        // Held, so that a second queued fade could not take its address.
        CCRefPtr<CCTransitionFade> first = fade;
        keys->dispatchKeypadMSG(kTypeBackClicked);
        // Asks the scene directly as well, since the dialog's own guard does not cover this way
        // in.
        target->prepareChangeScene(MainScene::kSceneTitle);
        step(MainScene::kSwitchDelayFrames + 2);
        EXPECT_EQ(first.get(), director()->getNextScene()) << "one change, however often it is asked for";
        EXPECT_TRUE(owner->calls.empty());
        target->removeFromParentAndCleanup(true);
        // The queued fade would otherwise still be in the director when the next status is tried.
        CCDirector::purgeDirector();
        step(1);
    }
}

// The restore form uses the tall scenes 9 and 10 and takes three callbacks: Yes, No, and one for
// the check box.
TEST_F(DialogLayerTest, theRestoreLayoutIsTallAndCarriesTheSaveToSdCheckBox) {
    RecordingHost host;
    // The check box is about external storage, so the host is told to report that there is some.
    ASSERT_TRUE(host.answer("isExternalStorageAvailable", "()Z", true));
    DialogLayer* dialog = DialogLayer::create(main);
    ASSERT_NE(nullptr, dialog);
    main->addDialog(dialog);
    // Set before the dialog opens, as the label is made with this size in place of the usual 28.
    dialog->setFontSize(26);
    dialog->animeInDataRestore(203, owner, callfuncND_selector(Owner::onOk), callfuncND_selector(Owner::onNo),
                               callfuncND_selector(Owner::onSecond));
    EXPECT_EQ(DialogLayer::kTypeTallSaveSd, dialog->getType());
    EXPECT_EQ(9, playerOf(dialog)->getCurrentSceneIndex());
    playOpening();
    EXPECT_EQ(10, playerOf(dialog)->getCurrentSceneIndex());
    EXPECT_EQ("要進行簡易修復嗎？", messageOf(dialog));
    auto* label = dynamic_cast<CCLabelTTF*>(playerOf(dialog)->getObjectFromIndex(1)->getChildByTag(DialogFrame::kMessageTag));
    ASSERT_NE(nullptr, label);
    EXPECT_FLOAT_EQ(26, label->getFontSize());
    // The check box is nested: the symbol holds a TouchSprite, which holds a flash player, and a
    // symbol of that player holds the button that is tapped. Each level is checked before the next
    // one is opened, since a missing part would mean a null pointer.
    CCNode* holderSymbol = playerOf(dialog)->getObjectFromIndex(DialogLayer::kSymbolSaveSd);
    ASSERT_NE(nullptr, holderSymbol);
    ASSERT_EQ(1u, holderSymbol->getChildren() ? holderSymbol->getChildren()->count() : 0u);
    auto* holder = dynamic_cast<TouchSprite*>(holderSymbol->getChildren()->objectAtIndex(0));
    ASSERT_NE(nullptr, holder);
    // The holder is there to carry the player. If it took touches itself, it would compete with
    // the button inside it.
    EXPECT_TRUE(holder->getTouchDisable()) << "the check box inside takes the taps";
    EXPECT_EQ(-128, holder->getTouchPriority());
    auto* check = dynamic_cast<CCFlashPlayer*>(holder->getChildNode());
    ASSERT_NE(nullptr, check);
    CCNode* checkButton = nullptr;
    if (CCNode* box = check->getObjectFromIndex(sample::uikit::kSaveSdCheck))
        checkButton = box->getChildren() ? dynamic_cast<CCNode*>(box->getChildren()->objectAtIndex(0)) : nullptr;
    tapOn(checkButton);
    EXPECT_EQ((std::vector<std::string>{"second"}), owner->taps()) << "the check box reports to its own callback";
}

}  // namespace

namespace {

// With no main scene to ask for the change, the dialog has to replace the director's scene itself.
// The null second argument of animeIn brings this about.
TEST_F(DialogLayerTest, backToTheTitleWithoutAMainSceneReplacesTheRunningSceneWithAFade) {
    DialogLayer* dialog = DialogLayer::create(scene);
    ASSERT_NE(nullptr, dialog);
    scene->addChild(dialog);
    dialog->animeIn(dialogtest::DialogTest::replyOf(20004, "請回到標題"), nullptr, owner,
                    callfuncND_selector(Owner::onOk), nullptr);
    playOpening();
    tapOn(buttonOf(dialog, MessageDialog::kTagOk));
    CCDirector* director = CCDirector::sharedDirector();
    // The fade may already be running or may still be waiting as the next scene. The next scene is
    // looked at when no scene is running.
    auto* fade = dynamic_cast<CCTransitionFade*>(director->getRunningScene() ? director->getRunningScene()
                                                                             : director->getNextScene());
    ASSERT_NE(nullptr, fade) << "a cross-fade";
    EXPECT_FLOAT_EQ(0.5f, fade->getDuration());
    EXPECT_TRUE(owner->calls.empty());
    // Drops the fade together with the scenes it holds, so that nothing of it is left for the next
    // test.
    CCDirector::purgeDirector();
}

// The friend's panel is a list of its own, added to the dialog under a tag. It has to stay while
// the dialog goes out and be removed when it closes, or it would vanish too early or be left over.
TEST_F(DialogLayerTest, theFriendRequestConfirmationShowsTheFriendsPanelAboveItAndTakesItAwayWhenClosed) {
    // The box runs from -200 to 200 and from -60 to 60, so the panel is centred on its own origin.
    const sample::uikit::Box panelBox{-200, -60, 400, 120};
    sample::SampleDeployment panel({});
    panel.addAnimation(FriendUtil::kPanelAnimation,
                       {{"panel", {sample::uikit::box("panel", panelBox, {90, 160, 220})}}});
    // The panel animation is written to the test's folder before the dialog opens. Without these
    // files no list is made, as the next test shows.
    for (const sample::SampleFile& f : panel.files()) dir.write(f.path(), f.bytes());

    CCRefPtr<FriendInfo> friendInfo = FriendInfo::create();
    DialogLayer* dialog = DialogLayer::create(main);
    ASSERT_NE(nullptr, dialog);
    main->addDialog(dialog);
    owner->dialog = dialog;
    dialog->animeInSendConfirm(friendInfo.get(), owner, callfuncND_selector(Owner::onOk),
                               callfuncND_selector(Owner::onNo));
    EXPECT_EQ(friendInfo.get(), dialog->getFriend());
    EXPECT_EQ(MessageDialog::kDialogFriendRequest, dialog->getMessageType());
    auto* list = dynamic_cast<TouchListLayer*>(dialog->getChildByTag(MessageDialog::kTagFriendList));
    ASSERT_NE(nullptr, list) << "the panel's list sits on the dialog";
    // Above the default order of 0, so the panel is drawn over the dialog's own parts.
    EXPECT_EQ(1, list->getZOrder());
    ASSERT_NE(nullptr, list->getButtons());
    EXPECT_EQ(1u, list->getButtons()->count()) << "one row: the friend's panel";
    EXPECT_TRUE(dialog->hasNoCallback()) << "a Yes and a No button";

    playOpening();
    TouchSprite* no = buttonOf(dialog, MessageDialog::kTagNo);
    ASSERT_NE(nullptr, no);
    tapOn(no);
    EXPECT_NE(nullptr, dialog->getChildByTag(MessageDialog::kTagFriendList)) << "it slides out with the dialog";
    // Held because the owner removes the dialog on closing, and the checks below still read it.
    dialog->retain();
    playOpening();
    EXPECT_EQ(DialogFrame::kStatusClosed, dialog->getStatus());
    EXPECT_EQ(nullptr, dialog->getChildByTag(MessageDialog::kTagFriendList)) << "gone once the dialog closed";
    dialog->release();
    EXPECT_EQ((std::vector<std::string>{"no", "closed"}), owner->taps());
    EXPECT_EQ((std::vector<std::string>{"dialog DialogLayer 519"}), trace);
}

// The panel is an extra: if its animation can't be found, the question must still open with
// working buttons. This test therefore writes no panel files.
TEST_F(DialogLayerTest, theFriendRequestConfirmationWithoutAPanelStillAsks) {
    CCRefPtr<FriendInfo> friendInfo = FriendInfo::create();
    DialogLayer* dialog = DialogLayer::create(main);
    ASSERT_NE(nullptr, dialog);
    main->addDialog(dialog);
    dialog->animeInSendConfirm(friendInfo.get(), owner, callfuncND_selector(Owner::onOk),
                               callfuncND_selector(Owner::onNo));
    EXPECT_EQ(nullptr, dialog->getChildByTag(MessageDialog::kTagFriendList)) << "no panel animation: no list";
    playOpening();
    EXPECT_NE(nullptr, buttonOf(dialog, MessageDialog::kTagYes));
}

}  // namespace
