/*
 * Drives a busy overlay through its three types (delayed animation, touch blocker, native progress
 * dialog) and checks what its owner hears, what is drawn and who receives touches. Each test puts
 * the overlay under an owner or popup, advances the scene by counted frames and closes it with
 * animeOut. The owner's recorded closes and touches serve as evidence, alongside pixel counts and
 * recorded host calls. Frame counts matter: the animation is still absent after 25 frames and
 * present after 35, so a wait falls on one side of that delay or the other.
 */
#include "ProceedLayer.h"

#include <gtest/gtest.h>

#include "CCKeypadDispatcher.h"
#include "MainScene.h"
#include "PopupTestSupport.h"
#include "recording/RecordingHost.h"

using namespace uikittest;
using namespace popuptest;

namespace {

class ProceedLayerTest : public UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        // The fixture's own SetUp has to run first because scene is used here. Priority -100 is
        // the base that the overlay must outrank: a lower number receives touches earlier.
        owner = Owner::make(-100);
        scene->addChild(owner);
    }
    // The overlay of the type, kept alive by the test (it removes itself from its parent).
    static CCRefPtr<ProceedLayer> overlay(ProceedLayer::ProceedType type) {
        // The counted pointer lets a test go on reading the overlay, such as its parent or its
        // scene, after the tree has dropped it.
        CCRefPtr<ProceedLayer> p = ProceedLayer::create();
        p->setType(type);
        return p;
    }
    // Pixels of the loading animation's square.
    int loadingInk() {
        // Counts only a strip 20 points high along the bottom of the loading box, over its full
        // width.
        return inkIn(CCRect(kit::kLoadingBox.left, kit::kLoadingBox.bottom, kit::kLoadingBox.width, 20),
                     [](const ccColor4B& c) { return looksLike(c, rgb(kit::kLoadingColour)); })
            .count;
    }
    Owner* owner = nullptr;
};

TEST_F(ProceedLayerTest, theAnimationAppearsOnlyAfterItsDelayAndTheOwnerIsToldOnceWhenItHasGone) {
    // Collects from before the overlay exists, so a line written while it is made would be caught
    // as well.
    TraceLines trace;
    CCRefPtr<ProceedLayer> p = overlay(ProceedLayer::kTypeAnimation);
    owner->addChild(p);
    p->animeIn();
    step(25);
    EXPECT_EQ(loadingInk(), 0) << "within its first second the overlay shows nothing";
    EXPECT_FALSE(p->getShow());
    // The owner counts every touch that reaches it, so a zero count proves that the invisible
    // overlay took the tap.
    tap(320, 548);
    EXPECT_EQ(owner->touches, 0) << "but it blocks touches";
    step(10);
    EXPECT_TRUE(p->getShow());
    EXPECT_GT(loadingInk(), 3000) << "the square is drawn";
    step(6);
    EXPECT_EQ(p->getAnimation()->getCurrentSceneIndex(), static_cast<int>(ProceedLayer::kSceneLoop));

    p->animeOut();
    EXPECT_EQ(p->getAnimation()->getCurrentSceneIndex(), static_cast<int>(ProceedLayer::kSceneOut));
    EXPECT_TRUE(owner->closed.empty()) << "the owner hears of it when the out-animation has ended";
    step(6);
    EXPECT_EQ(owner->closed, std::vector<PopupLayer*>{p.get()});
    step(2);
    EXPECT_EQ(p->getParent(), nullptr) << "it removed itself";
    // Closes again after removal and waits the six frames an out-animation takes, so that a late
    // second report would be counted.
    p->animeOut();
    step(6);
    EXPECT_EQ(owner->closed.size(), 1u);
    EXPECT_TRUE(trace.lines.empty()) << "the busy overlay writes no trace line";
}

