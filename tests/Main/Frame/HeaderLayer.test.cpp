// The header on real GL with the sample's artwork: the gauges as drawn pixels, the labels' texts from the
// player record, the over-full stamina swap, the materials panel under a held finger, and the slide in and
// out with the touch switching that goes with them.

#include "HeaderLayer.h"

#include <gtest/gtest.h>

#include "../../UICommon/UiKitFixture.h"
#include "CCArray.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCMovieClip.h"
#include "CCSprite.h"
#include "FlashSymbol.h"
#include "GameManager.h"
#include "MainScene.h"
#include "PlayerExpInfo.h"
#include "PlayerExpInfos.h"
#include "PlayerInfo.h"
#include "UserInfo.h"

namespace {

using sample::uikit::Box;
using uikittest::kFrame;

class HeaderLayerTest : public uikittest::UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        CCDirector::sharedDirector()->setAnimationInterval(uikittest::kFrame);
        sample::SampleDeployment art({});
        sample::mainframe::add(art);
        for (const sample::SampleFile& f : art.files()) dir.write(f.path(), f.bytes());

        // Rank 1 needs 100 experience; rank 2 is the last.
        PlayerExpInfos* ranks = PlayerExpInfos::create();
        CCArray* rows = CCArray::create();
        for (int level : {1, 2}) {
            PlayerExpInfo* row = PlayerExpInfo::create();
            row->setlevel(level);
            row->setexperience(level == 1 ? 0 : 100);
            rows->addObject(row);
        }
        ranks->setmst_experience(rows);
        game()->setPlayerExps(ranks);

        info = PlayerInfo::create();
        info->setLevel(1);
        info->setName("阿貓");
        info->setStamina(15);
        info->setMaxStamina(60);
        info->setGem(7);
        info->setFreeGem(5);
        info->setMoney(1234);
        UserInfo* user = UserInfo::create();
        user->setPlayerInfo(info);
        game()->setUserInfo(user);
        ASSERT_LT(0, info->getNeedExperience(1)) << "the rank table must give rank 1 a need";
        info->setExperience(info->getNeedExperience(1) * 3 / 4);
    }
    void TearDown() override {
        if (header) header->removeFromParentAndCleanup(true);
        game()->setUserInfo(nullptr);
        game()->setPlayerExps(nullptr);
        UiKitTest::TearDown();
    }
    static GameManager* game() { return GameManager::sharedGameManager(); }

    HeaderLayer* shown() {
        header = HeaderLayer::create();
        EXPECT_NE(nullptr, header);
        if (!header) return nullptr;
        scene->addChild(header);
        header->setPositionY(0);
        step();
        return header;
    }
    // Pixels of a colour in a strip of a gauge's place, from its left end, in points.
    int ink(const Box& place, float fromX, float width, sample::Colour colour) {
        return inkIn(CCRect(place.left + fromX, place.bottom, width, place.height), [&](const ccColor4B& c) {
                   return looksLike(c, {colour.r, colour.g, colour.b}, 20);
               }).count;
    }

    PlayerInfo* info = nullptr;
    HeaderLayer* header = nullptr;
};

}  // namespace

TEST_F(HeaderLayerTest, theGaugesAreDrawnFromTheirLeftEndsAsFarAsStaminaAndExperienceReach) {
    ASSERT_TRUE(shown());
    using namespace sample::mainframe;
    const Box stamina = kStaminaGaugeBox, exp = kExpGaugeBox;
    // A quarter of the stamina, three quarters of the experience.
    EXPECT_GT(ink(stamina, 0, 40, kStaminaBarColour), 300) << "stamina bar at its left end";
    EXPECT_EQ(0, ink(stamina, 60, 140, kStaminaBarColour)) << "nothing past a quarter";
    EXPECT_GT(ink(exp, 100, 40, kExpBarColour), 300) << "experience bar past the half";
    EXPECT_EQ(0, ink(exp, 160, 40, kExpBarColour)) << "nothing past three quarters";

    // Refilled past the maximum: the bar stops at the gauge's right end.
    info->setStamina(90);
    step();
    EXPECT_FLOAT_EQ(1.0f, header->getStaminaBar()->getScaleX());
    EXPECT_GT(ink(stamina, 160, 40, kStaminaBarColour), 300);
    EXPECT_EQ(0, ink({stamina.left + stamina.width, stamina.bottom, 0, stamina.height}, 4, 30, kStaminaBarColour))
        << "not beyond it";

    // No maximum stamina draws an empty gauge; the last rank a full experience gauge.
    info->setMaxStamina(0);
    info->setLevel(2);
    step();
    EXPECT_FLOAT_EQ(0.0f, header->getStaminaBar()->getScaleX());
    EXPECT_EQ(0, ink(stamina, 0, 200, kStaminaBarColour));
    EXPECT_GT(ink(exp, 160, 40, kExpBarColour), 300);
}

