#include "FlashManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <picojson.h>

#include "CCArray.h"
#include "CCControlSlider.h"
#include "CCEditBox.h"
#include "CCFileUtils.h"
#include "CCFlashSprite.h"
#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemFlashSprite.h"
#include "CCMovieClip.h"
#include "CCUserDefault.h"
#include "CharacterInfos.h"
#include "GameManager.h"
#include "RarityInfos.h"
#include "SettingData.h"
#include "TouchSortButton.h"
#include "TouchSprite.h"
#include "UiKitFixture.h"
#include "recording/RecordingHost.h"

using namespace uikittest;
namespace uikit = sample::uikit;
using Values = std::vector<int>;

namespace {

template <class Table>
Table* tableFromJson(const std::string& json) {
    picojson::value v;
    EXPECT_EQ("", picojson::parse(v, json));
    Table* table = Table::create();
    table->fromJson(v.get<picojson::object>());  // true: the rows hold only the fields the test needs
    return table;
}

// Distinct pure colours, so a pixel tells which picture shows.
constexpr flashwriter::Pixel kFaceColour{10, 200, 30, 255};
constexpr flashwriter::Pixel kSmallRarityColour{250, 0, 250, 255};
constexpr flashwriter::Pixel kAttributeColour{0, 0, 250, 255};

class FlashManagerTest : public UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        m_oldWritable = files->getWritablePath();
        files->setWritablePath(dir.str() + "/writable/");
        CCUserDefault::sharedUserDefault()->reload();
        GameManager::purge();
        manager = FlashManager::sharedFlashManager();
        parts = CCFlashPlayer::create(uikit::kPartsAnimation);
        ASSERT_NE(parts, nullptr);
        parts->retain();
    }
    void TearDown() override {
        if (parts) parts->release();
        FlashManager::purge();
        GameManager::purge();
        CCFileUtils::sharedFileUtils()->setWritablePath(m_oldWritable);
        CCUserDefault::purgeSharedUserDefault();
        UiKitTest::TearDown();
    }
    // A player of one scene of the shared parts animation, on the stage with its origin at (320, 548).
    CCFlashPlayer* shown(unsigned int sceneIndex) {
        CCFlashPlayer* p = CCFlashPlayer::create(uikit::kPartsAnimation);
        p->setSceneForIndex(sceneIndex);
        p->setPosition(CCPoint(320, 548));
        scene->addChild(p);
        return p;
    }
    // Youkai 100: fire (2), rarity 3 whose pictures are keyed "r3".
    void loadYoukai() {
        GameManager* hub = GameManager::sharedGameManager();
        hub->setCharacters(tableFromJson<CharacterInfos>(
            R"({"mst_character":{"100":{"id":"100","attribute":2,"rarity":3,"name":"妖狐"}}})"));
        hub->setRarityInfos(tableFromJson<RarityInfos>(
            R"({"mst_rarity":{"3":{"rarity":3,"rarity_text":"SR","rarity_id":"r3"}}})"));
        writeFile("png/character/100_out_face.webp", flashwriter::solidWebp(100, 100, kFaceColour));
        writeFile("png/parts/rarity_58x32_r3.png", flashwriter::solidPng(58, 32, kSmallRarityColour));
        writeFile("png/parts/attribute_2.png", flashwriter::solidPng(14, 14, kAttributeColour));
    }
    ccColor4B pixel(float x, float y) {
        ccColor4B c = drawAndRead(x, y);
        c.a = 255;
        return c;
    }
    static ccColor4B opaque(flashwriter::Pixel p) { return ccc4(p.r, p.g, p.b, 255); }

    FlashManager* manager = nullptr;
    CCFlashPlayer* parts = nullptr;
    CCRefPtr<TouchRecorder> recorder = TouchRecorder::make();

private:
    std::string m_oldWritable;
};

