/*
 * Checks how FlashManager fills, resizes, hides and detaches the numbered symbols of players made
 * from one shared parts animation. The fixture points the writable path at a test directory and
 * purges the shared managers, then a test loads small JSON master tables and writes single-colour
 * pictures under the names the manager looks up. Tables and pictures have to be in place before a
 * plate or icon is built from them. Results are read from the node tree, from values reported to a
 * touch recorder, and from pixels of the drawn stage, where a colour tells which picture landed
 * where.
 */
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
#include "FontManager.h"
#include "GameManager.h"
#include "IconImageInfos.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "ObjectData.h"
#include "RarityInfos.h"
#include "SettingData.h"
#include "SkillInfos.h"
#include "TouchSortButton.h"
#include "TouchSprite.h"
#include "UiKitFixture.h"
#include "recording/RecordingHost.h"

using namespace uikittest;
namespace uikit = sample::uikit;
using Values = std::vector<int>;

namespace {

// A parse error is only reported, since ASSERT cannot be used in a function that returns a value,
// and the code goes on. The text must hold a JSON object at its top level, as that is what get()
// asks for.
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
// Also painted on the uchouten badge in the owned-plate test, where the badge is told apart by its
// place.
constexpr flashwriter::Pixel kSmallRarityColour{250, 0, 250, 255};
constexpr flashwriter::Pixel kAttributeColour{0, 0, 250, 255};
constexpr flashwriter::Pixel kRarityColour{250, 250, 0, 255};
constexpr flashwriter::Pixel kPlateColour{0, 120, 120, 255};

class FlashManagerTest : public UiKitTest {
protected:
    // The writable path changes before the user defaults reload, so what they read there comes
    // from the test directory. GameManager is purged before FlashManager is fetched, so no table
    // of an earlier test is left.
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
        // create() hands out an autoreleased object and the tests run frames, so the fixture keeps
        // its own reference, given back in TearDown().
        parts->retain();
    }
    void TearDown() override {
        // Null when SetUp() stopped at its assertion, which comes before the retain; there is then
        // nothing to release.
        if (parts) parts->release();
        FlashManager::purge();
        GameManager::purge();
        CCFileUtils::sharedFileUtils()->setWritablePath(m_oldWritable);
        // Purged after the old path is back, so the next use starts afresh from there and not from
        // this test's directory.
        CCUserDefault::purgeSharedUserDefault();
        UiKitTest::TearDown();
    }
    // A player of one scene of the shared parts animation, on the stage with its origin at (320, 548).
    CCFlashPlayer* shown(unsigned int sceneIndex) {
        CCFlashPlayer* p = CCFlashPlayer::create(uikit::kPartsAnimation);
        p->setSceneForIndex(sceneIndex);
        p->setPosition(CCPoint(320, 548));
        // The scene's reference keeps the player alive, so callers may use the bare pointer across
        // frames while it stays a child.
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
        // The name is found in two steps: youkai 100 has rarity 3, and the row "3" has rarity_id
        // "r3", which ends the file name. The attribute picture carries the number 2 directly.
        writeFile("png/parts/rarity_58x32_r3.png", flashwriter::solidPng(58, 32, kSmallRarityColour));
        writeFile("png/parts/attribute_2.png", flashwriter::solidPng(14, 14, kAttributeColour));
    }
    // The player's youkai: card "7" is youkai 100 at level 5 with 3 bonus points and 1 of its 3 uchouten;
    // card "8" is youkai 100 with every uchouten and no bonus.
    void loadBox() {
        loadYoukai();
        GameManager* hub = GameManager::sharedGameManager();
        // Replaces the character table that loadYoukai() has just set with one that adds the final
        // level and the skill id, so it has to come after that call.
        hub->setCharacters(tableFromJson<CharacterInfos>(
            R"({"mst_character":{"100":{"id":"100","attribute":2,"rarity":3,"final_level":10,"mst_skill_id":11}}})"));
        // Youkai 100 points to skill 11, whose three extensions make 3 the full count: card "8"
        // with 3 gets the max badge, card "7" with 1 the plain one.
        hub->setSkills(tableFromJson<SkillInfos>(
            R"({"mst_skill":{"11":{"id":"11","mst_skill_extension":[{"id":"e1"},{"id":"e2"},{"id":"e3"}]}}})"));
        MyCharacterDictionary* box = MyCharacterDictionary::create();
        box->addCharacter(owned("7", 5, 3, 1));
        box->addCharacter(owned("8", 10, 0, 3));
        hub->setMyCharacters(box);
        writeFile("png/parts/rarity_80x48_r3.png", flashwriter::solidPng(58, 32, kRarityColour));
        writeFile("png/party/plate_z002.png", flashwriter::solidPng(120, 120, kPlateColour));
    }
    // The card is not put into the player's box; loadBox() does that itself. The badge test uses a
    // card made here directly, without any box entry.
    static MyCharacter* owned(const std::string& card, int level, int bonus, int uchouten) {
        MyCharacter* y = MyCharacter::create();
        y->setMyCardNo(card);
        y->setCharacterId("100");
        y->setLevel(level);
        y->setBonusNum(bonus);
        y->setskill_extension_num(uchouten);
        return y;
    }
    static MyCharacter* card(const std::string& cardNo) {
        return GameManager::sharedGameManager()->getMyCharacters()->getMyCharacter(cardNo);
    }
    // A removed symbol keeps its index in the player and only loses its parent, which sets it
    // apart from a hidden one. The index must exist, as the result is not checked for null.
    static bool removed(CCFlashPlayer* p, int index) {
        return p->getObjectFromIndex(index)->getParent() == nullptr;
    }
    ccColor4B pixel(float x, float y) {
        ccColor4B c = drawAndRead(x, y);
        // Alpha is set to 255 here and in opaque(), so a comparison is about the colour alone.
        c.a = 255;
        return c;
    }
    static ccColor4B opaque(flashwriter::Pixel p) { return ccc4(p.r, p.g, p.b, 255); }