TEST_F(ProceedLayerTest, aWaitShorterThanTheDelayShowsNothingAndStillTellsTheOwnerOnce) {
    CCRefPtr<ProceedLayer> kept = overlay(ProceedLayer::kTypeAnimation);
    kept->setSelfDestroy(false);
    owner->addChild(kept);
    kept->animeIn();
    step(10);
    // Ten frames are inside the delay, so there is no out-animation to wait for and the owner's
    // record is checked without another step.
    kept->animeOut();
    EXPECT_EQ(owner->closed, std::vector<PopupLayer*>{kept.get()}) << "told at once";
    kept->animeOut();
    // Forty more frames run well past the delay; a start still scheduled after the close would
    // show as pixels.
    step(40);
    EXPECT_EQ(owner->closed.size(), 1u) << "a second close tells nobody";
    EXPECT_EQ(loadingInk(), 0) << "the animation never starts after the overlay has ended";
    EXPECT_EQ(kept->getParent(), owner) << "without self destroy the owner removes it";

    // The screen holding the overlay leaves the stage with it.
    CCRefPtr<Owner> away = Owner::make(-100);
    // The counted pointer keeps this owner alive once the scene lets go of it. Removing it without
    // cleanup leaves the overlay as its child, so the later close runs with an owner present but
    // off the stage.
    scene->addChild(away);
    CCRefPtr<ProceedLayer> gone = overlay(ProceedLayer::kTypeBlockOnly);
    away->addChild(gone);
    gone->animeIn();
    away->removeFromParentAndCleanup(false);
    gone->animeOut();
    EXPECT_TRUE(away->closed.empty()) << "an overlay that has left the stage tells nobody";
}

// The owner the kit's contract describes: it removes the overlay when told that it has closed.
class RemovingOwner : public Owner {
public:
    void closeFinishCallback(CCNode* node) override {
        // Recording comes first because it reads the popup's results; the removal may free the
        // node, which must not be touched afterwards.
        Owner::closeFinishCallback(node);
        node->removeFromParentAndCleanup(true);
    }
};

TEST_F(ProceedLayerTest, anOwnerThatRemovesTheOverlayWhenToldLeavesNothingBehindForEveryTypeAndTime) {
    // Nobody but the owner holds the overlay, as in the game: once the frame that made it has been drained,
    // the owner's removal frees it inside its own close.
    struct Case {
        const char* what;
        ProceedLayer::ProceedType type;
        bool selfDestroy;
        // Frames between opening and closing: 10 closes inside the animation's delay, 40 after it
        // has appeared.
        int framesUp;
    };
    const Case cases[] = {
        {"progress dialog", ProceedLayer::kTypeProgressDialog, true, 3},
        {"blocker", ProceedLayer::kTypeBlockOnly, true, 3},
        {"blocker, not self destroying", ProceedLayer::kTypeBlockOnly, false, 3},
        {"animation within its first second", ProceedLayer::kTypeAnimation, true, 10},
        {"animation within its first second, not self destroying", ProceedLayer::kTypeAnimation, false, 10},
        {"animation shown", ProceedLayer::kTypeAnimation, true, 40},
    };
    RecordingHost host;
    // Both host methods take no arguments and return nothing, as "()V" says. The answers are set
    // before the loop because its first case already opens the dialog.
    host.answer("progressDialogShow", "()V");
    host.answer("progressDialogHide", "()V");
    for (const Case& c : cases) {
        // At -110 this owner comes before the fixture's owner at -100, so the tap at the end of
        // each round reaches it first.
        RemovingOwner* removing = Owner::make<RemovingOwner>(-110);
        scene->addChild(removing);
        // A plain pointer on purpose: a counted one would keep the overlay alive and hide a use
        // after the owner's removal. It must not be used after animeOut.
        ProceedLayer* p = ProceedLayer::create();
        p->setType(c.type);
        p->setSelfDestroy(c.selfDestroy);
        removing->addChild(p);
        p->animeIn();
        step(c.framesUp);
        p->animeOut();
        // Eight frames cover the six of the out-animation and two more for the removal.
        step(8);
        // Only the number of recorded closes is read, since the pointer stored there may refer to
        // a freed overlay.
        EXPECT_EQ(removing->closed.size(), 1u) << c.what;
        EXPECT_EQ(removing->getChildrenCount(), 0u) << c.what;
        tap(100, 100);
        EXPECT_EQ(removing->touches, 1) << c.what << ": nothing blocks the owner any more";
        // Takes this round's owner away so that it cannot receive the next round's tap.
        removing->removeFromParentAndCleanup(true);
        step(1);
    }
}

