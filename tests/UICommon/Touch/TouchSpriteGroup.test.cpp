/*
 * Drives a group of touch buttons through its two ways of being set up: from a list of picture
 * files, and from the tags of buttons already on a parent node. Each test puts the buttons on one
 * shared row, taps through the director and then steps frames, since a group acts on a tap only
 * once a release animation has run. A recorder object gathers the callbacks, so that sender, tag
 * and moment can be checked.
 */
#include "TouchSpriteGroup.h"

#include <gtest/gtest.h>

#include "../UiKitFixture.h"
#include "CCActionInterval.h"
#include "CCFlashPlayer.h"
#include "TouchSprite.h"

using namespace uikittest;
using Values = std::vector<int>;

namespace {

class TouchSpriteGroupTest : public UiKitTest {
protected:
    // The base set-up has to run first: the scene that takes the row and the folder that takes the
    // pictures come from it.
    void SetUp() override {
        UiKitTest::SetUp();
        row = CCNode::create();
        scene->addChild(row);
        // Three tabs of 60 × 40.
        for (int i = 0; i < 3; ++i)
            files.push_back(writeFile("tab" + std::to_string(i) + ".png",
                                      flashtest::solid(60, 40, {200, 200, 200, 255})));
    }
    // The pointers are borrowed from the strings in files, so a list is good only while that
    // vector stays unchanged. The null at the end is what stops init, which is given no count.
    std::vector<const char*> fileList() {
        std::vector<const char*> list;
        for (const std::string& f : files) list.push_back(f.c_str());
        list.push_back(nullptr);
        return list;
    }
    // Twelve frames are enough for the release animation to end and the group to respond.
    static void tapAndSettle(float x, float y) {
        tap(x, y);
        step(12);
    }

