// The screen base's party face tile over the UI kit's shared parts artwork: what each screen number
// keeps, removes and adds.

#include "MainLayer.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include "CCArray.h"
#include "CCLabelBMFont.h"
#include "CharacterInfos.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyPartyDetail.h"
#include "Pieces.h"
#include "TouchSprite.h"
#include "../../UICommon/UiKitFixture.h"

namespace {

namespace uikit = sample::uikit;

class FaceSetTest : public uikittest::UiKitTest {
protected:
    // Fills a fresh GameManager with the least a tile needs. The member's card number "7" finds
    // the youkai in the box, and the youkai's character id "100" finds the master entry; if either
    // key stops matching, there is no youkai or no character data to draw from.
    void SetUp() override {
        UiKitTest::SetUp();
        GameManager::purge();
        GameManager* hub = GameManager::sharedGameManager();
        picojson::value v;
        // picojson::parse returns its error text, so an empty string means success.
        ASSERT_EQ("", picojson::parse(v, R"({"mst_character":{"100":{"id":"100","attribute":2,"rarity":3}}})"));
        CharacterInfos* characters = CharacterInfos::create();
        characters->fromJson(v.get<picojson::object>());
        hub->setCharacters(characters);
        MyCharacter* youkai = MyCharacter::create();
        youkai->setMyCardNo("7");
        youkai->setCharacterId("100");
        youkai->setLevel(5);
        MyCharacterDictionary* box = MyCharacterDictionary::create();
        box->addCharacter(youkai);
        hub->setMyCharacters(box);
        member = MyPartyDetail::create();
        member->setMyCardNo("7");
    }
    void TearDown() override {
        // GameManager is shared by the whole process, so this test's characters and box are
        // dropped before the next test runs.
        GameManager::purge();
        UiKitTest::TearDown();
    }
    // Counts direct children only, so a label nested inside one of the tile's parts does not
    // count. A node without children may have no array at all, hence the check in the loop.
    static int labels(CCNode* tile) {
        int n = 0;
        CCArray* children = tile->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i))) ++n;
        return n;
    }
    // The player still returns a part by its index after the part was taken off the tile; a
    // missing parent is what tells that it was removed.
    static bool attached(CCFlashPlayer* tile, int index) { return tile->getObjectFromIndex(index)->getParent(); }
    static unsigned int childrenOf(CCFlashPlayer* tile, int index) {
        return tile->getObjectFromIndex(index)->getChildrenCount();
    }
    MyPartyDetail* member = nullptr;
};

TEST_F(FaceSetTest, theFaceOnlyTileHasNoLevelAndKeepsItsLowerParts) {
    CCFlashPlayer* tile = MainLayer::createFaceSet(MainLayer::kFaceSetOnly, member, MainLayer::kCharacterLeader);
    ASSERT_NE(nullptr, tile);
    EXPECT_EQ(0, labels(tile));
    EXPECT_TRUE(attached(tile, 12));
    EXPECT_TRUE(attached(tile, 13));
    EXPECT_TRUE(attached(tile, 6)) << "the leader mark stays";
    // Two different outcomes are checked: these parts have lost their parent, while the next group
    // is still found by index and is merely invisible.
    for (int removed : {5, 7, 8, 10, 11, 15, 26, 27}) EXPECT_FALSE(attached(tile, removed)) << removed;
    for (int hidden : {4, 18, 19, 25}) EXPECT_FALSE(tile->getObjectFromIndex(hidden)->isVisible()) << hidden;
    // The tile reports the plate's size as its own, so code that lays tiles out can rely on
    // getContentSize.
    EXPECT_EQ(CCSize(uikit::kFacePlateBox.width, uikit::kFacePlateBox.height), tile->getContentSize());
}

