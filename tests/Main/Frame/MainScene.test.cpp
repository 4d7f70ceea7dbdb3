// The main scene and the screen base: the dialog slot and its trace line, the screen switch with its
// delay, touch blocker and factory table, backgrounds, banners, and the screen's touch switching.

#include "MainScene.h"

#include <gtest/gtest.h>

#include "../../FlashLib/FlashTestFixture.h"
#include "BannerInfo.h"
#include "DateChangedDialogLayer.h"
#include "CCArray.h"
#include "CCSprite.h"
#include "CCValue.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "GemShopLayer.h"
#include "MainLayer.h"
#include "Pieces.h"
#include "SampleDeployment.h"
#include "SettingData.h"
#include "ShopLayer.h"
#include "TouchSprite.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A screen that counts calls instead of animating. Since animeIn and animeOut start nothing, the
// moment a switch completes is decided by the scene's own delay and not by an animation's end.
class RecordingScreen : public MainLayer {
public:
    // The usual two-step creation: new leaves one reference, which goes to the autorelease pool on
    // success and is released at once when init fails, so a caller that wants to keep the screen
    // must retain it.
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
    void animeIn() override { ++animeIns; }
    void animeOut() override { ++animeOuts; }
    void onClickKeyBackCallBack() override { ++backKeys; }
    bool canDateChanged() override { return allowsDateChange; }
    // Off by default, so a newly built screen refuses the day-change notice until a test turns
    // this on.
    bool allowsDateChange = false;
    int animeIns = 0;
    int animeOuts = 0;
    int backKeys = 0;
};

MainLayer* makeRecordingScreen(MainScene* scene) { return RecordingScreen::create(scene); }
constexpr int kRecordedScreens[] = {101, 102, 201};

class MainSceneTest : public flashtest::FlashGLTest {
protected:
    void SetUp() override {
        flashtest::FlashGLTest::SetUp();
        CCDirector::sharedDirector()->setAnimationInterval(1.0 / 30);
        for (int number : kRecordedScreens) {
            // Each registration lasts as long as its guard, so the guards are kept in the fixture
            // and not in this loop, where they would end at once.
            standIns.push_back(std::make_unique<MainScene::ScopedScreen>(number, makeRecordingScreen));
            ASSERT_TRUE(standIns.back()->registered());
        }
        writeFile("png/menu/wall_menu.webp", flashwriter::solidWebp(8, 8, {40, 40, 200, 255}));
        // Cuts the line's first word and the space after it, so the tests compare only what
        // follows. For a line without a space, find gives npos, npos + 1 wraps to 0 and the whole
        // line is kept.
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
    }
    void TearDown() override {
        // The sink captures this fixture, so it goes before the base tears the stage down; a line
        // traced later would otherwise write into a destroyed object.
        GameTrace::setSink({});
        flashtest::FlashGLTest::TearDown();
    }
    RecordingScreen* shown() { return dynamic_cast<RecordingScreen*>(main->getMainLayer()); }
    // The screen's children that are pictures, with their z orders.
    static std::vector<int> pictureZOrders(CCNode* screen) {
        std::vector<int> z;
        CCArray* children = screen->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (auto* sprite = dynamic_cast<CCSprite*>(children->objectAtIndex(i))) z.push_back(sprite->getZOrder());
        return z;
    }
    // Ours for the test only: the game's factories are back for the next test.
    std::vector<std::unique_ptr<MainScene::ScopedScreen>> standIns;
    MainScene* main = nullptr;
    std::vector<std::string> trace;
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
    // The dialog's tag alone is not enough: a plain node under it is not reported, so getDialog
    // never hands back something that is not a layer.
    main->addChild(CCNode::create(), 6, MainScene::kTagDialog);
    EXPECT_EQ(nullptr, main->getDialog()) << "only a layer counts as the dialog";
}