    FlashManager* manager = nullptr;
    CCFlashPlayer* parts = nullptr;
    // The buttons are handed recorder.get(), a bare pointer, so the fixture holds the reference
    // for the whole test.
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
    // This list and the next one together name each symbol from 0 to 27 once, so a symbol that
    // changes sides fails one of them.
    for (int i : {0, 14, 15, 5, 10, 11, 7, 6, 12, 13, 1, 9, 16, 18, 19, 25, 26, 27})
        EXPECT_FALSE(plate->getObjectFromIndex(i)->isVisible()) << "symbol " << i;
    for (int i : {2, 3, 4, 8, 17, 20, 21, 22, 23, 24})
        EXPECT_TRUE(plate->getObjectFromIndex(i)->isVisible()) << "symbol " << i;
    CCNode* attribute = plate->getObjectFromIndex(uikit::kFacePlateAttribute);
    ASSERT_EQ(attribute->getChildrenCount(), 1u);
    auto* icon = static_cast<CCNode*>(attribute->getChildren()->objectAtIndex(0));
    EXPECT_EQ(icon->getAnchorPoint(), CCPointZero);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 2) << "the 14-point icon stretched over the 28-point symbol";

    // With the plate's origin on (320, 548), the pixel (300, 530) is the offset (-20, -18) and
    // (266, 494) is (-54, -54), at the corner opposite the attribute icon's (30, 30).
    plate->setPosition(CCPoint(320, 548));
    scene->addChild(plate);
    EXPECT_TRUE(flashtest::near(pixel(300, 530), opaque(kFaceColour))) << "the face picture over symbol 3";
    EXPECT_TRUE(flashtest::near(pixel(266, 494), opaque(kSmallRarityColour))) << "the small rarity icon";
    EXPECT_TRUE(flashtest::near(pixel(320 + 30, 548 + 30), opaque(kAttributeColour))) << "the attribute icon";
}

TEST_F(FlashManagerTest, aFacePlateOfAnUnknownYoukaiIsTheBareSceneWithTheSameSymbolsHidden) {
    // No test table is loaded here. An unknown id still gives a plate, unlike createFaceSet2(),
    // which returns null for a card the player does not own.
    CCFlashPlayer* plate = manager->createFaceSet(parts, "999", true);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getContentSize(), CCSize(120, 120));
    EXPECT_FALSE(plate->getObjectFromIndex(9)->isVisible());
    EXPECT_EQ(plate->getObjectFromIndex(uikit::kFacePlateAttribute)->getChildrenCount(), 0u);
}