TEST_F(FlashManagerTest, aFacePlateOfAMasterYoukaiShowsItsFaceAttributeAndSmallRarity) {
    loadYoukai();
    CCFlashPlayer* plate = manager->createFaceSet(parts, "100", true);
    ASSERT_NE(plate, nullptr);
    EXPECT_NE(plate, parts) << "a copy of the face-plate scene";
    EXPECT_EQ(plate->getContentSize(), CCSize(120, 120)) << "sized to symbol 0";
    for (int i : {0, 14, 15, 5, 10, 11, 7, 6, 12, 13, 1, 9, 16, 18, 19, 25, 26, 27})
        EXPECT_FALSE(plate->getObjectFromIndex(i)->isVisible()) << "symbol " << i;
    for (int i : {2, 3, 4, 8, 17, 20, 21, 22, 23, 24})
        EXPECT_TRUE(plate->getObjectFromIndex(i)->isVisible()) << "symbol " << i;
    CCNode* attribute = plate->getObjectFromIndex(uikit::kFacePlateAttribute);
    ASSERT_EQ(attribute->getChildrenCount(), 1u);
    auto* icon = static_cast<CCNode*>(attribute->getChildren()->objectAtIndex(0));
    EXPECT_EQ(icon->getAnchorPoint(), CCPointZero);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 2) << "the 14-point icon stretched over the 28-point symbol";

    plate->setPosition(CCPoint(320, 548));
    scene->addChild(plate);
    EXPECT_TRUE(flashtest::near(pixel(300, 530), opaque(kFaceColour))) << "the face picture over symbol 3";
    EXPECT_TRUE(flashtest::near(pixel(266, 494), opaque(kSmallRarityColour))) << "the small rarity icon";
    EXPECT_TRUE(flashtest::near(pixel(320 + 30, 548 + 30), opaque(kAttributeColour))) << "the attribute icon";
}

TEST_F(FlashManagerTest, aFacePlateOfAnUnknownYoukaiIsTheBareSceneWithTheSameSymbolsHidden) {
    CCFlashPlayer* plate = manager->createFaceSet(parts, "999", true);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getContentSize(), CCSize(120, 120));
    EXPECT_FALSE(plate->getObjectFromIndex(9)->isVisible());
    EXPECT_EQ(plate->getObjectFromIndex(uikit::kFacePlateAttribute)->getChildrenCount(), 0u);
}

TEST_F(FlashManagerTest, aButtonPutIntoASymbolIsCentredInItAndTakesTouchesThere) {
    CCFlashPlayer* box = shown(uikit::kSceneSaveSd);
    TouchSprite* button =
        manager->addTouchSpriteToFlashSprite(box, uikit::kSaveSdCheck, uikit::kCheckOnPicture, recorder.get(),
                                             callfuncND_selector(TouchRecorder::onTouch), 5, -5, 1.1f);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), box->getObjectFromIndex(uikit::kSaveSdCheck));
    EXPECT_EQ(button->getPosition(), CCPoint(20, 20)) << "half the symbol's content size";
    EXPECT_EQ(button->getTag(), 5);
    EXPECT_EQ(button->getTouchPriority(), -5);
    EXPECT_FLOAT_EQ(button->getPressScale(), 1.1f);
    // The check symbol's box is x -140 .. -100, y -20 .. 20 around the player's origin.
    tap(200, 548);
    step(10);
    EXPECT_EQ(recorder->values(), (Values{0, 1}));
    EXPECT_EQ(recorder->reports.back().sender, button);

    TouchSprite* own = TouchSprite::create(CCSize(10, 10), nullptr, nullptr, 0, 1.05f);
    EXPECT_EQ(manager->addTouchSpriteToFlashSprite(box, 0, own, 8, -3, 1.2f), own);
    EXPECT_EQ(own->getPosition(), CCPoint(150, 30));
    EXPECT_EQ(own->getTag(), 8);

    CCFlashPlayer* inner = CCFlashPlayer::create(uikit::kPartsAnimation);
    inner->setContentSize(CCSize(30, 16));
    TouchSprite* wrapper = manager->addTouchSpriteToFlashSprite(
        box, 1, inner, recorder.get(), callfuncND_selector(TouchRecorder::onTouch), 6, 0, 1.05f);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->getTouchSize(), CCSize(30, 16)) << "the wrapped node's size";
    EXPECT_EQ(wrapper->getChildNode(), inner);
    EXPECT_EQ(inner->getPosition(), CCPoint(15, 8));
}