TEST_F(MainSceneTest, aScreenSwitchBlocksTouchesWhileTheShownScreenGoesOutAndTheSameScreenNeedsForce) {
    // Held so that the comparisons below are not fooled by a new screen taking the freed one's address.
    CCRefPtr<RecordingScreen> held = shown();
    RecordingScreen* screen = held.get();
    ASSERT_NE(nullptr, screen) << "entering the scene made home, screen 101, through its factory";
    EXPECT_EQ(101, main->getCurrentLayer());
    EXPECT_EQ(1, screen->animeIns);
    auto* blocker = dynamic_cast<CCLayer*>(main->getChildByTag(MainScene::kTagTouchBlocker));
    ASSERT_NE(nullptr, blocker);
    EXPECT_FALSE(blocker->isTouchEnabled());
    // In cocos2d-x a lower priority is asked first, and menus sit at -128, so -129 puts the
    // blocker ahead of them.
    EXPECT_EQ(-129, blocker->getTouchPriority());

    main->prepareMainLayer(101, false);
    EXPECT_EQ(0, screen->animeOuts) << "the shown screen without force: nothing at all";
    EXPECT_FALSE(blocker->isTouchEnabled());

    // The numbers change at once, while the screen itself is replaced only after the delay. Until
    // then getCurrentLayer names the coming screen and getMainLayer still returns the outgoing
    // one.
    main->prepareMainLayer(201, false);
    EXPECT_EQ(1, screen->animeOuts);
    EXPECT_EQ(101, main->getPreviousLayer());
    EXPECT_EQ(201, main->getCurrentLayer());
    EXPECT_TRUE(main->isSwitching());
    EXPECT_TRUE(blocker->isTouchEnabled()) << "the blocker takes every touch";
    // Answering true claims the touch, which keeps it from the layers behind. The null arguments
    // show that the answer does not depend on where the touch is.
    EXPECT_TRUE(blocker->ccTouchBegan(nullptr, nullptr));
    // One frame short of the delay the old screen must still be there; two more frames bring the
    // total to the delay plus one, by when the new one must be. The exact frame between them is
    // left open.
    step(MainScene::kSwitchDelayFrames - 1);
    EXPECT_EQ(screen, main->getMainLayer()) << "still going out";
    step(2);
    ASSERT_NE(nullptr, shown());
    EXPECT_NE(screen, shown()) << "loaded: a new screen in place of the old";
    EXPECT_FALSE(blocker->isTouchEnabled());
    EXPECT_FALSE(main->isSwitching());

    // Held for the same reason as the first screen: were it freed, the rebuilt 201 could get the
    // same address and look unchanged.
    CCRefPtr<RecordingScreen> heldQuest = shown();
    RecordingScreen* quest = heldQuest.get();
    main->prepareMainLayer(201, true);
    EXPECT_EQ(1, quest->animeOuts) << "force tears the same screen down";
    EXPECT_EQ(201, main->getPreviousLayer()) << "and the previous number becomes the current one";
    step(MainScene::kSwitchDelayFrames + 1);
    EXPECT_NE(quest, shown());
    // A line is written for each screen built, not for each request, so the unforced 101 leaves
    // none and the forced 201 adds a second one.
    EXPECT_EQ((std::vector<std::string>{"screen 101", "screen 201", "screen 201"}), trace);
}

TEST_F(MainSceneTest, aSwitchDuringTheDelayBuildsTheNewestNumberTwice) {
    // Each request schedules its own load, and a load builds whatever number is current when it
    // fires. The one due for 201 therefore finds 102, and the load of the second request, three
    // frames later, builds 102 again.
    main->prepareMainLayer(201);
    step(3);
    main->prepareMainLayer(102);
    // 201 becomes the previous number although it was never built, because the numbers move with
    // the request and not with the load.
    EXPECT_EQ(201, main->getPreviousLayer());
    // The second load falls due a full delay after the second request, so four frames beyond the
    // delay cover both loads.
    step(MainScene::kSwitchDelayFrames + 4);
    EXPECT_EQ(102, main->getCurrentLayer());
    EXPECT_EQ((std::vector<std::string>{"screen 101", "screen 102", "screen 102"}), trace)
        << "the pending load builds the newest number, and the second load follows";
    EXPECT_FALSE(main->isSwitching());
}

