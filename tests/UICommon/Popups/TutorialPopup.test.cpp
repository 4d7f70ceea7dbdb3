/*
 * Plays tutorial narrations with taps and stepped frames, and checks what is drawn and which nodes
 * hear about it. The fixture puts an Owner on the stage and gives the GameManager an empty
 * dictionary of tutorials; a test fills it with pages under a key, then starts a popup on that
 * key. After that, taps alternate with step(), because the cat needs frames to come in or leave.
 * The Owner records the touches that got past the popup and the popups that told it of their end.
 * Drawing is checked by counting pixels of a known colour.
 */
#include "TutorialPopup.h"

#include <gtest/gtest.h>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "GameManager.h"
#include "PopupTestSupport.h"
#include "TutorialInfos.h"

using namespace uikittest;
using namespace popuptest;

namespace {

// One page of a tutorial as a test writes it; addTutorial turns it into a TutorialInfo. arrowX and
// arrowY count only when arrowScene is 0 or more.
struct Page {
    const char* text;
    int face;
    int align;
    int pos;
    const char* image;
    int arrowScene;  // -1: none
    int arrowX, arrowY;
};

class TutorialPopupTest : public UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        // The dispatcher asks lower priority numbers first, so the screen at -100 sees a tap only
        // if the popup, asked before it, leaves the tap unclaimed.
        screen = Owner::make(-100);
        scene->addChild(screen);
        tutorials = CCDictionary::create();
        TutorialInfos* infos = TutorialInfos::create();
        // The dictionary is handed over while still empty. Pages that addTutorial stores later are
        // found through this same object, so a test may add them at any time before show.
        infos->setTutorials(tutorials);
        GameManager::sharedGameManager()->setTutorialInfos(infos);
    }
    void TearDown() override {
        // The GameManager is shared by the whole process, so without this the tutorials of one
        // test would still be there for whatever test runs next.
        GameManager::sharedGameManager()->setTutorialInfos(nullptr);
        UiKitTest::TearDown();
    }
    void addTutorial(const std::string& key, std::initializer_list<Page> pages) {
        CCArray* rows = CCArray::create();
        for (const Page& p : pages) {
            TutorialInfo* info = TutorialInfo::create();
            info->setText(p.text);
            info->setFace(p.face);
            info->setAlign(p.align);
            info->setPos(p.pos);
            info->setImageName(p.image);
            // Scene 0 is a valid arrow, hence >= 0. With -1 no arrow is set on the info at all,
            // and the popup must then hide its arrow.
            if (p.arrowScene >= 0) {
                TutorialArrow* arrow = TutorialArrow::create();
                arrow->setFlashScene(p.arrowScene);
                arrow->setXPos(p.arrowX);
                arrow->setYPos(p.arrowY);
                info->setArrow(arrow);
            }
            rows->addObject(info);
        }
        tutorials->setObject(rows, key);
    }
    // Puts the popup in the tree before show runs. The returned pointer holds no reference, so a
    // test whose popup removes itself must keep it in a CCRefPtr or look at the parent instead.
    TutorialPopup* start(CCNode* parent, const std::string& key, bool release, bool window) {
        TutorialPopup* popup = TutorialPopup::create();
        parent->addChild(popup);
        popup->show(key, release, window);
        return popup;
    }
    // The label in the cat's bubble, or null.
    static CCLabelTTF* catText(TutorialPopup* popup) {
        // Each link of the chain may be absent: a dynamic_cast of null gives null, and an empty
        // bubble ends in null too. Tests therefore assert the label before they read its string.
        auto* cat = dynamic_cast<CCFlashPlayer*>(popup->getChildByTag(TutorialPopup::kTagCat));
        CCNode* bubble = cat ? cat->getObjectFromIndex(kit::kCatText) : nullptr;
        CCArray* children = bubble ? bubble->getChildren() : nullptr;
        return children && children->count() ? dynamic_cast<CCLabelTTF*>(children->objectAtIndex(0)) : nullptr;
    }
    // Pixels of a colour in a 20 × 20 square.
    int inkAt(float x, float y, const sample::Colour& colour) {
        // x and y are the lower left corner, so a square filled with the colour gives 20 × 20 =
        // 400, and anything drawn over part of it gives less.
        return inkIn(CCRect(x, y, 20, 20), [&](const ccColor4B& c) { return looksLike(c, rgb(colour)); }).count;
    }
    // Pixels of a cat face's colour inside the face of a cat standing at y.
    int faceInk(int pos, int face) {
        // The face box is relative to the cat, which stands at kCatX and at the page's pos. The
        // extra 10 on both axes moves the square in from the box's corner, away from the edge of
        // the face. face must be a valid index of kFaceColours.
        return inkAt(kit::kCatFaceBox.left + TutorialPopup::kCatX + 10,
                     kit::kCatFaceBox.bottom + static_cast<float>(pos) + 10, kit::kFaceColours[face]);
    }
    // A tap where no button of the narration is.
    static void tapAway() { tap(600, 1060); }

    Owner* screen = nullptr;
    CCDictionary* tutorials = nullptr;
};

