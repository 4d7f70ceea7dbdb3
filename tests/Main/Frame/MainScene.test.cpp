// What the UI kit stands on of the main scene and the screen base so far: the dialog slot, the screen
// switch with its delay and touch blocker, the footer switch, and the screen's touch switching.

#include "MainScene.h"

#include <gtest/gtest.h>

#include "../../FlashLib/FlashTestFixture.h"
#include "CCArray.h"
#include "MainLayer.h"
#include "TouchSprite.h"

namespace {

class RecordingScreen : public MainLayer {
public:
    static RecordingScreen* create(MainScene* scene) {
        auto* screen = new RecordingScreen();
        if (screen->init(scene)) {
            screen->autorelease();
            return screen;
        }
        screen->release();
        return nullptr;
    }
    void endAnimeIn(CCNode*) override {}
    void endAnimeOut(CCNode*) override {}
    void animeIn() override {}
    void animeOut() override { ++animeOuts; }
    void onClickKeyBackCallBack() override { ++backKeys; }
    int animeOuts = 0;
    int backKeys = 0;
};

class MainSceneTest : public flashtest::FlashGLTest {
protected:
    void SetUp() override {
        flashtest::FlashGLTest::SetUp();
        CCDirector::sharedDirector()->setAnimationInterval(1.0 / 30);
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
    }
    MainScene* main = nullptr;
};

TEST_F(MainSceneTest, theDialogSlotHoldsOneLayerAtTagAndZSix) {
    EXPECT_EQ(nullptr, main->getDialog());
    CCLayer* first = CCLayer::create();
    main->addDialog(first);
    EXPECT_EQ(first, main->getDialog());
    EXPECT_EQ(6, first->getZOrder());
    EXPECT_EQ(6, main->getDialogZOrder());
    main->removeDialog();
    EXPECT_EQ(nullptr, main->getDialog());
    main->addChild(CCNode::create(), 6, MainScene::kTagDialog);
    EXPECT_EQ(nullptr, main->getDialog()) << "only a layer counts as the dialog";
}

TEST_F(MainSceneTest, aScreenSwitchBlocksTouchesWhileTheShownScreenGoesOutAndTheSameScreenNeedsForce) {
    RecordingScreen* screen = RecordingScreen::create(main);
    ASSERT_NE(nullptr, screen);
    main->addChild(screen, MainScene::kZMainLayer, MainScene::kTagMainLayer);
    main->setCurrentLayer(101);
    auto* blocker = dynamic_cast<CCLayer*>(main->getChildByTag(MainScene::kTagTouchBlocker));
    ASSERT_NE(nullptr, blocker);
    EXPECT_FALSE(blocker->isTouchEnabled());
    EXPECT_EQ(-129, blocker->getTouchPriority());

    main->prepareMainLayer(101, false);
    EXPECT_EQ(0, screen->animeOuts) << "the shown screen without force: nothing at all";
    EXPECT_FALSE(blocker->isTouchEnabled());

    main->prepareMainLayer(105, false);
    EXPECT_EQ(1, screen->animeOuts);
    EXPECT_EQ(101, main->getPreviousLayer());
    EXPECT_EQ(105, main->getCurrentLayer());
    EXPECT_TRUE(main->isSwitching());
    EXPECT_TRUE(blocker->isTouchEnabled()) << "the blocker takes every touch";
    EXPECT_TRUE(blocker->ccTouchBegan(nullptr, nullptr));
    step(MainScene::kSwitchDelayFrames - 1);
    EXPECT_EQ(screen, main->getMainLayer()) << "still going out";
    step(2);
    EXPECT_EQ(nullptr, main->getMainLayer()) << "loaded: the old screen removed";
    EXPECT_FALSE(blocker->isTouchEnabled());
    EXPECT_FALSE(main->isSwitching());
}

TEST_F(MainSceneTest, aScreenSwitchesItsFooterBackKeyAndTouchSpritesUpToTheFirstGap) {
    RecordingScreen* screen = RecordingScreen::create(main);
    ASSERT_NE(nullptr, screen);
    main->addChild(screen, MainScene::kZMainLayer, MainScene::kTagMainLayer);
    EXPECT_TRUE(screen->isKeypadEnabled());
    screen->keyBackClicked();
    EXPECT_EQ(1, screen->backKeys);
    CCArray* sprites = CCArray::create();
    for (int i = 0; i < 2; ++i) sprites->addObject(TouchSprite::create(CCSize(10, 10), nullptr, nullptr, 0, 1.0f));
    screen->setAllTouchEnabled(sprites, false, true);
    EXPECT_FALSE(main->isFooterEnabled());
    EXPECT_TRUE(main->isFooterDimmed());
    EXPECT_FALSE(screen->isKeypadEnabled());
    for (unsigned int i = 0; i < 2; ++i)
        EXPECT_TRUE(dynamic_cast<TouchSprite*>(sprites->objectAtIndex(i))->getTouchDisable()) << i;
    screen->setAllTouchEnabled(nullptr, true, true);
    EXPECT_TRUE(main->isFooterEnabled());
    EXPECT_FALSE(main->isFooterDimmed());
    screen->setTouchPriority(-5);
    EXPECT_EQ(-8, screen->getPartsTouchPriority(3));
}

}  // namespace
