/*
 * Runs a sort popup with fifteen buttons through its in, wait and out scenes and checks the
 * highlighted type, the reported choice and the ways to close it. A small subclass supplies the
 * scene, symbol and tag numbers the popup asks for, and a list acts as its owner, recording picks
 * and closes. Opening starts the in-scene, six frames lead to the wait scene where live buttons
 * replace the symbols, and six frames after a close the list is told.
 */
#include "SortLayer.h"

#include <gtest/gtest.h>

#include "CCFlashPlayer.h"
#include "CCKeypadDispatcher.h"
#include "PopupTestSupport.h"

using namespace uikittest;
using namespace popuptest;

namespace {

// One below the first button's tag: button i carries 501 + 1 + i, so the fifteen run from 502 to
// 516.
constexpr int kFirstTag = 501;

// A sort popup of the youkai lists' shape: fifteen types from 502.
class TestSort : public SortLayer {
public:
    static TestSort* make(CCLayer* parent, int current) {
        auto* s = new TestSort();
        // Set before init, so getCurrentSortType gives the right type even if it is asked during
        // set-up.
        s->m_current = current;
        if (!s->init(parent)) {
            s->release();
            return nullptr;
        }
        s->autorelease();
        return s;
    }

protected:
    int getInAnimeIndex() override { return kit::kSortSceneIn; }
    int getWaitAnimeIndex() override { return kit::kSortSceneWait; }
    int getOutAnimeIndex() override { return kit::kSortSceneOut; }
    int getDialogIndex() override { return kit::kSortDialog; }
    int getFirstBtnSortIndex() override { return kit::kSortFirstButton; }
    int getFirstBtnSortTag() override { return kFirstTag; }
    int getButtonCount() override { return kit::kSortButtons; }
    int getButtonFileIndex(int i) override { return kit::kSortButtonFiles[i]; }
    int getCurrentSortType() override { return m_current; }

private:
    int m_current = 0;
};

// The list that opens the popup: the chosen types with their states, and the closes.
class List : public Owner {
public:
    // The state arrives as a pointer to an int and is copied at once, paired with the button's
    // tag.
    void chosen(CCNode* button, void* state) { picks.push_back({button->getTag(), *static_cast<int*>(state)}); }
    void closed() { ++closes; }
    std::vector<std::pair<int, int>> picks;
    int closes = 0;
};

class SortLayerTest : public UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        list = Owner::make<List>(-100);
        scene->addChild(list);
    }
    TestSort* open(int current) {
        TestSort* sort = TestSort::make(list, current);
        // Handlers are attached before the popup opens: one receives the tapped button and its
        // state, the other takes no arguments and reports the close. No frame is stepped here, so
        // callers get the popup still in its in-scene.
        sort->addHandler(list, callfuncND_selector(List::chosen), callfunc_selector(List::closed));
        list->addChild(sort);
        sort->animeIn();
        return sort;
    }
    // Pixels of button i's place in a colour (a strip along its bottom edge, clear of its label).
    int buttonInk(int i, const sample::Colour& colour) {
        // The strip is inset by 4 points on each side and is 10 high, so a fully coloured button
        // gives (width - 8) * 10 pixels.
        const kit::Box b = kit::sortButtonBox(i);
        const ccColor3B c = rgb(colour);
        return inkIn(CCRect(b.left + 4, b.bottom + 4, b.width - 8, 10), [&](const ccColor4B& p) { return looksLike(p, c); })
            .count;
    }
    static CCPoint buttonCentre(int i) { return boxCentre(kit::sortButtonBox(i)); }
    List* list = nullptr;
};