TEST_F(FlashManagerTest, aSymbolThatIsMissingOrOfAnotherKindTakesNothing) {
    CCFlashPlayer* plate = shown(uikit::kSceneFacePlate);
    lvtest::LogCapture log;
    EXPECT_EQ(manager->addTouchSpriteToFlashSprite(plate, uikit::kFacePlateUchouten, uikit::kCheckOnPicture,
                                                   nullptr, nullptr, 0, 0, 1.05f),
              nullptr);
    EXPECT_TRUE(log.contains("symbol 26 is a CCMovieClip"));
    EXPECT_EQ(manager->createBtnSort(plate, 40, nullptr, nullptr, 502, 0, 1), nullptr);
    EXPECT_TRUE(log.contains("has no symbol 40"));
    EXPECT_EQ(manager->addTouchSpriteToFlashSprite(plate, 3, "png/none.png", nullptr, nullptr, 0, 0, 1.05f),
              nullptr);
    EXPECT_EQ(plate->getObjectFromIndex(3)->getChildrenCount(), 0u);
}

TEST_F(FlashManagerTest, aSortButtonIsCentredInTheSymbolAndTakesSeveralTaps) {
    CCFlashPlayer* box = shown(uikit::kSceneSaveSd);
    TouchSortButton* sort = manager->createBtnSort(box, 0, recorder.get(),
                                                   callfuncND_selector(TouchRecorder::onTouch), 211, -7, 12);
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->getParent(), box->getObjectFromIndex(0));
    EXPECT_EQ(sort->getPosition(), CCPoint(150, 30));
    EXPECT_TRUE(sort->isMultiPush());
    EXPECT_EQ(sort->getTag(), 12);
    EXPECT_EQ(sort->getTouchPriority(), -7);
    for (int i = 0; i < 2; ++i) {
        tap(320, 548);
        step(10);
    }
    EXPECT_EQ(recorder->values(), (Values{0, 1, 0, 1}));
}

TEST_F(FlashManagerTest, sizesPicturesAndVisibilityFollowTheSymbols) {
    CCFlashPlayer* plate = shown(uikit::kSceneFacePlate);
    manager->setFlashSpriteSizeToPlayer(plate, uikit::kFacePlateFrame);
    EXPECT_EQ(plate->getContentSize(), CCSize(120, 130));
    manager->setMovieClipSizeToPlayer(plate, uikit::kFacePlateUchouten, 0);
    EXPECT_EQ(plate->getContentSize(), CCSize(30, 30));

    writeFile("png/big.png", flashwriter::solidPng(50, 20, kFaceColour));
    manager->changeDisplayFrameOfFlashSprite(plate, uikit::kFacePlateFace, "png/big.png");
    EXPECT_EQ(plate->getObjectFromIndex(uikit::kFacePlateFace)->getContentSize(), CCSize(50, 20));
    manager->changeDisplayFrameOfFlashSprite(plate, uikit::kFacePlateFace, "png/none.png");
    EXPECT_EQ(plate->getObjectFromIndex(uikit::kFacePlateFace)->getContentSize(), CCSize(50, 20)) << "kept";
    manager->changeDisplayFrameOfFlashSprite(static_cast<CCFlashSprite*>(nullptr), "png/big.png");

    manager->setVisibleToNode(plate, 5, false);
    EXPECT_FALSE(plate->getObjectFromIndex(5)->isVisible());
    auto* clip = static_cast<CCMovieClip*>(plate->getObjectFromIndex(uikit::kFacePlateUchouten));
    manager->setVisibleToNode(clip, 0, false);
    EXPECT_FALSE(clip->getObjectFromIndex(0)->isVisible());

    CCNode* tagged = CCNode::create();
    plate->getObjectFromIndex(6)->addChild(tagged, 0, 77);
    manager->removeFlashSpriteChildByTag(plate, 6, 77);
    EXPECT_EQ(tagged->getParent(), nullptr);
    plate->getObjectFromIndex(6)->addChild(CCNode::create());
    manager->removeAllChildren(plate, 6);
    EXPECT_EQ(plate->getObjectFromIndex(6)->getChildrenCount(), 0u);

    CCNode* face = plate->getObjectFromIndex(uikit::kFacePlateFace);
    manager->removeMovieClip(plate, uikit::kFacePlateFace);
    EXPECT_NE(face->getParent(), nullptr) << "not a movie clip: stays";
    manager->removeMovieClip(plate, uikit::kFacePlateUchouten);
    EXPECT_EQ(clip->getParent(), nullptr);
    manager->removeFlashSprite(plate, uikit::kFacePlateFace);
    EXPECT_EQ(face->getParent(), nullptr);
    EXPECT_EQ(plate->getObjectFromIndex(uikit::kFacePlateFace), face) << "the indices stay";
    manager->removeFlashObject(plate, 8);
    EXPECT_EQ(plate->getObjectFromIndex(8)->getParent(), nullptr);

    CCNode* elsewhere = CCNode::create();
    CCNode* level = plate->getObjectFromIndex(uikit::kFacePlateLevel);
    manager->addFlashSpriteToOtherNode(plate, uikit::kFacePlateLevel, elsewhere, 3, 44);
    EXPECT_EQ(level->getParent(), elsewhere);
    EXPECT_EQ(level->getZOrder(), 3);
    EXPECT_EQ(level->getTag(), 44);
}