TEST_F(FlashManagerTest, aButtonPutIntoASymbolIsCentredInItAndTakesTouchesThere) {
    CCFlashPlayer* box = shown(uikit::kSceneSaveSd);
    // The tag 5 comes before the touch priority -5 in this call; createBtnSort() takes these two
    // the other way round.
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
    // The tap lies at the offset (-120, 0), the middle of the check symbol. One tap gives two
    // reports, 0 and then 1, and both must have come within these frames.
    step(10);
    EXPECT_EQ(recorder->values(), (Values{0, 1}));
    EXPECT_EQ(recorder->reports.back().sender, button);

    // A ready-made sprite is not copied: the same pointer comes back, moved to the middle of the
    // 300 × 60 symbol, (150, 30), with its tag set.
    TouchSprite* own = TouchSprite::create(CCSize(10, 10), nullptr, nullptr, 0, 1.05f);
    EXPECT_EQ(manager->addTouchSpriteToFlashSprite(box, 0, own, 8, -3, 1.2f), own);
    EXPECT_EQ(own->getPosition(), CCPoint(150, 30));
    EXPECT_EQ(own->getTag(), 8);

    CCFlashPlayer* inner = CCFlashPlayer::create(uikit::kPartsAnimation);
    // The size has to be set before the call, because the wrapper takes its touch area from it and
    // centres the node in it: 30 × 16 gives (15, 8).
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
    // Captures from here on, so it must exist before the calls whose messages are checked.
    lvtest::LogCapture log;
    EXPECT_EQ(manager->addTouchSpriteToFlashSprite(plate, uikit::kFacePlateUchouten, uikit::kCheckOnPicture,
                                                   nullptr, nullptr, 0, 0, 1.05f),
              nullptr);
    EXPECT_TRUE(log.contains("symbol 26 is a CCMovieClip"));
    // Index 40 is past the scene's symbols, while 26 above exists but is of the wrong kind. Both
    // give null, with different messages.
    EXPECT_EQ(manager->createBtnSort(plate, 40, nullptr, nullptr, 502, 0, 1), nullptr);
    EXPECT_TRUE(log.contains("has no symbol 40"));
    // Here the symbol is right and the picture file is missing. Nothing may be left behind in the
    // symbol, hence the child count after it.
    EXPECT_EQ(manager->addTouchSpriteToFlashSprite(plate, 3, "png/none.png", nullptr, nullptr, 0, 0, 1.05f),
              nullptr);
    EXPECT_EQ(plate->getObjectFromIndex(3)->getChildrenCount(), 0u);
}

TEST_F(FlashManagerTest, aSortButtonIsCentredInTheSymbolAndTakesSeveralTaps) {
    CCFlashPlayer* box = shown(uikit::kSceneSaveSd);
    // The last two arguments are the priority -7 and the tag 12, in the reverse of the order
    // addTouchSpriteToFlashSprite() uses.
    TouchSortButton* sort = manager->createBtnSort(box, 0, recorder.get(),
                                                   callfuncND_selector(TouchRecorder::onTouch), 211, -7, 12);
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->getParent(), box->getObjectFromIndex(0));
    EXPECT_EQ(sort->getPosition(), CCPoint(150, 30));
    EXPECT_TRUE(sort->isMultiPush());
    EXPECT_EQ(sort->getTag(), 12);
    EXPECT_EQ(sort->getTouchPriority(), -7);
    // The second round is what matters: a button that took a single tap would leave {0, 1} and not
    // {0, 1, 0, 1}.
    for (int i = 0; i < 2; ++i) {
        tap(320, 548);
        step(10);
    }
    EXPECT_EQ(recorder->values(), (Values{0, 1, 0, 1}));
}

