/*
 * Drives a CCMenu through whole presses and checks which item is selected, which picture shows and
 * whether the target is called. MenuTest builds one item at the screen centre; down(), move() and
 * up() turn centre-relative points into host pixels for touch 1 and pass them to the director. The
 * outcome is read from Target, which stores the sender of each call, and from CatchAll, a
 * competing layer that counts the touches that reach it. The two sprite item tests at the end need
 * no stage and clean up the pool and director themselves.
 */
#include "CCMenu.h"

#include "CCLayer.h"
#include "CCMenuItem.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using scenetest::DirectorTest;

namespace {

class Target : public CCObject {
public:
    // The sender is stored before the hook runs, so the call is on record even when the hook takes
    // the menu off the stage.
    void pressed(CCObject* sender) {
        senders.push_back(sender);
        if (then) then();
    }
    std::vector<CCObject*> senders;
    std::function<void()> then;
};

// A layer that claims every touch.
class CatchAll : public CCLayer {
public:
    // The priority is set before the layer enters, so it registers with that value. Lower numbers
    // are asked earlier.
    static CatchAll* make(int priority) {
        auto* l = new CatchAll();
        l->init();
        l->setTouchEnabled(true);
        l->setTouchPriority(priority);
        l->autorelease();
        return l;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        // Counts touch beginnings only; a whole press adds 1.
        ++touches;
        return true;
    }
    int touches = 0;
};

// Makes a new, parentless node on each call, because an item refuses a picture that already has a
// parent. The 100 x 50 size becomes the item's touch area.
CCNode* picture() {
    CCNode* n = CCNode::create();
    n->setContentSize(CCSize(100, 50));
    return n;
}

class MenuTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        // adopt() takes over the reference from new instead of adding one, so the target is freed
        // with the fixture.
        target = CCRefPtr<Target>::adopt(new Target());
        scene = CCScene::create();
        director()->runWithScene(scene);
        step(1);
        item = CCMenuItemSprite::create(picture(), picture(), picture(), target.get(),
                                        menu_selector(Target::pressed));
        menu = CCMenu::create(item, nullptr);
        scene->addChild(menu);
    }
    // Points relative to the screen centre, where the menu puts an item at (0, 0); the item covers
    // x -50..50, y -25..25.
    static float px(float x) { return 320 + x; }
    // Half of 640 x 1096 is (320, 548), and y is flipped for the host: py(25) = 1096 - 573 = 523.
    static float py(float y) { return 1096 - (548 + y); }
    void down(float x, float y) { director()->touchesBegan(1, px(x), py(y)); }
    void move(float x, float y) { director()->touchesMoved(1, px(x), py(y)); }
    void up(float x, float y) { director()->touchesEnded(1, px(x), py(y)); }

    CCRefPtr<Target> target;
    CCScene* scene = nullptr;
    CCMenuItemSprite* item = nullptr;
    CCMenu* menu = nullptr;
};

TEST_F(MenuTest, TheItemIsSelectedAtTouchDownAndActivatedAtTouchUpInside) {
    down(10, 5);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_TRUE(target->senders.empty());
    up(10, 5);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    EXPECT_EQ(target->senders, std::vector<CCObject*>{item});
}

TEST_F(MenuTest, LeavingTheItemUnselectsItAndReleasingOutsideDoesNotActivate) {
    down(0, 0);
    // x 80 lies beyond the item's right edge at 50, while the touch still belongs to the menu.
    move(80, 0);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    up(80, 0);
    EXPECT_TRUE(target->senders.empty());
    // Coming back onto the item selects it again and the release then counts.
    down(0, 0);
    move(80, 0);
    // (40, 20) is back within the limits of 50 and 25.
    move(40, 20);
    EXPECT_TRUE(item->isSelected());
    up(40, 20);
    EXPECT_EQ(target->senders.size(), 1u);
}

TEST_F(MenuTest, ADisabledItemIsIgnoredAndTheTouchGoesToWhoeverIsBehind) {
    CatchAll* behind = CatchAll::make(0);
    scene->addChild(behind);
    // With its only item disabled the menu does not claim the touch, so it passes on to the layer
    // at priority 0.
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    down(0, 0);
    up(0, 0);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(target->senders.empty());
    EXPECT_EQ(behind->touches, 1);
}

TEST_F(MenuTest, AMenuAtItsDefaultPriorityIsAskedBeforeALayerAtZero) {
    EXPECT_EQ(menu->getTouchPriority(), kCCMenuHandlerPriority);
    EXPECT_EQ(kCCMenuHandlerPriority, -128);
    // Registered before the menu, and claiming everything.
    CatchAll* layer = CatchAll::make(0);
    // Taking the menu out and adding it back after the layer makes the layer the earlier arrival.
    // The menu can then win only by priority, -128 against 0. It survives the removal because the
    // pool still holds its creation reference: no frame has run since SetUp() made it.
    menu->removeFromParent();
    scene->addChild(layer);
    scene->addChild(menu);
    down(0, 0);
    up(0, 0);
    EXPECT_EQ(target->senders.size(), 1u);
    EXPECT_EQ(layer->touches, 0);
    // Away from every item the menu does not claim, so the layer gets the touch.
    down(200, 200);
    up(200, 200);
    EXPECT_EQ(layer->touches, 1);
}