TEST_F(HeaderLayerTest, theLabelsFollowThePlayerRecordAndTheOverFullStaminaSwapsTheStaminaLabel) {
    ASSERT_TRUE(shown());
    const int need = info->getNeedExperience(1);
    struct Expected {
        const char* what;
        std::string shown, wanted;
    };
    auto check = [&](const std::vector<Expected>& cases) {
        for (const Expected& e : cases) EXPECT_EQ(e.wanted, e.shown) << e.what;
    };
    check({{"level", header->getLevelLabel()->getString(), "1"},
           {"name", header->getNameLabel()->getString(), "阿貓"},
           {"gems", header->getGemLabel()->getString(), "12"},
           {"stamina", header->getStaminaLabel()->getString(), "15"},
           {"maximum", header->getMaxStaminaLabel()->getString(), "/60"},
           {"experience missing", header->getNextExpLabel()->getString(), "還有" + std::to_string(need - need * 3 / 4)}});
    EXPECT_TRUE(header->getStaminaLabel()->isVisible());
    EXPECT_FALSE(header->getStaminaPlainLabel()->isVisible());
    EXPECT_FALSE(header->getStaminaOverEffect()->isVisible());

    // Exactly full still shows the coloured label; above the maximum the plain one and the effect.
    info->setStamina(60);
    step();
    EXPECT_TRUE(header->getStaminaLabel()->isVisible());
    EXPECT_FALSE(header->getStaminaOverEffect()->isVisible());
    info->setStamina(75);
    info->setLevel(2);
    info->setName("大貓");
    step();
    check({{"plain stamina", header->getStaminaPlainLabel()->getString(), "75"},
           {"level", header->getLevelLabel()->getString(), "2"},
           {"name", header->getNameLabel()->getString(), "大貓"},
           {"experience at the last rank", header->getNextExpLabel()->getString(), ""}});
    EXPECT_TRUE(header->getStaminaPlainLabel()->isVisible());
    EXPECT_FALSE(header->getStaminaLabel()->isVisible());
    EXPECT_TRUE(header->getStaminaOverEffect()->isVisible());
    EXPECT_GT(inkIn(CCRect(sample::mainframe::kStaminaOverBox.left, sample::mainframe::kStaminaOverBox.bottom,
                           sample::mainframe::kStaminaOverBox.width, sample::mainframe::kStaminaOverBox.height),
                    [](const ccColor4B& c) {
                        return looksLike(c, {sample::mainframe::kStaminaOverColour.r,
                                             sample::mainframe::kStaminaOverColour.g,
                                             sample::mainframe::kStaminaOverColour.b},
                                         20);
                    })
                  .count,
              100)
        << "the over-full effect is drawn";

    // Without a player record the frame update leaves every text as it was.
    game()->setUserInfo(nullptr);
    step();
    EXPECT_EQ(std::string("2"), header->getLevelLabel()->getString());
    EXPECT_EQ(std::string("75"), header->getStaminaPlainLabel()->getString());
}