TEST_F(FlashManagerTest, anotherPlayerGoesOverTheSymbolsCentre) {
    CCFlashPlayer* button = shown(uikit::kSceneSortButton);
    CCFlashPlayer* other = CCFlashPlayer::create(uikit::kPartsAnimation);
    manager->setFlashPlayerOnFlashPlayer(button, uikit::kSortButtonTitle, other);
    EXPECT_EQ(other->getParent(), button);
    EXPECT_EQ(other->getAnchorPoint(), CCPointZero);
    // The title symbol's top-left corner is (-60, 15) and it is 120 × 30.
    EXPECT_EQ(other->getPosition(), CCPoint(0, 0));

    CCSprite* bar = manager->createProgressBar(button, uikit::kSortButtonTitle, uikit::kCheckOnPicture, 9);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_EQ(bar->getAnchorPoint(), CCPoint(0, 0.5f));
    EXPECT_EQ(bar->getPosition(), CCPoint(-60, 0));
    EXPECT_EQ(bar->getTag(), 9);
}

TEST_F(FlashManagerTest, controlsInSymbolsTakeTheSymbolsSizeAndTheirSettings) {
    CCFlashPlayer* box = shown(uikit::kSceneSaveSd);
    box->getObjectFromIndex(1)->setScaleX(2);
    CCEditBox* edit = manager->createEditBox(box, 1, EditBoxInputMode::Numeric, KeyboardReturnType::Done);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getParent(), box->getObjectFromIndex(1));
    EXPECT_EQ(edit->getContentSize(), CCSize(460, 40)) << "the symbol's bounding box";
    EXPECT_FLOAT_EQ(edit->getScaleX(), 0.5f);
    EXPECT_EQ(edit->getAnchorPoint(), CCPointZero);
    EXPECT_EQ(edit->getInputMode(), EditBoxInputMode::Numeric);
    EXPECT_EQ(edit->getReturnType(), KeyboardReturnType::Done);

    FlashManager* m = manager;
    struct Case {
        std::function<CCControlSlider*()> make;
        float maximum;
    } cases[] = {{[&] { return m->createBgmVolumeSlider(box, 0, 0.9f, nullptr, nullptr); }, 0.4f},
                 {[&] { return m->createSeVolumeSlider(box, 0, 0.9f, nullptr, nullptr); }, 0.45f},
                 {[&] { return m->createVoiceVolumeSlider(box, 0, 0.9f, nullptr, nullptr); }, 0.7f}};
    for (const Case& c : cases) {
        CCControlSlider* slider = c.make();
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->getMaximumValue(), c.maximum);
        EXPECT_FLOAT_EQ(slider->getValue(), c.maximum) << "0.9 shows as the maximum";
        EXPECT_EQ(slider->getAnchorPoint(), CCPoint(0, 0.5f));
    }
    CCControlSlider* low = manager->createSeVolumeSlider(box, 0, 0.2f, nullptr, nullptr);
    EXPECT_FLOAT_EQ(low->getValue(), 0.2f);
}

TEST_F(FlashManagerTest, theShaderKindReachesEveryPlayerBelowTheNode) {
    CCNode* root = CCNode::create();
    CCFlashPlayer* a = CCFlashPlayer::create(uikit::kPartsAnimation);
    CCFlashPlayer* b = CCFlashPlayer::create(uikit::kPartsAnimation);
    root->addChild(a);
    a->addChild(CCNode::create());
    static_cast<CCNode*>(a->getChildren()->lastObject())->addChild(b);
    manager->setShaderKind(root, CCFlashPlayer::kShaderGray);
    EXPECT_EQ(a->getShaderKind(), CCFlashPlayer::kShaderGray);
    EXPECT_EQ(b->getShaderKind(), CCFlashPlayer::kShaderGray);
    manager->setShaderKind(b, CCFlashPlayer::kShaderSepia);
    EXPECT_EQ(b->getShaderKind(), CCFlashPlayer::kShaderSepia);
    EXPECT_EQ(a->getShaderKind(), CCFlashPlayer::kShaderGray);
}