TEST_F(TutorialPopupTest, pagesFollowOneAnotherOnTapsAndTheOwnerIsToldOnceAfterTheLast) {
    TraceLines trace;
    // Page one has a picture and no arrow, page two an arrow and no picture, page three neither of
    // them and no visible cat. Whatever one page shows therefore has to be taken away by the next.
    addTutorial("guide", {{"第一頁<br />第二行", 1, 0, 100, kit::kTutorialPagePicture, -1, 0, 0},
                          {"看這裡", 2, 1, 300, "", kit::kArrowFirstScene, 400, 700},
                          {"最後一頁", TutorialPopup::kHiddenCatFace, 0, 100, "", -1, 0, 0}});
    TutorialPopup* popup = start(screen, "guide", false, false);
    step(6);
    ASSERT_NE(catText(popup), nullptr) << "the cat talks once it is in";
    // The <br /> of the page's text reaches the label as a line break.
    EXPECT_STREQ(catText(popup)->getString(), "第一頁\n第二行");
    EXPECT_EQ(catText(popup)->getHorizontalAlignment(), CCTextAlignment::Left);
    EXPECT_EQ(faceInk(100, 1), 400) << "the page's face";
    EXPECT_EQ(inkAt(20, 1000, kit::kTutorialPageColour), 400) << "the page's picture";
    // The arrow's node stays in the popup and is only hidden, so it can be used here without a
    // null check. The picture's node, by contrast, is gone on a page that has none.
    EXPECT_FALSE(popup->getChildByTag(TutorialPopup::kTagArrow)->isVisible());

    tapAway();
    EXPECT_EQ(screen->touches, 0) << "the narration takes every touch";
    step(6);
    EXPECT_EQ(popup->getIndex(), 1);
    EXPECT_STREQ(catText(popup)->getString(), "看這裡");
    EXPECT_EQ(catText(popup)->getHorizontalAlignment(), CCTextAlignment::Center);
    EXPECT_EQ(faceInk(300, 2), 400);
    EXPECT_EQ(popup->getChildByTag(TutorialPopup::kTagPicture), nullptr) << "a page without a picture";
    // The arrow is placed at 400, 700 and sampled 20 points further in on both axes, inside its
    // shape.
    EXPECT_EQ(inkAt(420, 720, kit::kArrowColour), 400) << "the arrow at its place";

    tapAway();
    step(6);
    EXPECT_FALSE(popup->getChildByTag(TutorialPopup::kTagCat)->isVisible()) << "face 4 hides the cat";
    ASSERT_NE(catText(popup), nullptr);
    EXPECT_STREQ(catText(popup)->getString(), "最後一頁") << "but its text still flows";
    EXPECT_FALSE(popup->getChildByTag(TutorialPopup::kTagArrow)->isVisible());

    tapAway();
    // The report belongs to the end of the cat's exit, not to the tap, so right after the tap the
    // list must still be empty.
    EXPECT_TRUE(screen->ended.empty()) << "the cat is still leaving";
    step(6);
    EXPECT_EQ(screen->ended, std::vector<CCNode*>{popup});
    EXPECT_TRUE(popup->isFinished());
    tapAway();
    EXPECT_EQ(screen->touches, 1) << "a finished narration lets touches through";
    // Thirty further frames and the extra tap give a second report every chance to turn up; the
    // size must stay 1.
    step(30);
    EXPECT_EQ(screen->ended.size(), 1u);
    EXPECT_EQ(popup->getParent(), screen) << "outside window mode the owner removes it";
    EXPECT_TRUE(trace.lines.empty()) << "the narration writes no trace line";
}

// With release set, the narration counts as finished as soon as its last page is up, here index 1
// of two, and no closing tap is needed. The first page still claims its tap.
TEST_F(TutorialPopupTest, withReleaseOnTheLastPageTheLastPageLetsTouchesThrough) {
    addTutorial("two", {{"一", 0, 0, 100, "", -1, 0, 0}, {"二", 0, 0, 100, "", -1, 0, 0}});
    TutorialPopup* popup = start(screen, "two", true, false);
    step(6);
    tapAway();
    EXPECT_EQ(screen->touches, 0);
    step(6);
    EXPECT_TRUE(popup->isFinished());
    tapAway();
    EXPECT_EQ(screen->touches, 1) << "the last page's touches reach the screen";
    EXPECT_EQ(popup->getIndex(), 1) << "and do not move the narration on";

    // On the home screen the narration keeps the touches but lets the screen's own buttons go first.
    Owner* buttons = Owner::make(-128);
    scene->addChild(buttons);
    // At -128 this layer is asked before everything else here. It stays off while the taps turn
    // the pages, or it would take them and the narration would never reach its last page.
    buttons->setTouchEnabled(false);
    TutorialPopup* home = TutorialPopup::create();
    home->setMyPagePopup();
    screen->addChild(home);
    home->show("two", true, false);
    step(6);
    tapAway();
    step(6);
    // In the asking order this has to come after the buttons' -128 and before the screen's -100,
    // which is what the two taps below show.
    EXPECT_EQ(home->getTouchPriority(), TutorialPopup::kHomeLastPagePriority);
    buttons->setTouchEnabled(true);
    tapAway();
    EXPECT_EQ(buttons->touches, 1);
    buttons->setTouchEnabled(false);
    tapAway();
    // Still the 1 from the first half of the test: the earlier popup, finished but still on the
    // screen, lets touches by, while the home one claims this tap.
    EXPECT_EQ(screen->touches, 1) << "the home narration still swallows the rest";
}