TEST_F(HeaderLayerTest, itSlidesInWithTouchAfterwardsAndAHeldFingerOnTheButtonShowsTheStocks) {
    header = HeaderLayer::create();
    ASSERT_NE(nullptr, header);
    EXPECT_FLOAT_EQ(HeaderLayer::kSlideDistance, header->getPositionY()) << "waits above the screen";
    scene->addChild(header);
    header->animeIn();
    step(HeaderLayer::kSlideInFrames / 2);
    EXPECT_GT(header->getPositionY(), 0.0f);
    EXPECT_FALSE(header->isTouchEnabled()) << "no touch while sliding";
    step(HeaderLayer::kSlideInFrames / 2 + 2);
    EXPECT_FLOAT_EQ(0.0f, header->getPositionY());
    EXPECT_TRUE(header->isTouchEnabled());
    EXPECT_EQ(HeaderLayer::kTouchPriority, header->getTouchPriority());

    // A touch away from the button is not the header's.
    CCFlashPlayer* panel = header->getSozaiPlayer();
    const Box button = sample::mainframe::kSozaiButtonBox;
    down(300, 600);
    up(300, 600);
    EXPECT_EQ(-1, panel->getCurrentSceneIndex());
    // Held on the button: the panel opens with the money and the stocks; let go, it closes.
    info->setMaterialNum(kAttributeWood, 21);
    info->setMaterialNum(kAttributeHighWater, 3);
    down(button.left + button.width / 2, button.bottom + button.height / 2);
    EXPECT_EQ(static_cast<int>(HeaderLayer::kSceneSozaiOpen), panel->getCurrentSceneIndex());
    auto* clip = dynamic_cast<CCMovieClip*>(panel->getObjectFromIndex(HeaderLayer::kSymbolSozaiClip));
    ASSERT_NE(nullptr, clip);
    auto stock = [&](int place) {
        CCNode* symbol = FlashSymbol::at(clip, place, "test");
        CCArray* children = symbol ? symbol->getChildren() : nullptr;
        auto* label = children && children->count() ? dynamic_cast<CCLabelBMFont*>(children->lastObject()) : nullptr;
        return label ? std::string(label->getString()) : std::string("(none)");
    };
    EXPECT_EQ("1234", stock(11)) << "money";
    EXPECT_EQ("21", stock(10)) << "wood";
    EXPECT_EQ("3", stock(0)) << "high water";
    step(4);
    EXPECT_GT(header->getBar()->getObjectFromIndex(HeaderLayer::kSymbolSozaiButton)->getScale(), 1.0f)
        << "the pressed button grows";
    up(button.left + button.width / 2, button.bottom + button.height / 2);
    EXPECT_EQ(static_cast<int>(HeaderLayer::kSceneSozaiClose), panel->getCurrentSceneIndex());
    EXPECT_FLOAT_EQ(1.0f, header->getBar()->getObjectFromIndex(HeaderLayer::kSymbolSozaiButton)->getScale());

    // The slide out turns touch off at once and is back above the screen after its frames.
    header->animeOut();
    EXPECT_FALSE(header->isTouchEnabled());
    step(HeaderLayer::kSlideOutFrames + 2);
    EXPECT_FLOAT_EQ(HeaderLayer::kSlideDistance, header->getPositionY());
}

TEST_F(HeaderLayerTest, theMainSceneBuildsTheMaterialsPanelTheFirstTimeWithoutAnError) {
    lvtest::LogCapture log;
    MainScene* main = MainScene::create();
    ASSERT_NE(nullptr, main);
    scene->addChild(main);
    step(HeaderLayer::kSlideInFrames + 2);
    ASSERT_NE(nullptr, main->getHeader());
    EXPECT_NE(nullptr, main->getHeader()->getSozaiPlayer());
    for (const std::string& line : log.lines()) EXPECT_EQ(std::string::npos, line.find("removeChildByTag")) << line;
}

TEST_F(HeaderLayerTest, theMainSceneSlidesTheHeaderInAndOutAndSwitchesItsTouchAndVisibility) {
    MainScene* main = MainScene::create();
    ASSERT_NE(nullptr, main);
    scene->addChild(main);
    HeaderLayer* held = main->getHeader();
    ASSERT_NE(nullptr, held);
    EXPECT_EQ(MainScene::kZHeader, held->getZOrder());
    // Entering the scene slides the header in.
    step(HeaderLayer::kSlideInFrames + 2);
    EXPECT_FLOAT_EQ(0.0f, held->getPositionY());
    main->setHeaderEnabled(false);
    EXPECT_FALSE(held->isTouchEnabled());
    main->setHeaderEnabled(true);
    EXPECT_TRUE(held->isTouchEnabled());
    // Held so that a new panel cannot take the old one's address.
    CCRefPtr<CCFlashPlayer> panelBefore = held->getSozaiPlayer();
    main->setCommonPartsVisible(false);
    EXPECT_FALSE(held->isVisible());
    EXPECT_FALSE(held->isTouchEnabled());
    EXPECT_NE(panelBefore.get(), held->getSozaiPlayer()) << "the panel is built again";
    main->setCommonPartsVisible(true);
    EXPECT_TRUE(held->isVisible());
    // Leaving the scene slides it out, touch off at once (the scene is taken away before it changes).
    main->prepareChangeScene(MainScene::kSceneTitle);
    EXPECT_FALSE(held->isTouchEnabled());
    step(HeaderLayer::kSlideOutFrames / 2);
    EXPECT_GT(held->getPositionY(), 0.0f);
    main->removeFromParentAndCleanup(true);
}