// The steps share one plate and build on each other. Size and visibility come first, because the
// later steps detach the symbols they use.
TEST_F(FlashManagerTest, sizesPicturesAndVisibilityFollowTheSymbols) {
    CCFlashPlayer* plate = shown(uikit::kSceneFacePlate);
    manager->setFlashSpriteSizeToPlayer(plate, uikit::kFacePlateFrame);
    EXPECT_EQ(plate->getContentSize(), CCSize(120, 130));
    // Measures a symbol inside the movie clip, child 0 of it, and gives its 30 × 30 to the whole
    // player.
    manager->setMovieClipSizeToPlayer(plate, uikit::kFacePlateUchouten, 0);
    EXPECT_EQ(plate->getContentSize(), CCSize(30, 30));

    writeFile("png/big.png", flashwriter::solidPng(50, 20, kFaceColour));
    manager->changeDisplayFrameOfFlashSprite(plate, uikit::kFacePlateFace, "png/big.png");
    EXPECT_EQ(plate->getObjectFromIndex(uikit::kFacePlateFace)->getContentSize(), CCSize(50, 20));
    // A file that cannot be loaded leaves the picture set just before, so the size stays 50 × 20
    // and does not go to zero.
    manager->changeDisplayFrameOfFlashSprite(plate, uikit::kFacePlateFace, "png/none.png");
    EXPECT_EQ(plate->getObjectFromIndex(uikit::kFacePlateFace)->getContentSize(), CCSize(50, 20)) << "kept";
    // The cast picks the overload that takes a sprite. There is nothing to compare; the call only
    // has to return when given null.
    manager->changeDisplayFrameOfFlashSprite(static_cast<CCFlashSprite*>(nullptr), "png/big.png");

    manager->setVisibleToNode(plate, 5, false);
    EXPECT_FALSE(plate->getObjectFromIndex(5)->isVisible());
    auto* clip = static_cast<CCMovieClip*>(plate->getObjectFromIndex(uikit::kFacePlateUchouten));
    manager->setVisibleToNode(clip, 0, false);
    EXPECT_FALSE(clip->getObjectFromIndex(0)->isVisible());

    CCNode* tagged = CCNode::create();
    // The tag is what finds this child. The next child is added without one, so only
    // removeAllChildren() is asked to take it away.
    plate->getObjectFromIndex(6)->addChild(tagged, 0, 77);
    manager->removeFlashSpriteChildByTag(plate, 6, 77);
    EXPECT_EQ(tagged->getParent(), nullptr);
    plate->getObjectFromIndex(6)->addChild(CCNode::create());
    manager->removeAllChildren(plate, 6);
    EXPECT_EQ(plate->getObjectFromIndex(6)->getChildrenCount(), 0u);

    CCNode* face = plate->getObjectFromIndex(uikit::kFacePlateFace);
    // removeMovieClip() looks at the symbol's kind before it acts, so the face, a plain flash
    // sprite, stays until removeFlashSprite() is called for it.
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
    // A node can have only one parent, so the symbol must leave the plate before it is added
    // elsewhere with z-order 3 and tag 44. It is the symbol itself that moves, not a copy.
    manager->addFlashSpriteToOtherNode(plate, uikit::kFacePlateLevel, elsewhere, 3, 44);
    EXPECT_EQ(level->getParent(), elsewhere);
    EXPECT_EQ(level->getZOrder(), 3);
    EXPECT_EQ(level->getTag(), 44);
}

TEST_F(FlashManagerTest, anotherPlayerGoesOverTheSymbolsCentre) {
    CCFlashPlayer* button = shown(uikit::kSceneSortButton);
    CCFlashPlayer* other = CCFlashPlayer::create(uikit::kPartsAnimation);
    // The other player becomes a sibling of the symbol, not its child, so its position is in the
    // button's coordinates: (-60 + 120 / 2, 15 - 30 / 2) = (0, 0).
    manager->setFlashPlayerOnFlashPlayer(button, uikit::kSortButtonTitle, other);
    EXPECT_EQ(other->getParent(), button);
    EXPECT_EQ(other->getAnchorPoint(), CCPointZero);
    // The title symbol's top-left corner is (-60, 15) and it is 120 × 30.
    EXPECT_EQ(other->getPosition(), CCPoint(0, 0));

    // The bar comes back without a parent, and the caller has to add it. Its anchor is the middle
    // of its left edge and it sits on the symbol's left edge at half height: x -60, y 15 - 15 = 0.
    CCSprite* bar = manager->createProgressBar(button, uikit::kSortButtonTitle, uikit::kCheckOnPicture, 9);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_EQ(bar->getAnchorPoint(), CCPoint(0, 0.5f));
    EXPECT_EQ(bar->getPosition(), CCPoint(-60, 0));
    EXPECT_EQ(bar->getTag(), 9);
}