TEST_F(TutorialPopupTest, aKeyWithoutPagesShowsNothingClaimsNoTouchAndTellsNobody) {
    TutorialPopup* popup = start(screen, "nothing", false, false);
    step(30);
    EXPECT_TRUE(popup->isFinished());
    // Scans the whole 640 × 1096 stage, where one pixel that is not black is enough to fail.
    EXPECT_EQ(inkIn(CCRect(0, 0, 640, 1096), [](const ccColor4B& c) { return c.r || c.g || c.b; }).count, 0);
    tapAway();
    EXPECT_EQ(screen->touches, 1) << "the screen is not dead";

    // Held to see it gone from its parent after it removed itself.
    CCRefPtr<TutorialPopup> windowed = start(screen, "nothing", false, true);
    step(6);
    const CCPoint window = boxCentre(kit::kWindowBox);
    EXPECT_EQ(inkAt(window.x - 150, window.y - 100, kit::kWindowColour), 400) << "only the intro window";
    tapAway();
    EXPECT_EQ(screen->touches, 1) << "the window's tap";
    step(6);
    EXPECT_EQ(windowed->getParent(), nullptr) << "it removed itself once the window was out";
    tapAway();
    EXPECT_EQ(screen->touches, 2);
    // Neither mode reports a close for a key without pages, so an owner must not wait for one.
    EXPECT_TRUE(screen->ended.empty());
}

TEST_F(TutorialPopupTest, aNarrationWhoseParentAndMyPageDoNotHearTheCloseRemovesItselfOnceTheCatIsOut) {
    addTutorial("first", {{"第一頁", 0, 0, 100, "", -1, 0, 0}, {"第二頁", 1, 0, 100, "", -1, 0, 0}});
    // A plain layer, as the main scene's dialog slot is: it does not hear tutorial closes.
    CCLayer* plain = CCLayer::create();
    screen->addChild(plain);
    // The pointer is not kept, since the popup is gone by the end of the test. The child count of
    // plain tells whether it is still there.
    start(plain, "first", false, false);
    step(6);
    tapAway();
    step(6);
    EXPECT_EQ(plain->getChildrenCount(), 1u) << "still on its second page";
    EXPECT_EQ(faceInk(100, 1), 400);
    tapAway();
    step(6);
    EXPECT_EQ(plain->getChildrenCount(), 0u) << "gone with its last page";
    EXPECT_EQ(faceInk(100, 1), 0) << "nothing of it is drawn";
    EXPECT_EQ(screen->touches, 0) << "its taps were its own";
    tapAway();
    EXPECT_EQ(screen->touches, 1) << "the screen under it takes touches again";
}

TEST_F(TutorialPopupTest, windowModeStartsWithTheIntroWindowAndEndsByRemovingItselfAfterTellingTheMyPage) {
    addTutorial("intro", {{"歡迎", 3, 0, 200, "", -1, 0, 0}});
    CCLayer* plain = CCLayer::create();
    screen->addChild(plain);
    TutorialPopup* popup = TutorialPopup::create();
    // The my-page node has to be known before show, so the popup is put together here instead of
    // through start(). Its parent is a plain layer, which leaves this node as the one to be told.
    popup->setMyPage(screen);
    plain->addChild(popup);
    popup->show("intro", false, true);
    step(6);
    EXPECT_EQ(catText(popup), nullptr) << "no page before the window's tap";
    tapAway();
    step(12);
    ASSERT_NE(catText(popup), nullptr);
    EXPECT_STREQ(catText(popup)->getString(), "歡迎");
    EXPECT_EQ(faceInk(200, 3), 400);
    const CCPoint frame = boxCentre(kit::kWindowFrameBox);
    EXPECT_EQ(inkAt(frame.x - 200, frame.y - 10, kit::kWindowFrameColour), 400) << "the window's frame on the page";
    tapAway();
    step(6);
    // The popup has removed itself by now, so the pointer serves only as an address to compare and
    // must not be dereferenced.
    EXPECT_EQ(screen->ended, std::vector<CCNode*>{popup}) << "the my-page node hears of it";
    EXPECT_EQ(plain->getChildrenCount(), 0u) << "and the popup removed itself";
}

}  // namespace