TEST_F(MainSceneTest, aNumberWithoutARegisteredClassShowsTheBlankScreenAndOneOutsideTheTableIsIgnored) {
    // A precondition: should 801 ever get a factory, this test would no longer reach the blank
    // screen and would need another number.
    ASSERT_EQ(nullptr, MainScene::screenFactory(801));
    main->prepareMainLayer(801);
    step(MainScene::kSwitchDelayFrames + 1);
    MainLayer* blank = main->getMainLayer();
    ASSERT_NE(nullptr, blank);
    EXPECT_EQ(nullptr, dynamic_cast<RecordingScreen*>(blank));
    EXPECT_EQ("screen 801", trace.back());

    // These are refused before anything is changed: the current number stays 801, no switch begins
    // and the blank screen is kept. A caller gets no error, only a screen that does not change.
    for (int number : {204, 812, 901, 12345}) {
        main->prepareMainLayer(number);
        EXPECT_EQ(801, main->getCurrentLayer()) << number;
        EXPECT_FALSE(main->isSwitching()) << number;
    }
    EXPECT_EQ(blank, main->getMainLayer());
    EXPECT_FALSE(MainScene::registerScreen(802, nullptr));
}

TEST(MainSceneScreenTable, aScopedRegistrationGivesBackTheFactoryItReplacedOrNone) {
    const MainScene::ScreenFactory home = MainScene::screenFactory(101);
    ASSERT_NE(nullptr, home) << "home is one of the game's own screens";
    ASSERT_EQ(nullptr, MainScene::screenFactory(899));
    {
        MainScene::ScopedScreen overHome(101, makeRecordingScreen);
        MainScene::ScopedScreen unused(899, makeRecordingScreen);
        {
            MainScene::ScopedScreen nested(101, nullptr);
            EXPECT_FALSE(nested.registered()) << "a null factory is refused";
        }
        EXPECT_EQ(&makeRecordingScreen, MainScene::screenFactory(101)) << "the refused one changed nothing";
        EXPECT_EQ(&makeRecordingScreen, MainScene::screenFactory(899));
    }
    // With the outer guards gone, 101 has the game's factory again and 899, which had none, has
    // none again; restoring nothing counts as restoring too.
    EXPECT_EQ(home, MainScene::screenFactory(101));
    EXPECT_EQ(nullptr, MainScene::screenFactory(899));
}

TEST_F(MainSceneTest, theBackgroundIsReplacedNotStacked) {
    MainLayer* screen = main->getMainLayer();
    ASSERT_NE(nullptr, screen);
    ASSERT_NE(nullptr, screen->getBackground());
    // The screen already has its background from the switch, so a second call would leave two
    // pictures if the old one were not taken off. Exactly one is expected, at z -1, behind
    // children at the default 0.
    screen->changeBackground(101);
    EXPECT_EQ(std::vector<int>{-1}, pictureZOrders(screen));
    EXPECT_EQ(0, screen->getBackground()->getPositionX());
    EXPECT_EQ(0, screen->getBackground()->getAnchorPoint().x);
    // Screen 702 asks for wall_formation.webp, and the fixture wrote only wall_menu.webp. The old
    // picture is removed even though no new one can be loaded, and getBackground must then be null
    // and not point at the removed sprite.
    screen->changeBackground(702);  // no such picture in the folder
    EXPECT_EQ(nullptr, screen->getBackground());
    EXPECT_TRUE(pictureZOrders(screen).empty());
}

TEST_F(MainSceneTest, aDialogLayerGetsOneTraceLineFromTheSlot) {
    // Building the home screen has already left its own line, which would otherwise be counted
    // here.
    trace.clear();
    main->addDialog(CCLayer::create());
    EXPECT_EQ(std::vector<std::string>{"dialog CCLayer 0"}, trace);
    // A null layer is accepted and leaves no trace line, so the count stays at one.
    main->addDialog(nullptr);
    EXPECT_EQ(1u, trace.size());
}