    CCNode* row = nullptr;
    std::vector<std::string> files;
    CCRefPtr<TouchRecorder> owner = TouchRecorder::make();
};

TEST_F(TouchSpriteGroupTest, aGroupOfPicturesDisablesEveryTabAtTouchUpAndReportsTheTappedTag) {
    TouchSpriteGroup* group = TouchSpriteGroup::create(1);
    const auto list = fileList();
    // Tags count up from the base of 100 in file order, so the second tab, placed at x = 200
    // below, is reported as 101.
    ASSERT_TRUE(
        group->init(row, -20, list.data(), 100, owner.get(), callfuncND_selector(TouchRecorder::onTouch)));
    row->addChild(group);
    ASSERT_EQ(group->getTags(), (Values{100, 101, 102}));
    const CCPoint at[] = {{100, 300}, {200, 300}, {300, 300}};
    group->setPositions(3, at);
    for (unsigned int i = 0; i < 3; ++i) {
        TouchSprite* tab = group->getChildObj(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getParent(), row);
        EXPECT_EQ(tab->getTouchPriority(), -20);
        EXPECT_TRUE(tab->isMultiPush());
        EXPECT_EQ(tab->getPosition(), at[i]);
    }

    tap(200, 300);
    for (unsigned int i = 0; i < 3; ++i) EXPECT_TRUE(group->getChildObj(i)->getTouchDisable()) << "tab " << i;
    EXPECT_TRUE(owner->reports.empty()) << "not before the release animation";
    step(12);
    ASSERT_EQ(owner->reports.size(), 1u);
    EXPECT_EQ(owner->reports[0].sender, group);
    EXPECT_EQ(owner->reports[0].value, 101);
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_TRUE(group->getChildObj(i)->getTouchDisable()) << "until the owner enables them";

    // The tabs are still disabled here, so this tap must leave the count at one. After
    // setTouchEnable the third tab reports 102.
    tapAndSettle(100, 300);
    EXPECT_EQ(owner->reports.size(), 1u);
    group->setTouchEnable();
    tapAndSettle(300, 300);
    EXPECT_EQ(owner->values(), (Values{101, 102}));
}

TEST_F(TouchSpriteGroupTest, aGroupOfExistingButtonsEnablesThemAgainAfterEachTapAndTellsNobody) {
    CCRefPtr<TouchRecorder> ownCallback = TouchRecorder::make();
    for (int i = 0; i < 2; ++i) {
        TouchSprite* b = TouchSprite::create(CCSize(60, 40), ownCallback.get(),
                                             callfuncND_selector(TouchRecorder::onTouch), 10 + i, 1.05f);
        b->setPosition(CCPoint(100 + 100 * i, 300));
        row->addChild(b);
    }
    // Tag 12 does exist on the row, but on a plain node: the group keeps the tag in its list,
    // while getChildObj returns null for it.
    row->addChild(CCNode::create(), 0, 12);  // not a touch button
    TouchSpriteGroup* group = TouchSpriteGroup::create(0);
    row->addChild(group);  // its owner keeps it, as the game does
    // The zero ends the list, so it can't serve as a button's tag.
    const int tags[] = {10, 11, 12, 0};
    ASSERT_TRUE(group->init(row, -30, tags));
    EXPECT_EQ(group->getTags(), (Values{10, 11, 12}));
    EXPECT_EQ(group->getChildObj(2), nullptr);
    EXPECT_TRUE(group->getChildObj(0)->isMultiPush());

    tap(100, 300);
    EXPECT_TRUE(group->getChildObj(1)->getTouchDisable()) << "all of them while one is released";
    step(12);
    EXPECT_FALSE(group->getChildObj(0)->getTouchDisable());
    EXPECT_FALSE(group->getChildObj(1)->getTouchDisable());
    tapAndSettle(200, 300);
    EXPECT_TRUE(ownCallback->reports.empty()) << "the group took the buttons' callback over";
}

TEST_F(TouchSpriteGroupTest, buttonsAreFoundByTagPlacedOverSymbolsAndRemovedTogether) {
    // This group is never added to the row, so the reference here keeps it alive and the row's
    // final child count covers buttons alone.
    CCRefPtr<TouchSpriteGroup> group = TouchSpriteGroup::create(0);
    const auto list = fileList();
    ASSERT_TRUE(group->init(row, -20, list.data(), 200, nullptr, nullptr));
    EXPECT_FALSE(group->isAnimationBusy());
    // No frame is stepped after this, so the delays stay unfinished during the checks.
    for (unsigned int i = 0; i < 3; ++i) group->getChildObj(i)->runAction(CCDelayTime::create(1));
    EXPECT_TRUE(group->isAnimationBusy()) << "every button animating";
    group->getChildObj(1)->stopAllActions();
    EXPECT_FALSE(group->isAnimationBusy()) << "one of them is free";

    CCFlashPlayer* box = CCFlashPlayer::create(sample::uikit::kPartsAnimation);
    box->setSceneForIndex(sample::uikit::kSceneSaveSd);
    const int symbols[] = {2, 99, 1, 0};
    // Buttons and symbols pair up by place in the list. The first button's centre goes half its
    // own 60 × 40 size in from the symbol's corner, to (-110, 0), and so not onto the symbol's
    // centre.
    group->setPositions(box, symbols);
    // Symbol 2 is 40 × 40 with its top-left corner at (-140, 20), so its centre is (-120, 0).
    EXPECT_EQ(group->getChildObj(0)->getPosition(), CCPoint(-140 + 30, 20 - 20))
        << "over the symbol by its anchor";
    EXPECT_EQ(group->getChildObj(1)->getPosition(), CCPointZero) << "symbol 99 does not exist";
    EXPECT_EQ(group->getChildObj(2)->getPosition(), CCPoint(-90 + 30, 20 - 20));

    TouchSprite* second = group->getChildObj(1);
    // The group has to notice a button that was removed without it, and the removal of the others
    // must still work with that gap.
    second->removeFromParentAndCleanup(true);
    EXPECT_EQ(group->getChildObj(1), nullptr);
    group->removeManagedNode();
    EXPECT_TRUE(group->getTags().empty());
    EXPECT_EQ(row->getChildrenCount(), 0u);
    EXPECT_TRUE(group->isAnimationBusy()) << "an empty group counts as busy";
}

}  // namespace