TEST_F(FlashManagerTest, controlsInSymbolsTakeTheSymbolsSizeAndTheirSettings) {
    CCFlashPlayer* box = shown(uikit::kSceneSaveSd);
    // The scale is there to test the correction. The symbol's bounding box becomes 460 wide, the
    // edit box takes that size and is scaled by 1 / 2, so inside the doubled symbol it again
    // covers 460 points.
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
        // Each kind of volume has its own upper end, and 0.9 lies above all three, so every slider
        // must stop at its own maximum.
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
    // The other side of the limit: 0.2 is below the sound effect maximum of 0.45 and must come
    // through unchanged.
    CCControlSlider* low = manager->createSeVolumeSlider(box, 0, 0.2f, nullptr, nullptr);
    EXPECT_FLOAT_EQ(low->getValue(), 0.2f);
}

TEST_F(FlashManagerTest, theShaderKindReachesEveryPlayerBelowTheNode) {
    CCNode* root = CCNode::create();
    CCFlashPlayer* a = CCFlashPlayer::create(uikit::kPartsAnimation);
    CCFlashPlayer* b = CCFlashPlayer::create(uikit::kPartsAnimation);
    root->addChild(a);
    a->addChild(CCNode::create());
    // A plain node stands between the two players, so the walk has to go on through nodes that
    // have no shader kind. lastObject() picks the node just added, after the children the player
    // already has.
    static_cast<CCNode*>(a->getChildren()->lastObject())->addChild(b);
    manager->setShaderKind(root, CCFlashPlayer::kShaderGray);
    EXPECT_EQ(a->getShaderKind(), CCFlashPlayer::kShaderGray);
    EXPECT_EQ(b->getShaderKind(), CCFlashPlayer::kShaderGray);
    // Started at the inner player, the change goes downwards only, so the outer one stays gray.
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
    // In these rows a move type of 2 gives true although the path is 1, and a move type of 1 gives
    // false whatever the path. Only at 0 does the path decide: 2 is true, 1 is false.
    for (const Case& c : cases) {
        settings->setMoveResourcesType(c.move);
        settings->setResourcePathType(c.path);
        EXPECT_EQ(manager->isCheckSaveSd(), c.onSd) << c.move << ", " << c.path;
    }

    // The host must be there and answer before the node is made; without it the same call returned
    // null at the top of the test. "()Z" is the JNI signature of a method without arguments that
    // returns a boolean.
    RecordingHost host;
    ASSERT_TRUE(host.answer("isExternalStorageAvailable", "()Z", true));
    // The loop left the settings at a pair that means unchecked. This one turns the check on,
    // which the pixel at the end depends on.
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
    // The offset is (-138, 18), two points inside the top-left corner of the check symbol, so the
    // picture has to fill the symbol up to its edge.
    EXPECT_TRUE(flashtest::near(pixel(182, 566), ccc4(40, 180, 60, 255), 2)) << "the check mark's picture";
}