TEST_F(MainSceneTest, bannersOpenThePageOrTheScreenTheirFunctionNames) {
    BannerInfo* page = BannerInfo::create();
    page->setfunction_id(0);
    // The result tells a page banner from the rest and is not a sign of success: a banner that
    // starts a screen switch answers false, just like one that does nothing.
    EXPECT_TRUE(main->clickBanner(page)) << "a page banner answers true even without an address";
    EXPECT_EQ(101, main->getCurrentLayer());

    BannerInfo* summon = BannerInfo::create();
    summon->setfunction_id(1);
    summon->setimage_id(42);
    EXPECT_FALSE(main->clickBanner(summon));
    EXPECT_EQ(301, main->getCurrentLayer());
    // The banner's picture number travels to the next screen as the scene's arguments, wrapped in
    // a CCInteger, and can be read as soon as the switch is requested.
    auto* picture = dynamic_cast<CCInteger*>(main->getArgs());
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ(42, picture->getValue());

    BannerInfo* unknown = BannerInfo::create();
    unknown->setfunction_id(9);
    EXPECT_FALSE(main->clickBanner(unknown));
    // An unknown function leaves the summon switch requested before it untouched.
    EXPECT_EQ(301, main->getCurrentLayer());
    EXPECT_FALSE(main->clickBanner(nullptr));
}

TEST_F(MainSceneTest, aScreenSwitchesItsFooterBackKeyAndTouchSpritesUpToTheFirstGap) {
    RecordingScreen* screen = RecordingScreen::create(main);
    ASSERT_NE(nullptr, screen);
    // Added by hand under the main layer's z and tag, so that entering the stage turns its back
    // key on without going through a switch.
    main->addChild(screen, MainScene::kZMainLayer, MainScene::kTagMainLayer);
    EXPECT_TRUE(screen->isKeypadEnabled());
    screen->keyBackClicked();
    EXPECT_EQ(1, screen->backKeys);
    CCArray* sprites = CCArray::create();
    for (int i = 0; i < 2; ++i) sprites->addObject(TouchSprite::create(CCSize(10, 10), nullptr, nullptr, 0, 1.0f));
    // One call turns off the given sprites, the footer and the back key together. The last
    // argument dims the footer while it is off; with touches enabled again below, the same true
    // leaves it undimmed.
    screen->setAllTouchEnabled(sprites, false, true);
    EXPECT_FALSE(main->isFooterEnabled());
    EXPECT_TRUE(main->isFooterDimmed());
    EXPECT_FALSE(screen->isKeypadEnabled());
    for (unsigned int i = 0; i < 2; ++i)
        EXPECT_TRUE(dynamic_cast<TouchSprite*>(sprites->objectAtIndex(i))->getTouchDisable()) << i;
    // Without a sprite list the footer is still switched, so a screen that has no touch sprites
    // can use the same call.
    screen->setAllTouchEnabled(nullptr, true, true);
    EXPECT_TRUE(main->isFooterEnabled());
    EXPECT_FALSE(main->isFooterDimmed());
    screen->setTouchPriority(-5);
    // The part's number is subtracted from the screen's priority: -5 - 3 = -8. Being lower, the
    // part is asked for a touch before its screen.
    EXPECT_EQ(-8, screen->getPartsTouchPriority(3));
}

TEST_F(MainSceneTest, theGemShopScreenIsTheShopWithTheGemShopOpenOverItAndTheFooterOff) {
    main->prepareMainLayer(MainScene::kLayerGemShop);
    ShopLayer* shop = nullptr;
    // Advances one frame at a time and stops on the first one that has the shop. The gem shop
    // closes itself a frame later here, so a fixed number of steps could run past the moment being
    // checked. The bound ends the loop if the shop never comes.
    for (int frame = 0; frame <= MainScene::kSwitchDelayFrames + 1 && !shop; ++frame) {
        step(1);
        shop = dynamic_cast<ShopLayer*>(main->getMainLayer());
    }
    ASSERT_NE(nullptr, shop);
    auto* gems = dynamic_cast<GemShopLayer*>(shop->getChildByTag(ShopLayer::kTagGemShop));
    ASSERT_NE(nullptr, gems);
    EXPECT_EQ(ShopLayer::kZGemShop, gems->getZOrder());
    EXPECT_FALSE(main->isFooterEnabled()) << "the gem shop keeps the footer off while it is on the stage";
    // Without its artwork in this deployment it closes on its next frame and leaves the shop usable.
    step(1);
    EXPECT_EQ(nullptr, shop->getChildByTag(ShopLayer::kTagGemShop));
    EXPECT_TRUE(main->isFooterEnabled());
    EXPECT_EQ(shop, main->getMainLayer());

    // The same shop class is built again, but without the extra layer, so it is the screen number
    // that decides whether the gem shop opens.
    main->prepareMainLayer(MainScene::kLayerShop);
    step(MainScene::kSwitchDelayFrames + 1);
    shop = dynamic_cast<ShopLayer*>(main->getMainLayer());
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(nullptr, shop->getChildByTag(ShopLayer::kTagGemShop)) << "501 is the shop alone";
    EXPECT_TRUE(main->isFooterEnabled());
}