TEST_F(FlashManagerTest, theSaveToSdCheckBoxNeedsExternalStorageAndShowsTheSetting) {
    EXPECT_EQ(manager->createSaveSdNode(nullptr, nullptr, 0), nullptr) << "no external storage";

    SettingData* settings = SettingData::create();
    GameManager::sharedGameManager()->setSettingData(settings);
    struct Case {
        int move, path;
        bool onSd;
    } cases[] = {{2, 1, true}, {0, 2, true}, {0, 1, false}, {1, 2, false}, {1, 1, false}};
    for (const Case& c : cases) {
        settings->setMoveResourcesType(c.move);
        settings->setResourcePathType(c.path);
        EXPECT_EQ(manager->isCheckSaveSd(), c.onSd) << c.move << ", " << c.path;
    }

    RecordingHost host;
    ASSERT_TRUE(host.answer("isExternalStorageAvailable", "()Z", true));
    settings->setMoveResourcesType(2);
    CCFlashPlayer* node =
        manager->createSaveSdNode(recorder.get(), callfuncND_selector(TouchRecorder::onTouch), -30);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getCurrentSceneIndex(), static_cast<int>(uikit::kSceneSaveSd));
    EXPECT_EQ(node->getContentSize(), CCSize(300, 60));
    CCNode* check = node->getObjectFromIndex(uikit::kSaveSdCheck);
    ASSERT_EQ(check->getChildrenCount(), 1u);
    auto* button = static_cast<TouchSprite*>(check->getChildren()->objectAtIndex(0));
    EXPECT_EQ(button->getTouchPriority(), -30);
    EXPECT_FLOAT_EQ(button->getPressScale(), 1.0f);
    node->setPosition(CCPoint(320, 548));
    scene->addChild(node);
    EXPECT_TRUE(flashtest::near(pixel(182, 566), ccc4(40, 180, 60, 255), 2)) << "the check mark's picture";
}

TEST_F(FlashManagerTest, exchangingLabelsTakeTurnsOf175SecondsEach) {
    CCArray* one = CCArray::create();
    CCLabelBMFont* only = CCLabelBMFont::create("1", "fonts/bmp_fnt_20.fnt");
    scene->addChild(only);
    one->addObject(only);
    manager->setExchangeAnimation(one);
    EXPECT_EQ(only->numberOfRunningActions(), 0u);
    EXPECT_TRUE(only->isVisible());

    CCArray* three = CCArray::create();
    std::vector<CCLabelBMFont*> labels;
    for (const char* text : {"A", "B", "C"}) {
        CCLabelBMFont* label = CCLabelBMFont::create(text, "fonts/bmp_fnt_20.fnt");
        scene->addChild(label);
        three->addObject(label);
        labels.push_back(label);
    }
    manager->setExchangeAnimation(three);
    auto shownNow = [&] {
        std::vector<int> out;
        for (CCLabelBMFont* l : labels) out.push_back(l->isVisible() ? l->getOpacity() : -1);
        return out;
    };
    int frames = 0;
    auto at = [&](float seconds) {
        const int target = static_cast<int>(seconds * 30 + 0.5f) + 1;  // the first step counts no time
        step(target - frames);
        frames = target;
        return shownNow();
    };
    EXPECT_EQ(at(1.0f), (Values{255, -1, -1}));
    EXPECT_EQ(at(2.0f), (Values{-1, 255, -1}));
    EXPECT_EQ(at(4.0f), (Values{-1, -1, 255}));
    EXPECT_EQ(at(5.6f), (Values{255, -1, -1})) << "after the last, the first comes back: 3 × 1.75 s";
    const Values crossing = at(5.25f + 1.625f);  // the middle of the second cycle's first cross-fade
    EXPECT_GT(crossing[0], 0);
    EXPECT_LT(crossing[0], 255);
    EXPECT_GT(crossing[1], 0);
    EXPECT_LT(crossing[1], 255);
    EXPECT_EQ(crossing[2], -1);
    EXPECT_EQ(at(7.2f), (Values{-1, 255, -1}));
}

}  // namespace