TEST_F(FlashManagerTest, exchangingLabelsTakeTurnsOf175SecondsEach) {
    CCArray* one = CCArray::create();
    CCLabelBMFont* only = CCLabelBMFont::create("1", "fonts/bmp_fnt_20.fnt");
    scene->addChild(only);
    one->addObject(only);
    // A single label has nothing to take turns with, so it must get no action and stay visible.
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
        // A hidden label is written as -1, so it cannot be mistaken for a visible one that has
        // faded to opacity 0.
        for (CCLabelBMFont* l : labels) out.push_back(l->isVisible() ? l->getOpacity() : -1);
        return out;
    };
    int frames = 0;
    auto at = [&](float seconds) {
        // Turns a time since the start into a frame count at 30 frames a second: 1.0 s gives 30 +
        // 1 = 31. Only the difference to the frames already run is stepped, so the times must be
        // asked for in rising order.
        const int target = static_cast<int>(seconds * 30 + 0.5f) + 1;  // the first step counts no time
        step(target - frames);
        frames = target;
        return shownNow();
    };
    EXPECT_EQ(at(1.0f), (Values{255, -1, -1}));
    EXPECT_EQ(at(2.0f), (Values{-1, 255, -1}));
    EXPECT_EQ(at(4.0f), (Values{-1, -1, 255}));
    EXPECT_EQ(at(5.6f), (Values{255, -1, -1})) << "after the last, the first comes back: 3 × 1.75 s";
    // A turn is 1.75 s, so a cross-fade with its middle at 1.625 s takes the last 0.25 s of it.
    // Halfway, both labels are visible and neither is at 0 or 255, while the third stays hidden.
    const Values crossing = at(5.25f + 1.625f);  // the middle of the second cycle's first cross-fade
    EXPECT_GT(crossing[0], 0);
    EXPECT_LT(crossing[0], 255);
    EXPECT_GT(crossing[1], 0);
    EXPECT_LT(crossing[1], 255);
    EXPECT_EQ(crossing[2], -1);
    // 7.2 - 5.25 = 1.95 s into the second cycle, just after the first turn, so the second label
    // stands alone at full opacity.
    EXPECT_EQ(at(7.2f), (Values{-1, 255, -1}));
}

TEST_F(FlashManagerTest, anOwnedYoukaisFacePlateShowsItsPicturesLevelBonusAndUchoutenBadge) {
    loadBox();
    // Has to be written before the plate is built. The badge pixel further down looks for this
    // colour at the offset (45, -45).
    writeFile("png/parts/i_uchoten_01.png", flashwriter::solidPng(30, 30, kSmallRarityColour));
    CCArray* labels = CCArray::create();
    // 31 and 32 become the tags of the level and bonus labels, and the array collects both in that
    // order. The last argument asks for the badge.
    CCFlashPlayer* plate = manager->createFaceSet2(parts, "7", 31, 32, true, labels, true);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getContentSize(), CCSize(120, 130)) << "sized to symbol 17";
    EXPECT_FLOAT_EQ(plate->getPositionY(), 8) << "raised for the badge";
    for (int i : {2, 4, 5, 6, 15, 7, 8, 10, 11, 12, 13, 16, 18, 19, 25})
        EXPECT_FALSE(plate->getObjectFromIndex(i)->isVisible()) << "symbol " << i;
    ASSERT_EQ(labels->count(), 2u);
    auto* level = static_cast<CCLabelBMFont*>(labels->objectAtIndex(0));
    auto* bonus = static_cast<CCLabelBMFont*>(labels->objectAtIndex(1));
    EXPECT_STREQ(level->getString(), "Lv.5");
    EXPECT_EQ(level->getTag(), 31);
    EXPECT_EQ(level->getParent(), plate->getObjectFromIndex(uikit::kFacePlateLevel));
    EXPECT_EQ(level->getAnchorPoint(), CCPoint(0, 0.5f)) << "left aligned";
    EXPECT_STREQ(bonus->getString(), "+3");
    EXPECT_EQ(bonus->getTag(), 32);
    EXPECT_EQ(bonus->getShaderProgram(), FontManager::sharedFontManager()->getCyanShader());
    EXPECT_TRUE(removed(plate, uikit::kFacePlateUchoutenMax)) << "below the maximum: the plain badge";
    auto* clip = static_cast<CCMovieClip*>(plate->getObjectFromIndex(uikit::kFacePlateUchouten));
    EXPECT_FALSE(removed(plate, uikit::kFacePlateUchouten));
    CCNode* plateSymbol = plate->getObjectFromIndex(uikit::kFacePlatePlate);
    ASSERT_EQ(plateSymbol->getChildrenCount(), 1u) << "the gold rarity line of rarity 3";
    EXPECT_EQ(static_cast<CCNode*>(plateSymbol->getChildren()->objectAtIndex(0))->getAnchorPoint(),
              CCPointZero);

    // This overload takes the card object instead of its number, and null in place of the label
    // array. The clip is fetched again because each plate has its own symbols.
    CCFlashPlayer* again = manager->createFaceSet2(parts, card("7"), 0, 0, false, nullptr, true);
    clip = static_cast<CCMovieClip*>(again->getObjectFromIndex(uikit::kFacePlateUchouten));
    // Replaces any raise made for the badge, so the pixel offsets below count from the plate's
    // origin alone.
    again->setPosition(CCPoint(320, 548));
    scene->addChild(again);
    EXPECT_TRUE(flashtest::near(pixel(300, 530), opaque(kFaceColour))) << "the face";
    EXPECT_TRUE(flashtest::near(pixel(263, 548), opaque(kPlateColour))) << "the plate of its attribute";
    EXPECT_TRUE(flashtest::near(pixel(266, 602), opaque(kRarityColour))) << "the rarity icon";
    EXPECT_TRUE(flashtest::near(pixel(320 + 45, 548 - 45), opaque(kSmallRarityColour))) << "the badge";
    EXPECT_EQ(clip->getObjectFromIndex(0)->getContentSize(), CCSize(30, 30));
    // Counts nearly white pixels in the strip of the level text. None of the five picture colours
    // has all three channels above 240, so those pictures cannot add to the count.
    const Ink text = inkIn(CCRect(264, 490, 112, 24),
                           [](const ccColor4B& c) { return c.r > 240 && c.g > 240 && c.b > 240; });
    EXPECT_GT(text.count, 20) << "the level written over symbol 14";
}

