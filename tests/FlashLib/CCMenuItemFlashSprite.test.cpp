/*
 * Takes CCMenuItemFlashSprite through its states without a menu: the tests call selected,
 * unselected, activate and setEnabled themselves and read which of the item's pictures is visible.
 * A recording target collects the senders of the callbacks. The last tests follow colours from the
 * item down to its pictures, and a copy whose callbacks go to a new target.
 */
#include "CCMenuItemFlashSprite.h"

#include "CCFlashSprite.h"
#include "FlashTestFixture.h"

#include <gtest/gtest.h>

using namespace flashtest;

namespace {

// Keeps one list of senders for each kind of callback, so a test can check how often it fired and
// for which item. The senders are stored as plain pointers without a retain, so they may only be
// used while the item lives.
class Target : public CCObject {
public:
    void onSelected(CCObject* sender) { selected.push_back(sender); }
    void onUnselected(CCObject* sender) { unselected.push_back(sender); }
    void onActivate(CCObject* sender) { activated.push_back(sender); }
    std::vector<CCObject*> selected, unselected, activated;
};

class MenuItemFlashSpriteTest : public FlashGLTest {
protected:
    CCFlashSprite* picture(int w = 30, int h = 20) {
        // The counter gives each picture a file of its own, so that two pictures of one test do
        // not share a path.
        const std::string path = writeFile("p" + std::to_string(m_n++) + ".png", solid(w, h, {255, 255, 255, 255}));
        return CCFlashSprite::create(path.c_str());
    }
    int m_n = 0;
    // A fixture member, so it is still alive when TearDown drains the pool that may hold the last
    // reference to an item.
    Target target;
};

TEST_F(MenuItemFlashSpriteTest, picturesAreTaggedAnchoredAtTheirCornerAndSizeTheItem) {
    CCFlashSprite* normal = picture(30, 20);
    CCFlashSprite* selected = picture();
    CCMenuItemFlashSprite* item = CCMenuItemFlashSprite::create(normal, selected);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getChildByTag(CCMenuItemFlashSprite::kNormalTag), normal);
    EXPECT_EQ(item->getChildByTag(CCMenuItemFlashSprite::kSelectedTag), selected);
    // Anchored at the lower left corner, a picture at the item's origin covers the item's box
    // exactly.
    EXPECT_EQ(normal->getAnchorPoint(), CCPointZero);
    EXPECT_EQ(item->getContentSize(), CCSize(30, 20));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());
}

TEST_F(MenuItemFlashSpriteTest, disablingWithoutADisabledPictureKeepsTheNormalOneShown) {
    CCFlashSprite* normal = picture();
    CCMenuItemFlashSprite* item = CCMenuItemFlashSprite::create(normal, picture());
    // There is no picture to switch to, and hiding the normal one would leave the item blank.
    item->setEnabled(false);
    EXPECT_TRUE(normal->isVisible());
}

TEST_F(MenuItemFlashSpriteTest, pressingWithoutASelectedPictureKeepsTheNormalOneAndCallsBack) {
    CCFlashSprite* normal = picture();
    // The target given here serves activation only; the selected callback is set separately on the
    // next line.
    CCMenuItemFlashSprite* item = CCMenuItemFlashSprite::create(normal, nullptr, &target, menu_selector(Target::onActivate));
    item->setSelectedCallback(&target, menu_selector(Target::onSelected));
    item->selected();
    EXPECT_TRUE(normal->isVisible());
    ASSERT_EQ(target.selected.size(), 1u);
    EXPECT_EQ(target.selected[0], item);
    // The count of one below also shows that selected() did not fire the activation callback.
    item->activate();
    EXPECT_EQ(target.activated.size(), 1u);
}

TEST_F(MenuItemFlashSpriteTest, pressingShowsTheSelectedPictureAndReleasingTheNormalOne) {
    CCFlashSprite* normal = picture();
    CCFlashSprite* selected = picture();
    CCFlashSprite* disabled = picture();
    CCMenuItemFlashSprite* item = CCMenuItemFlashSprite::create(normal, selected, disabled);
    item->setUnselectedCallback(&target, menu_selector(Target::onUnselected));
    // Only the unselected callback is set, so this press has to work with nothing to call.
    item->selected();
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(disabled->isVisible());
    item->unselected();
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());
    EXPECT_EQ(target.unselected.size(), 1u);
}

TEST_F(MenuItemFlashSpriteTest, releasingADisabledItemShowsItsDisabledPicture) {
    CCFlashSprite* normal = picture();
    CCFlashSprite* selected = picture();
    CCFlashSprite* disabled = picture();
    CCMenuItemFlashSprite* item = CCMenuItemFlashSprite::create(normal, selected, disabled);
    item->setEnabled(false);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(disabled->isVisible());
    // An enabled item goes back to its normal picture on release. A disabled one must return to
    // the disabled picture, even after a press in between.
    item->selected();
    item->unselected();
    EXPECT_FALSE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());
    EXPECT_TRUE(disabled->isVisible());
}

TEST_F(MenuItemFlashSpriteTest, tintingTheItemTintsAllThreePictures) {
    CCFlashSprite* normal = picture();
    CCFlashSprite* selected = picture();
    CCFlashSprite* disabled = picture();
    CCMenuItemFlashSprite* item = CCMenuItemFlashSprite::create(normal, selected, disabled);
    item->setColor(ccColor4F{1, 0, 0, 1});
    item->setOffsetColor({0, 0.25f, 0, 0});
    // The hidden pictures are checked as well: each must already have the tint when a change of
    // state reveals it.
    for (CCFlashSprite* p : {normal, selected, disabled}) {
        EXPECT_EQ(p->getColor(), ccc3(255, 0, 0));
        EXPECT_FLOAT_EQ(p->getOffsetColor().g, 0.25f);
    }
    EXPECT_EQ(item->getColor(), ccc3(255, 0, 0));
    // On the item, the colour given to setColor also reads back as its self colour.
    EXPECT_FLOAT_EQ(item->getSelfColor().g, 0);
    // The engine's byte colour arrives the same way.
    item->setColor(ccc3(0, 0, 255));
    EXPECT_EQ(selected->getColor(), ccc3(0, 0, 255));
}

TEST_F(MenuItemFlashSpriteTest, aCopyActivatesItsNewTargetAndHasNoPicturesOfTheOriginal) {
    CCFlashSprite* normal = picture();
    CCMenuItemFlashSprite* item = CCMenuItemFlashSprite::create(normal, nullptr, &target, menu_selector(Target::onActivate));
    item->setSelectedCallback(&target, menu_selector(Target::onSelected));
    Target other;
    // By the cocos2d convention a copy is handed over with a reference owned by the caller; adopt
    // takes that one over without adding a retain. The second argument redirects the callbacks to
    // other and keeps their selectors.
    auto copy = CCRefPtr<CCMenuItemFlashSprite>::adopt(static_cast<CCMenuItemFlashSprite*>(item->copyWithZone(nullptr, &other)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getNormalImage(), nullptr);
    // A node has one parent at a time, so the picture stays with the original and the copy starts
    // without one.
    EXPECT_EQ(normal->getParent(), item);
    copy->activate();
    // Selecting the copy must also work while it has no pictures to switch.
    copy->selected();
    EXPECT_EQ(other.activated.size(), 1u);
    EXPECT_EQ(other.selected.size(), 1u);
    EXPECT_TRUE(target.activated.empty());
}

}  // namespace