TEST_F(MenuTest, RaisingTheMenuPriorityWhileOnStageTakesEffectAtOnce) {
    // -129 is one step ahead of the menu's default -128, so the mask takes the first press. At
    // -130 the menu overtakes it and the mask's count stays at 1.
    CatchAll* mask = CatchAll::make(-129);
    scene->addChild(mask);
    down(0, 0);
    up(0, 0);
    EXPECT_TRUE(target->senders.empty());
    EXPECT_EQ(mask->touches, 1);
    menu->setHandlerPriority(-130);
    EXPECT_EQ(director()->getTouchDispatcher()->getPriority(menu), -130);
    down(0, 0);
    up(0, 0);
    EXPECT_EQ(target->senders.size(), 1u);
    EXPECT_EQ(mask->touches, 1);
}

TEST_F(MenuTest, HiddenItemsAndMenusUnderHiddenParentsAreNotPressed) {
    // Two separate cases share the final check: first a hidden item in a visible menu, then a
    // visible item whose menu sits below a hidden holder.
    item->setVisible(false);
    down(0, 0);
    up(0, 0);
    item->setVisible(true);
    CCNode* holder = CCNode::create();
    menu->removeFromParent();
    holder->addChild(menu);
    scene->addChild(holder);
    holder->setVisible(false);
    down(0, 0);
    up(0, 0);
    EXPECT_TRUE(target->senders.empty());
}

TEST_F(MenuTest, TheTopmostOfOverlappingItemsIsPressed) {
    CCMenuItemSprite* upper =
        CCMenuItemSprite::create(picture(), picture(), target.get(), menu_selector(Target::pressed));
    // The upper item covers x -20..80 and the first one -50..50, so a press at x 40 hits both and
    // z order 1 decides.
    upper->setPosition(CCPoint(30, 0));
    menu->addChild(upper, 1);
    down(40, 0);
    up(40, 0);
    EXPECT_EQ(target->senders, std::vector<CCObject*>{upper});
}

TEST_F(MenuTest, AnItemThatRemovesItsMenuWhenActivatedIsSafe) {
    // The hook removes the menu in the middle of the menu's own touch handling, so the menu has to
    // cope with being detached before its handler returns.
    target->then = [this] { menu->removeFromParent(); };
    down(0, 0);
    up(0, 0);
    EXPECT_EQ(target->senders.size(), 1u);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(director()->getTouchDispatcher()->isRegistered(menu));
}

TEST_F(MenuTest, AnItemRemovedWhilePressedIsNotActivated) {
    down(0, 0);
    item->removeFromParent();
    // The release lands where the item used to be. The menu must have dropped its selection on the
    // removal, or it would activate an item it no longer holds.
    up(0, 0);
    EXPECT_TRUE(target->senders.empty());
}

TEST_F(MenuTest, ACancelledTouchUnselectsWithoutActivating) {
    down(0, 0);
    director()->touchesCancelled(1, px(0), py(0));
    EXPECT_FALSE(item->isSelected());
    // Back in the waiting state, the menu can take the next touch; a menu left tracking would not
    // have finished with this one.
    EXPECT_EQ(menu->getState(), kCCMenuStateWaiting);
    EXPECT_TRUE(target->senders.empty());
}

TEST(MenuItemSpriteTest, PicturesShowTheItemsStateWithOrWithoutADisabledPicture) {
    struct Case {
        bool withSelected;
        bool withDisabled;
        bool enabled;
        bool pressed;
        bool normalShown, selectedShown, disabledShown;
    };
    // The last two rows are the fallbacks. A disabled item without a disabled picture shows the
    // normal one, and so does a pressed item without a selected picture.
    const Case cases[] = {
        {true, true, true, false, true, false, false},   {true, true, true, true, false, true, false},
        {true, true, false, false, false, false, true},  {true, false, false, false, true, false, false},
        {false, false, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        CCMenuItemSprite* item = CCMenuItemSprite::create(picture(), c.withSelected ? picture() : nullptr,
                                                          c.withDisabled ? picture() : nullptr);
        item->setEnabled(c.enabled);
        if (c.pressed) item->selected();
        // A missing picture counts as not shown, so one check serves rows with and without it.
        const auto shown = [](CCNode* n) { return n && n->isVisible(); };
        EXPECT_EQ(shown(item->getNormalImage()), c.normalShown);
        EXPECT_EQ(shown(item->getSelectedImage()), c.selectedShown);
        EXPECT_EQ(shown(item->getDisabledImage()), c.disabledShown);
        EXPECT_EQ(item->getContentSize(), CCSize(100, 50));
    }
    // No fixture does this here: the pool holds the items just made, and the director is a
    // singleton that would carry over into later tests.
    CCPoolManager::sharedPoolManager()->pop();
    CCDirector::purgeDirector();
}

TEST(MenuItemSpriteTest, ReplacingAPictureRemovesTheOldOneAndRefusesANodeThatHasAParent) {
    CCMenuItemSprite* item = CCMenuItemSprite::create(picture(), nullptr);
    // Held so that its parent link can still be read after the item has let it go.
    CCRefPtr<CCNode> old = item->getNormalImage();
    CCNode* next = picture();
    next->setContentSize(CCSize(30, 40));
    item->setNormalImage(next);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(next->getParent(), item);
    EXPECT_EQ(next->getTag(), CCMenuItemSprite::kNormalTag);
    // The item takes the size of its new normal picture, so the touch area changes with it.
    EXPECT_EQ(item->getContentSize(), CCSize(30, 40));
    CCNode* elsewhere = picture();
    CCRefPtr<CCNode> otherParent = CCNode::create();
    otherParent->addChild(elsewhere);
    // Refused because the node belongs to otherParent: the slot stays empty and the node stays
    // where it was.
    item->setSelectedImage(elsewhere);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(elsewhere->getParent(), otherParent.get());
    CCPoolManager::sharedPoolManager()->pop();
    CCDirector::purgeDirector();
}

}  // namespace