TEST_F(FlashManagerTest, aFullUchoutenShowsTheMaxBadgeAndNoneOrHiddenShowsNoBadgeAtAll) {
    loadBox();
    // At most one of the two badge symbols stays on a plate: the max badge at 3 of 3, the plain
    // one below that, and neither when the badge is not asked for.
    CCFlashPlayer* full = manager->createFaceSet2(parts, "8", 0, 0, true, nullptr, true);
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(removed(full, uikit::kFacePlateUchouten));
    EXPECT_FALSE(removed(full, uikit::kFacePlateUchoutenMax));

    // Card "7" has a badge when the last argument is true. With false both symbols go, and the
    // plate is not raised either: y is 0 instead of 8.
    CCFlashPlayer* hidden = manager->createFaceSet2(parts, "7", 0, 0, true, nullptr, false);
    EXPECT_TRUE(removed(hidden, uikit::kFacePlateUchouten));
    EXPECT_TRUE(removed(hidden, uikit::kFacePlateUchoutenMax));
    EXPECT_FLOAT_EQ(hidden->getPositionY(), 0);

    CCArray* labels = CCArray::create();
    // The plate itself is dropped, as only the array matters. Card "8" has 0 bonus points, so the
    // level label is the only entry.
    manager->createFaceSet2(parts, "8", 0, 0, true, labels, true);
    EXPECT_EQ(labels->count(), 1u) << "no bonus points, no bonus label";
    EXPECT_EQ(manager->createFaceSet2(parts, "99", 0, 0, true, nullptr, true), nullptr) << "not the player's";
    EXPECT_EQ(manager->createFaceSet2("99", true), nullptr);

    // The short form takes no array, so it must start the exchange itself. Both labels hang in the
    // one level symbol, and a running action on each shows that they alternate; a lone label would
    // have none.
    CCFlashPlayer* own = manager->createFaceSet2("7", true);
    ASSERT_NE(own, nullptr);
    CCNode* levelSymbol = own->getObjectFromIndex(uikit::kFacePlateLevel);
    ASSERT_EQ(levelSymbol->getChildrenCount(), 2u);
    for (CCObject* label : *levelSymbol->getChildren())
        EXPECT_GT(static_cast<CCNode*>(label)->numberOfRunningActions(), 0u) << "level and bonus take turns";
}

