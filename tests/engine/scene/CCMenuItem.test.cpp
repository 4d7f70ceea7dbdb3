/*
 * Checks a CCMenuItemToggle that switches between two sprite items inside a menu. The fixture
 * gives the states different widths, so the toggle's content size reveals which one is shown, and
 * press() sends a full touch through the director and the menu. The toggle flips first and calls
 * the target afterwards, which is why Target records the new index. A target may set the index
 * back from within that call.
 */
#include "CCMenuItem.h"

#include <gtest/gtest.h>

#include <vector>

#include "CCArray.h"
#include "CCMenu.h"
#include "SceneFixture.h"

using scenetest::DirectorTest;

namespace {

// The target of the toggle: the index the toggle shows when it calls.
class Target : public CCObject {
public:
    // The sender must be a toggle, as the cast is unchecked. The index is recorded before any
    // undo, so an undone press still logs 1. The expression 1 - index swaps 0 and 1 and therefore
    // suits two states only.
    void pressed(CCObject* sender) {
        auto* toggle = static_cast<CCMenuItemToggle*>(sender);
        indices.push_back(toggle->getSelectedIndex());
        if (undo) toggle->setSelectedIndex(1 - toggle->getSelectedIndex());
    }
    std::vector<unsigned int> indices;
    bool undo = false;
};

CCMenuItemSprite* state(float width) {
    auto picture = [width] {
        CCNode* n = CCNode::create();
        n->setContentSize(CCSize(width, 40));
        return n;
    };
    return CCMenuItemSprite::create(picture(), picture(), picture());
}

class MenuItemToggleTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        target = CCRefPtr<Target>::adopt(new Target());
        scene = CCScene::create();
        director()->runWithScene(scene);
        step(1);
        on = state(100);
        off = state(80);
        toggle = CCMenuItemToggle::createWithTarget(target.get(), menu_selector(Target::pressed), on, off,
                                                    nullptr);
        scene->addChild(CCMenu::create(toggle, nullptr));
    }
    // A press at the screen's centre, where the menu puts the toggle.
    void press() {
        // 548 is half of 1096, so flipping y for the host leaves it unchanged.
        director()->touchesBegan(1, 320, 548);
        director()->touchesEnded(1, 320, 548);
    }
    CCRefPtr<Target> target;
    CCScene* scene = nullptr;
    CCMenuItemSprite* on = nullptr;
    CCMenuItemSprite* off = nullptr;
    CCMenuItemToggle* toggle = nullptr;
};

TEST_F(MenuItemToggleTest, eachPressFlipsToTheOtherStateBeforeTheTargetIsCalled) {
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(toggle->getSubItems()->count(), 2u);
    EXPECT_EQ(toggle->selectedItem(), on);
    EXPECT_EQ(on->getParent(), toggle);
    EXPECT_EQ(off->getParent(), nullptr) << "only the shown state is a child";
    EXPECT_EQ(toggle->getContentSize(), CCSize(100, 40));
    press();
    EXPECT_EQ(target->indices, std::vector<unsigned int>{1});
    EXPECT_EQ(off->getParent(), toggle);
    EXPECT_EQ(on->getParent(), nullptr);
    EXPECT_EQ(toggle->getContentSize(), CCSize(80, 40));
    // The shown state is centred in the toggle: half of 80 x 40.
    EXPECT_EQ(off->getPosition(), CCPoint(40, 20));
    press();
    EXPECT_EQ(target->indices, (std::vector<unsigned int>{1, 0})) << "after the last state, the first";
}

TEST_F(MenuItemToggleTest, theTargetCanUndoAPressBySettingTheIndexBack) {
    target->undo = true;
    // The press flips 0 to 1, the target logs 1 and sets 0 again. The toggle must not overwrite
    // that index once the target returns.
    press();
    EXPECT_EQ(target->indices, std::vector<unsigned int>{1});
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(toggle->selectedItem(), on);
    EXPECT_EQ(on->getParent(), toggle);
}

TEST_F(MenuItemToggleTest, pressingShowsTheShownStatesPressedPictureAndDisablingReachesEveryState) {
    director()->touchesBegan(1, 320, 548);
    EXPECT_TRUE(on->isSelected());
    EXPECT_TRUE(on->getSelectedImage()->isVisible());
    director()->touchesEnded(1, 320, 548);
    EXPECT_FALSE(on->isSelected()) << "the press ended on the state it began on";

    toggle->setEnabled(false);
    EXPECT_FALSE(on->isEnabled());
    EXPECT_FALSE(off->isEnabled());
    // The earlier press already left one logged call and index 1, and both must stay. press()
    // tests the way through the menu, activate() the direct call.
    press();
    toggle->activate();
    EXPECT_EQ(target->indices.size(), 1u) << "a disabled toggle neither flips nor calls";
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
}

TEST_F(MenuItemToggleTest, anIndexPastTheStatesIsRefusedAndStatesCanBeAddedLater) {
    // Valid indices here are 0 and 1; 2 leaves the current state alone.
    toggle->setSelectedIndex(2);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    CCMenuItemToggle* empty = CCMenuItemToggle::create(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->selectedItem(), nullptr);
    // With no states there is nothing to flip to, so this call must do nothing rather than pick an
    // index from an empty list.
    empty->activate();
    CCMenuItemSprite* first = state(30);
    // The first state added to an empty toggle becomes the shown one; the second, below, leaves
    // the index at 0.
    empty->addSubItem(first);
    EXPECT_EQ(empty->selectedItem(), first);
    empty->addSubItem(state(60));
    EXPECT_EQ(empty->getSelectedIndex(), 0u);
    empty->setColor(ccc3(10, 20, 30));
    // Index 1 is the hidden state, which shows that the colour is passed on to states that are not
    // children at the moment.
    EXPECT_EQ(static_cast<CCMenuItem*>(empty->getSubItems()->objectAtIndex(1))->getColor(), ccc3(10, 20, 30));
}

}  // namespace
