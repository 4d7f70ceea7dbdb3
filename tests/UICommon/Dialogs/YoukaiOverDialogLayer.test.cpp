// The youkai-box-full dialog: three ways out, each a popup over it, and no other way to close it.

#include "YoukaiOverDialogLayer.h"

#include <functional>

#include "CCKeypadDispatcher.h"

#include "ComposeLayer.h"
#include "DialogTestSupport.h"
#include "ExpandBoxLayer.h"
#include "YoukaiSaleSelectLayer.h"

namespace {

using dialogtest::Owner;

// Both tests need the dialog brought to its waiting scene, and the second also needs a button
// found inside a symbol; the fixture does these two jobs.
class YoukaiOverDialogTest : public dialogtest::DialogTest {
protected:
    // Sets screen 301 before the dialog exists, so the tests can tell the number that comes back
    // from the 0 seen while a popup is open. It returns once the opening has played.
    YoukaiOverDialogLayer* openDialog(int type) {
        main->setCurrentLayer(301);
        YoukaiOverDialogLayer* dialog = YoukaiOverDialogLayer::create(main);
        // ASSERT macros need a void function, so the failure goes back as null and each test stops
        // on its own ASSERT_NE.
        if (!dialog) return nullptr;
        main->addDialog(dialog);
        dialog->addMainScene(main);
        dialog->addCloseHandler(owner, callfunc_selector(Owner::onClosed));
        owner->dialog = dialog;
        dialog->animeIn(type);
        playOpening();
        return dialog;
    }
    // Takes the holder's last child as the button. A missing symbol, a holder without children or
    // a last child of another type all give null.
    static TouchSprite* buttonIn(YoukaiOverDialogLayer* dialog, int symbol) {
        CCNode* holder = playerOf(dialog)->getObjectFromIndex(static_cast<unsigned int>(symbol));
        return holder && holder->getChildren() && holder->getChildren()->count()
                   ? dynamic_cast<TouchSprite*>(holder->getChildren()->objectAtIndex(holder->getChildren()->count() - 1))
                   : nullptr;
    }
};

TEST_F(YoukaiOverDialogTest, theDialogCannotBeDismissedWithoutChoosingOneOfItsThreeWays) {
    YoukaiOverDialogLayer* dialog = openDialog(YoukaiOverDialogLayer::kFromQuest);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("妖怪已滿，請整理妖怪箱。", messageOf(dialog));
    EXPECT_FALSE(dialog->isKeypadEnabled()) << "no back key";
    // Null is passed for touch and event, so ccTouchBegan must answer without reading either.
    EXPECT_TRUE(dialog->ccTouchBegan(nullptr, nullptr)) << "every touch is its own";
    tap(320, 60);
    // This is as long as the other test allows a popup to appear, so a late reaction to the tap
    // would show too.
    step(kTapFrames);
    EXPECT_EQ(1, playerOf(dialog)->getCurrentSceneIndex()) << "a tap elsewhere changes nothing";
    EXPECT_EQ(nullptr, dialog->getPopup());
    EXPECT_EQ((std::vector<std::string>{"dialog YoukaiOverDialogLayer 1"}), trace);
}

TEST_F(YoukaiOverDialogTest, eachWayOpensItsPopupOverTheDialogWhichGoesOutWhenThePopupHasClosed) {
    // A popup not built yet opens over the dialog and closes on its first frame there, as if its player had
    // closed it; the compose screen and the sale picker are closed by the back key, as their player leaves them. Either way the dialog
    // goes on as it does after a real close.
    struct Case {
        const char* way;
        int symbol;
        std::function<bool(PopupLayer*)> isIt;
        // The footer's expected state while the popup is open, not after the close: at the end
        // every way must have it enabled.
        bool footerOff;
        bool closesByBackKey;
    } cases[] = {
        {"extend", YoukaiOverDialogLayer::kSymbolExtend, [](PopupLayer* p) { return dynamic_cast<ExpandBoxLayer*>(p) != nullptr; }, true, false},
        {"compose", YoukaiOverDialogLayer::kSymbolCompose, [](PopupLayer* p) { return dynamic_cast<ComposeLayer*>(p) != nullptr; }, false, true},
        {"sell", YoukaiOverDialogLayer::kSymbolSell, [](PopupLayer* p) { return dynamic_cast<YoukaiSaleSelectLayer*>(p) != nullptr; }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // One owner and one main scene serve all three passes. Without the clearing, the second
        // pass would find two "closed" entries where exactly one is expected.
        owner->calls.clear();
        main->setFooterEnabled(true, true);
        YoukaiOverDialogLayer* dialog = openDialog(YoukaiOverDialogLayer::kFromSummon);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ("妖怪已滿，無法召喚。", messageOf(dialog));
        TouchSprite* button = buttonIn(dialog, c.symbol);
        ASSERT_NE(nullptr, button);
        const CCPoint at = centreOf(button);
        tap(at.x, at.y);
        PopupLayer* popup = nullptr;
        // Goes frame by frame and stops as soon as the popup exists: one that closes on its first
        // frame would be gone again after a fixed wait.
        for (int frame = 0; frame < kTapFrames && !popup; ++frame) {
            step(1);
            popup = dialog->getPopup();
        }
        ASSERT_NE(nullptr, popup) << "it opened";
        EXPECT_TRUE(c.isIt(popup));
        EXPECT_EQ(YoukaiOverDialogLayer::kPopupZ, popup->getZOrder());
        EXPECT_FALSE(button->getTouchDisable()) << "the button is enabled again";
        EXPECT_EQ(!c.footerOff, main->isFooterEnabled());
        EXPECT_EQ(0, main->getCurrentLayer()) << "from a summon the screen reloads later";
        EXPECT_EQ(1, playerOf(dialog)->getCurrentSceneIndex()) << "still waiting while the popup is open";

        if (c.closesByBackKey) {
            // The picker plays its own closing, and the dialog its own after it, before either is gone.
            step(kTapFrames);
            director()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
            // Ends at the first frame without a dialog, 240 at most. From here only main and owner
            // are asked, as the dialog pointer may no longer be valid.
            for (int frame = 0; frame < 240 && main->getDialog(); ++frame) step(1);
            EXPECT_EQ(nullptr, main->getDialog()) << "the dialog went out after the picker closed";
            EXPECT_EQ(301, main->getCurrentLayer()) << "the kept screen number is back";
            EXPECT_TRUE(main->isFooterEnabled());
            EXPECT_EQ((std::vector<std::string>{"closed"}), owner->taps());
            continue;
        }
        // The single frame does two things: the popup closes and the dialog moves from scene 1 to
        // scene 2, its way out, which playOpening() then runs to its end.
        step(1);
        EXPECT_EQ(nullptr, dialog->getPopup()) << "closed, nothing left over the dialog";
        EXPECT_EQ(2, playerOf(dialog)->getCurrentSceneIndex());
        EXPECT_EQ(301, main->getCurrentLayer()) << "the kept screen number is back";
        playOpening();
        EXPECT_TRUE(main->isFooterEnabled());
        EXPECT_EQ((std::vector<std::string>{"closed"}), owner->taps());
        EXPECT_EQ(nullptr, main->getDialog());
    }
}

}  // namespace