TEST_F(FlashManagerTest, theUchoutenBadgeAloneKeepsOnlyItsClip) {
    loadBox();
    // Card "9" was never put into the box: the count is read from the object passed in, and 0
    // gives null rather than an empty player.
    EXPECT_EQ(manager->getUchotenIcon(owned("9", 1, 0, 0), parts), nullptr) << "no points, no badge";
    // Null instead of the shared parts is allowed here, and a badge must still come back.
    CCFlashPlayer* badge = manager->getUchotenIcon(card("7"), nullptr);
    ASSERT_NE(badge, nullptr);
    // Every symbol below the clip's index, 0 to 25, has to be detached and not just hidden, so
    // that nothing of the plate goes with the badge.
    for (int i = 0; i < uikit::kFacePlateUchouten; ++i) EXPECT_TRUE(removed(badge, i)) << "symbol " << i;
    EXPECT_FALSE(removed(badge, uikit::kFacePlateUchouten));
    EXPECT_TRUE(removed(badge, uikit::kFacePlateUchoutenMax));
    CCFlashPlayer* max = manager->getUchotenIcon(card("8"), parts);
    EXPECT_TRUE(removed(max, uikit::kFacePlateUchouten));
    EXPECT_FALSE(removed(max, uikit::kFacePlateUchoutenMax));
}

TEST_F(FlashManagerTest, itemIconsKeepTheSymbolsOfThePicturesTheyHave) {
    loadYoukai();
    // The row is matched by type 2 and id "13" and names stone.png, which is looked up under
    // png/item/; the picture has to be written there before an icon is made.
    GameManager::sharedGameManager()->setIconImageInfos(tableFromJson<IconImageInfos>(
        R"({"mst_icon_image":{"1":{"id":"1","obj_type":2,"obj_id":"13","file_name":"stone.png","view_name":"石"}}})"));
    writeFile("png/item/stone.png", flashwriter::solidPng(80, 80, kFaceColour));
    auto object = [](int type, const std::string& id) {
        ObjectData* o = ObjectData::create();
        o->setType(type);
        o->setId(id);
        return o;
    };
    struct Case {
        int type;
        const char* id;
        // Each row splits the symbols 0, 1, 3 and 4 between the two lists, so none of them goes
        // unchecked. Symbols 5, 6 and 7 are removed in every case and are tested apart.
        std::vector<int> kept, removed;
        const char* base;
    } cases[] = {
        {2, "13", {1, 0}, {3, 4}, "png/parts/ya_sozaibase03.png"},
        {3, "100", {3, 4, 0}, {1}, "png/parts/ya_sozaibase02.png"},
        {3, "404", {3}, {4, 1, 0}, nullptr},
        {1, "4", {0}, {1, 3, 4}, "png/parts/ya_sozaibase11.png"},
        {6, "16", {0}, {1, 3, 4}, "png/parts/ya_sozaibase11.png"},
        {6, "7", {}, {0, 1, 3, 4}, nullptr},
    };
    for (const Case& c : cases) {
        // The youkai rows pass null and the others the shared parts, so both ways of making the
        // player are covered. Even type 6 with id "7", which keeps none of the listed symbols,
        // must give an icon and not null.
        CCFlashPlayer* icon = manager->createItemIcon(object(c.type, c.id), c.type == 3 ? nullptr : parts);
        ASSERT_NE(icon, nullptr);
        for (int i : c.kept) EXPECT_FALSE(removed(icon, i)) << c.type << "/" << c.id << " symbol " << i;
        for (int i : c.removed) EXPECT_TRUE(removed(icon, i)) << c.type << "/" << c.id << " symbol " << i;
        for (int i : {5, 6, 7}) EXPECT_TRUE(removed(icon, i));
    }
    // The icons of the loop were never put on the stage, so one more is made and drawn to see that
    // the picture from the icon row really shows.
    CCFlashPlayer* stone = manager->createItemIcon(object(2, "13"), parts);
    stone->setPosition(CCPoint(320, 548));
    scene->addChild(stone);
    EXPECT_TRUE(flashtest::near(pixel(320, 548 + 30), opaque(kFaceColour))) << "the icon row's picture";
    ASSERT_EQ(FlashManager::getItemBaseFileName(3), "png/parts/ya_sozaibase03.png");
    EXPECT_EQ(FlashManager::getItemBaseFileName(6), "");
}

}  // namespace