TEST_F(SortLayerTest, theCurrentTypeShowsItsSelectedPictureInEveryScene) {
    constexpr int kCurrent = 2;  // type 504
    // 501 + 1 + 2 gives type 504, the third button.
    TestSort* sort = open(kFirstTag + 1 + kCurrent);
    CCFlashPlayer* player = sort->getPlayer();
    EXPECT_EQ(player->getCurrentSceneIndex(), kit::kSortSceneIn);
    const int strip = static_cast<int>(kit::kSortButtonWidth - 8) * 10;
    EXPECT_EQ(buttonInk(kCurrent, kit::kSortSelectedColour), strip) << "in-scene: the symbol shows the selected picture";
    EXPECT_EQ(buttonInk(0, kit::kSortSymbolColour), strip);

    step(6);
    ASSERT_EQ(player->getCurrentSceneIndex(), kit::kSortSceneWait);
    for (int i = 0; i < kit::kSortButtons; ++i) {
        // Live buttons are found as children of the player by tag, while the symbol each one
        // replaces must have lost its parent. Their priority is one below the popup's -110, so a
        // button gets a touch before the popup does.
        auto* button = dynamic_cast<TouchSprite*>(player->getChildByTag(kFirstTag + 1 + i));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->getTouchPriority(), sort->getTouchPriority() - 1);
        EXPECT_EQ(player->getObjectFromIndex(kit::kSortFirstButton + i)->getParent(), nullptr) << "the symbol went";
    }
    EXPECT_EQ(sort->getTouchPriority(), -110);
    EXPECT_EQ(buttonInk(kCurrent, kit::kSortSelectedColour), strip) << "the live button of the current type";
    EXPECT_EQ(buttonInk(0, kit::kSortButtonColour), strip);
    // Index 14 is the last button, so the ordinary colour is checked at both ends of the row of
    // types.
    EXPECT_EQ(buttonInk(14, kit::kSortButtonColour), strip);

    sort->animeOut();
    EXPECT_EQ(player->getCurrentSceneIndex(), kit::kSortSceneOut);
    EXPECT_EQ(player->getChildByTag(kFirstTag + 1), nullptr) << "the buttons went with the wait scene";
    // With the live buttons gone, the highlight has to come from the symbols again, as it did in
    // the in-scene.
    EXPECT_EQ(buttonInk(kCurrent, kit::kSortSelectedColour), strip) << "out-scene";
    EXPECT_EQ(buttonInk(0, kit::kSortSymbolColour), strip);
    step(6);
    EXPECT_EQ(list->closes, 1);
}

TEST_F(SortLayerTest, aTappedButtonReportsItsTypeAndATouchThatStartsAndEndsOutsideTheDialogCloses) {
    // The current type is 502, button 0, so the tap on button 5 picks a different one.
    TestSort* sort = open(kFirstTag + 1);
    step(6);
    tap(buttonCentre(5).x, buttonCentre(5).y);
    step(10);
    // Button 5 has tag 501 + 1 + 5 = 507. One tap makes two calls, with state 0 and then 1, and
    // the ten frames give both time to arrive.
    EXPECT_EQ(list->picks, (std::vector<std::pair<int, int>>{{507, 0}, {507, 1}}));
    EXPECT_EQ(sort->getPlayer()->getCurrentSceneIndex(), kit::kSortSceneWait) << "the list decides when to close";

    const CCPoint outside(20, 1000), inside = boxCentre(kit::kSortDialogBox);
    // Starts and ends outside but crosses the dialog on the way, so comparing only the two end
    // points would wrongly close the popup.
    down(outside.x, outside.y);
    move(inside.x, inside.y);
    move(outside.x, outside.y);
    up(outside.x, outside.y);
    EXPECT_EQ(sort->getPlayer()->getCurrentSceneIndex(), kit::kSortSceneWait) << "a drag through the dialog";
    down(inside.x, inside.y);
    up(outside.x, outside.y);
    EXPECT_EQ(sort->getPlayer()->getCurrentSceneIndex(), kit::kSortSceneWait) << "a touch that started inside";
    EXPECT_EQ(list->touches, 0) << "the popup takes every touch";
    tap(outside.x, outside.y);
    EXPECT_EQ(sort->getPlayer()->getCurrentSceneIndex(), kit::kSortSceneOut);
    step(6);
    EXPECT_EQ(list->closes, 1);
    // Still the two calls from the tapped button: closing by an outside tap picks no type.
    EXPECT_EQ(list->picks.size(), 2u);

    // The first popup is still on the list after closing and is taken off by hand, so the second
    // opens alone.
    sort->removeFromParentAndCleanup(true);
    TestSort* second = open(kFirstTag + 1);
    step(6);
    director()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
    EXPECT_EQ(second->getPlayer()->getCurrentSceneIndex(), kit::kSortSceneOut) << "the back key closes it too";
    step(6);
    // The counter belongs to the list and covers both popups, one close each.
    EXPECT_EQ(list->closes, 2);
}

}  // namespace