TEST_F(FaceSetTest, theQuestPartyTileShowsTheLevelAndTheRarityLineOthersShowOnlyTheLevel) {
    CCFlashPlayer* party =
        MainLayer::createFaceSet(MainLayer::kFaceSetQuestParty, member, MainLayer::kCharacterNoLeaderMark);
    CCFlashPlayer* home = MainLayer::createFaceSet(101, member, MainLayer::kCharacterNoLeaderMark);
    // The third tile is the baseline: it has no level label, and its mark of 0 shows that leaving
    // the leader part alone differs from asking for no leader mark, which removes it.
    CCFlashPlayer* face = MainLayer::createFaceSet(MainLayer::kFaceSetOnly, member, 0);
    ASSERT_NE(nullptr, party);
    ASSERT_NE(nullptr, home);
    ASSERT_NE(nullptr, face);
    for (CCFlashPlayer* tile : {party, home}) {
        EXPECT_EQ(1, labels(tile));
        EXPECT_FALSE(attached(tile, 12));
        EXPECT_FALSE(attached(tile, 13));
        EXPECT_FALSE(attached(tile, 6)) << "no leader mark";
    }
    EXPECT_TRUE(attached(face, 6)) << "mark 0 leaves the tile's own part";
    // The gold line is an extra child of part 1. Comparing the tiles with each other, not with a
    // fixed count, keeps the test independent of how many children the artwork gives the plate.
    EXPECT_EQ(childrenOf(home, 1) + 1, childrenOf(party, 1)) << "the gold line on the plate, for 205 only";
    EXPECT_EQ(childrenOf(face, 1), childrenOf(home, 1));
}

TEST_F(FaceSetTest, aNumberIconSitsOnTheButtonAtThePointWithTheNumberOverItsCountPlace) {
    TouchSprite* button = TouchSprite::create(CCSize(200, 100), nullptr, nullptr, 0, 1.0f);
    ASSERT_NE(nullptr, button);
    button->setPosition(CCPoint(300, 500));
    scene->addChild(button);
    // One digit and three digits, because the label's width changes with the number and it must
    // still land on the count's place.
    for (const int number : {3, 120}) {
        SCOPED_TRACE(number);
        const CCPoint at(150, 80);
        MainLayer::setNumberIconOnTouchSprite(button, at, number);
        ASSERT_NE(nullptr, button->getChildren());
        // The icon is added after whatever the button already holds, so it is the last child; in
        // the same way the label is the icon's last child.
        auto* icon = dynamic_cast<CCFlashPlayer*>(button->getChildren()->lastObject());
        ASSERT_NE(nullptr, icon);
        EXPECT_EQ(static_cast<int>(sample::missions::kBadgeScene), icon->getCurrentSceneIndex());
        EXPECT_EQ(at, icon->getPosition());
        CCNode* count = icon->getObjectFromIndex(1);
        ASSERT_NE(nullptr, count);
        auto* label = dynamic_cast<CCLabelBMFont*>(icon->getChildren()->lastObject());
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(std::to_string(number), label->getString());
        EXPECT_TRUE(count->boundingBox().containsPoint(label->getPosition())) << "written over symbol 1";
        // The badge is drawn where the point lies on the screen.
        const CCPoint world = button->convertToWorldSpace(at);
        // The box is measured from the icon's own origin, so adding its left and bottom to the
        // world point gives the badge's rectangle on the screen.
        const sample::uikit::Box b = sample::missions::kBadgeBox;
        const Ink red = inkIn(CCRect(world.x + b.left, world.y + b.bottom, b.width, b.height), [](const ccColor4B& c) {
            return looksLike(c, {sample::missions::kBadgeColour.r, sample::missions::kBadgeColour.g,
                                 sample::missions::kBadgeColour.b}, 6);
        });
        // A floor instead of an exact area, because the number is drawn over the badge and hides
        // some of its colour.
        EXPECT_GT(red.count, 300);
        // Taken off so that the ink counted for 120 cannot come from the badge left by 3.
        icon->removeFromParentAndCleanup(true);
    }
    // A missing button must simply be ignored; getting past this call is the whole check.
    MainLayer::setNumberIconOnTouchSprite(nullptr, CCPointZero, 1);
}

// A tile is refused in two ways: card number "99" is not in the box, and there may be no member at
// all. Callers have to be ready for a null tile.
TEST_F(FaceSetTest, aMemberWithoutAYoukaiGetsNoTile) {
    MyPartyDetail* empty = MyPartyDetail::create();
    empty->setMyCardNo("99");
    EXPECT_EQ(nullptr, MainLayer::createFaceSet(101, empty, 1));
    EXPECT_EQ(nullptr, MainLayer::createFaceSet(101, nullptr, 1));
}

}  // namespace