TEST_F(ProceedLayerTest, theProgressDialogFollowsTheOverlayTheBlockerDrawsNothingAndTheBackKeyDoesNothing) {
    RecordingHost host;
    host.answer("progressDialogShow", "()V");
    host.answer("progressDialogHide", "()V");
    CCRefPtr<ProceedLayer> dialog = overlay(ProceedLayer::kTypeProgressDialog);
    owner->addChild(dialog);
    dialog->animeIn();
    EXPECT_EQ(host.callsTo("progressDialogShow").size(), 1u) << "shown once, on entering";
    EXPECT_FALSE(director()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked)) << "no back key";
    // Calls the handler directly too, so the overlay is shown to ignore the key even when it is
    // delivered.
    dialog->keyBackClicked();
    EXPECT_TRUE(owner->closed.empty());
    dialog->animeOut();
    EXPECT_EQ(host.callsTo("progressDialogHide").size(), 1u);
    EXPECT_EQ(owner->closed.size(), 1u);
    step(2);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(host.callsTo("progressDialogHide").size(), 1u) << "leaving hides nothing more";

    CCRefPtr<ProceedLayer> blocker = overlay(ProceedLayer::kTypeBlockOnly);
    owner->addChild(blocker);
    blocker->animeIn();
    // Long enough for a loading animation to have appeared, had the blocker started one.
    step(40);
    EXPECT_EQ(inkIn(CCRect(0, 0, 640, 1096), [](const ccColor4B& c) { return c.r || c.g || c.b; }).count, 0)
        << "the blocker draws nothing";
    tap(100, 100);
    EXPECT_EQ(owner->touches, 0);
    // The single call is the earlier dialog's, so the blocker asked the host for nothing.
    EXPECT_TRUE(host.callsTo("progressDialogShow").size() == 1u);
    blocker->animeOut();
    EXPECT_EQ(owner->closed.size(), 2u);
    step(2);
    tap(100, 100);
    EXPECT_EQ(owner->touches, 1) << "gone, it blocks nothing";
}

TEST_F(ProceedLayerTest, chainedIntoAPopupItTellsTheContainerAndTurnsTheFooterOffWhileItIsUp) {
    MainScene* main = MainScene::create();
    scene->addChild(main);
    TestScreen* screen = TestScreen::make(main);
    // The container sits under a screen of a real main scene, which gives the overlay a footer to
    // switch.
    main->addChild(screen, MainScene::kZMainLayer, MainScene::kTagMainLayer);
    TestPopup* container = TestPopup::make();
    screen->addChild(container);
    CCRefPtr<ProceedLayer> p = overlay(ProceedLayer::kTypeBlockOnly);
    // Chaining alone puts the overlay up: the priority and footer checks follow with no animeIn
    // call.
    container->chainLayer(p);
    EXPECT_EQ(p->getTouchPriority(), container->getTouchPriority() - PopupLayer::kPriorityStep);
    EXPECT_FALSE(main->isFooterEnabled());
    EXPECT_TRUE(main->isFooterDimmed());
    p->animeOut();
    step(2);
    // The container's endAnimeOut stores the result of a node other than itself, then calls
    // chainLayer without arguments, which is why no chained layer is left.
    ASSERT_EQ(container->finishedSubs.size(), 1u) << "the container hears of the overlay's end";
    EXPECT_EQ(container->getChainLayer(), nullptr);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_TRUE(main->isFooterEnabled());

    CCRefPtr<ProceedLayer> quiet = overlay(ProceedLayer::kTypeBlockOnly);
    // Set before the overlay enters the tree, so the footer is already exempt when it is added.
    quiet->setProcFooter(false);
    screen->addChild(quiet);
    EXPECT_TRUE(main->isFooterEnabled()) << "an overlay told to leave the footer alone";
}

}  // namespace