TEST_F(MainSceneTest, theDayChangeNoticeOpensOnceAtTagEightOverASettledScreenThatAllowsIt) {
    sample::SampleDeployment kit({});
    sample::uikit::add(kit);
    for (const sample::SampleFile& f : kit.files()) dir.write(f.path(), f.bytes());
    GameManager* hub = GameManager::sharedGameManager();
    CCRefPtr<SettingData> settings = SettingData::create();
    hub->setSettingData(settings);
    hub->setIsDateChanged(true);
    // Counts by type and not by tag, so a second notice would be found wherever it was put.
    auto notices = [&] {
        int n = 0;
        CCArray* children = main->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (dynamic_cast<DateChangedDialogLayer*>(children->objectAtIndex(i))) ++n;
        return n;
    };
    // The one case that opens the notice stands last, because the notice stays on the stage and
    // would spoil the zero counts of the others.
    struct Case {
        const char* what;
        int tutorialStep;
        bool allows;
        bool switching;
        int notices;
    } cases[] = {
        {"during the tutorial", 15, true, false, 0},
        {"over a screen that refuses", 16, false, false, 0},
        {"during a switch", 16, true, true, 0},
        {"settled, finished tutorial, allowed", 16, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings->setTutorialStep(c.tutorialStep);
        shown()->allowsDateChange = c.allows;
        if (c.switching) main->prepareMainLayer(102);
        step();
        EXPECT_EQ(c.notices, notices());
        // Lets the switch finish and returns to 101, so the next case starts settled. The screens
        // built meanwhile refuse the notice by default, so none can open on the way.
        if (c.switching) {
            step(MainScene::kSwitchDelayFrames + 1);
            main->prepareMainLayer(101);
            step(MainScene::kSwitchDelayFrames + 1);
        }
    }
    auto* notice = dynamic_cast<DateChangedDialogLayer*>(main->getChildByTag(MainScene::kTagDateChangedDialog));
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ(MainScene::kZDateChangedDialog, notice->getZOrder());
    // The day is still marked as changed and the screen still allows the notice; only the notice
    // already shown holds back another.
    step(3);
    EXPECT_EQ(1, notices()) << "never two at once";
    // The hub outlives the test, so the flag and the settings are cleared here, or a later test's
    // scene could open a notice of its own.
    hub->setIsDateChanged(false);
    hub->setSettingData(nullptr);
}

TEST_F(MainSceneTest, enteringTheSceneShowsTheScreenAnotherSceneAskedForOnce) {
    // The request has to be in the hub before the scene enters, because it is read on entry. The
    // scene then shows 201 in place of home, without the switch delay.
    GameManager::sharedGameManager()->setPrevLayer(201);
    MainScene* back = MainScene::create();
    ASSERT_NE(nullptr, back);
    scene->addChild(back);
    EXPECT_EQ(201, back->getCurrentLayer());
    EXPECT_NE(nullptr, dynamic_cast<RecordingScreen*>(back->getMainLayer()));
    // Taking the number sets it back to 0, so a later scene opens at home and not at 201 again.
    EXPECT_EQ(0, GameManager::sharedGameManager()->getPrevLayer()) << "asked for once";
    EXPECT_FALSE(back->isSwitching());
}

}  // namespace
