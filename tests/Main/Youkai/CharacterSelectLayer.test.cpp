// The owned-youkai list on real GL over the sample player's box: the cells in the stored order with
// pictures only while in view, the sort popup changing the order, partition bars with their counts and
// stored open flags, taps and long presses (the member and detail popups, the take-out cell, return),
// the marks and touch modes of chosen, leader, errand and cost-over youkai, the count against the box
// size, and the remembered scroll offset.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCUserDefault.h"
#include "CCValue.h"
#include "CharacterDetailEntityLayer.h"
#include "CharacterDetailLayer.h"
#include "CharacterInfo.h"
#include "CharacterListRules.h"
#include "CharacterSelectLayer.h"
#include "CharacterSelectSortLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "PlayerInfo.h"
#include "SettingData.h"
#include "TouchSortButton.h"
#include "TouchSprite.h"
#include "UserInfo.h"
#include "PartyMemberLayer.h"
#include "YoukaiScreenFixture.h"

namespace {

namespace w = sample::world;
namespace y = sample::youkai;
using L = CharacterSelectLayer;

// Every test goes through open(), which leaves the list settled enough for taps and pixel reads.
// Checks then come from three sides: the list's own getters, the nodes in its cells, and the ink
// drawn on screen. What the list hands back on closing is read from host->closed.
class CharacterSelectLayerTest : public youkaitest::YoukaiScreenTest {
protected:
    void SetUp() override {
        YoukaiScreenTest::SetUp();
        // The sort is kept in the shared user defaults, and some tests here change it. Without
        // this reset a test could inherit a grouped sort, and its cell positions would then be
        // shifted by bars.
        CCUserDefault::sharedUserDefault()->setIntegerForKey(youkailist::kSortKey, youkailist::kDefaultSort);
    }

    // A list made and set up by the caller, opened over the host, with its buttons live.
    L* open(const std::function<void(L*)>& setUp = {}) {
        L* list = L::create();
        if (!list) return nullptr;
        // The caller's settings go in before the list is added and animated in, so marks, limits
        // and the take-out cell are known when it opens.
        if (setUp) setUp(list);
        host->addChild(list);
        list->animeIn();
        // Both buttons must exist before a test may tap; the frames after that let the cells reach
        // their places, since taps and pixel reads use their positions.
        const bool live = until([&] { return list->getReturnButton() && list->getSortButton(); });
        EXPECT_TRUE(live);
        frames(14);  // the cells slide in
        return live ? list : nullptr;
    }
    static TouchSprite* cell(L* list, unsigned int i) {
        // The index counts everything in the grid, including bars and the take-out cell, so it
        // equals the youkai's position only in a list without them.
        return dynamic_cast<TouchSprite*>(list->getButtons()->objectAtIndex(i));
    }
    // The card numbers of the youkai cells in list order.
    static std::vector<std::string> shownCards(L* list) { return L::cardsOf(list->getYoukaiList()); }
    static MyCharacter* owned(const std::string& cardNo) { return hub()->getMyCharacters()->getMyCharacter(cardNo); }
    static PlayerInfo* player() { return hub()->getUserInfo()->getPlayerInfo(); }
    // The cards of the box sorted by the key through the owned youkai's own compare, ties by input order.
    static std::vector<std::string> boxOrder(SortTypes type) {
        std::vector<std::string> cards;
        for (const w::OwnedYoukai& o : w::kBox) cards.push_back(o.cardNo);
        // The expected order comes from the same rule function that CharacterListRules.test.cpp
        // pins with fixed results. Comparing with it shows that the list applies the rule, not
        // that the rule is right.
        return youkailist::sortCards(type, cards, owned);
    }
    int inkOfColour(const CCRect& area, sample::Colour c, int tolerance = 10) {
        return inkIn(area, [&](const ccColor4B& p) { return looksLike(p, {c.r, c.g, c.b}, tolerance); }).count;
    }
    static CCRect worldRect(CCNode* node) {
        const CCSize& s = node->getContentSize();
        // Two opposite corners are converted and then put in order, so a flipped node still gives
        // a positive rectangle: corners (300, 200) and (200, 300) become origin (200, 200) with
        // size 100 by 100.
        const CCPoint a = node->convertToWorldSpace(CCPointZero), b = node->convertToWorldSpace(CCPoint(s.width, s.height));
        return CCRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
};

TEST_F(CharacterSelectLayerTest, theBoxIsListedNewestFirstAndOnlyCellsInViewHaveAPicture) {
    L* list = open();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(kSortCharacterObtained, list->getSortType());
    const std::vector<std::string> shown = shownCards(list);
    // Equal sizes rule out bars as well as lost cards, so from here a grid index is also a youkai
    // index.
    ASSERT_EQ(std::size(w::kBox), shown.size()) << "every owned youkai, no bars under this sort";
    EXPECT_EQ("30", shown.front()) << "the newest card first";
    EXPECT_EQ("1", shown.back());
    EXPECT_TRUE(list->getPartitionStarts().empty());
    EXPECT_EQ(1, traced("dialog CharacterSelectLayer").size());

    // Both counters must end above zero: pictures everywhere would mean that cells out of view are
    // filled too, and none would mean that the view stays empty.
    int pictured = 0, bare = 0;
    for (unsigned int i = 0; i < list->getButtons()->count(); ++i)
        (cell(list, i)->getChildByTag(L::kTagPicture) ? pictured : bare)++;
    EXPECT_GT(pictured, 8) << "the rows in view";
    EXPECT_GT(bare, 0) << "cells far below the list rectangle have no picture yet";
    EXPECT_TRUE(cell(list, 0)->getChildByTag(L::kTagPicture));
    EXPECT_FALSE(cell(list, list->getButtons()->count() - 1)->getChildByTag(L::kTagPicture));

    // Scrolled to the end, the last cells get theirs and the first lose them.
    TouchBoxListLayer* grid = list->getGrid();
    // At offset 0 the last row is in view. The frames that follow give the list time to react
    // before its cells are looked at.
    grid->setScrollViewOffset(CCPoint(0, 0));
    frames(2);
    EXPECT_TRUE(cell(list, list->getButtons()->count() - 1)->getChildByTag(L::kTagPicture));
}

TEST_F(CharacterSelectLayerTest, aCellShowsThePlateOfItsAttributeTheFaceAndTheOrderBadge) {
    // The order of this list matters: card 30 stands second, so its badge belongs to the second
    // choice although its cell comes first in the grid.
    L* list = open([](L* l) { l->setNumberdList(L::arrayOf({"29", "30"})); });
    ASSERT_NE(nullptr, list);
    TouchSprite* first = cell(list, 0);
    // The pixel checks below compare with card 30's attribute, so another card in the first cell
    // must stop the test.
    ASSERT_EQ("30", first->getIdStr());
    MyCharacter* youkai = owned("30");
    const int attribute = youkai->getCharacterInfo()->getattribute();
    const CCRect r = worldRect(first);
    const sample::Colour plate = sample::uikit::attributeColour(attribute);
    EXPECT_GT(inkOfColour(r, plate), 800) << "the attribute's plate fills the cell";
    ASSERT_NE(nullptr, first->getChildByTag(L::kTagBadge)) << "second of the ordered choices";
    EXPECT_GT(inkOfColour(r, y::kBadgeColour), 200) << "its badge is drawn";
    EXPECT_EQ(nullptr, cell(list, 2)->getChildByTag(L::kTagBadge)) << "card 28 is not among them";
    // The ink check backs up the node check: no badge colour may appear in a cell without a badge,
    // whichever node might draw it.
    EXPECT_EQ(0, inkOfColour(worldRect(cell(list, 2)), y::kBadgeColour));
    // The face (the sample's face pictures carry the youkai's colour) lies inside the plate.
    const CCRect face = L::getTipPart(3);
    EXPECT_GT(face.size.width, 0);
    EXPECT_GT(inkIn(r, [](const ccColor4B& p) { return p.r > 200 && p.g > 200 && p.b > 200; }).count, 0);
}

TEST_F(CharacterSelectLayerTest, theSortPopupReordersTheListStoresTheKeyAndForgetsTheOffsets) {
    L* list = open();
    ASSERT_NE(nullptr, list);
    // This offset is not the one this list writes when it closes, which is
    // getPrevCharacterSelectScrollOffset. Finding it reset below shows that a sort change reaches
    // beyond the list itself.
    hub()->setPrevYoukaiListScrollOffset(-200);
    tapOn(centreOf(list->getSortButton()));
    auto* sort = dynamic_cast<CharacterSelectSortLayer*>(list->getChildByTag(PopupLayer::kTagSort));
    ASSERT_NE(nullptr, sort);
    EXPECT_EQ(1, traced("dialog CharacterSelectSortLayer 0").size());
    EXPECT_TRUE(list->isActionLocked());
    frames(8);
    // The sort popup's buttons carry their keys as tags.
    CCNode* lv = nullptr;
    // The button is looked up anew on each pass and kept in lv by the condition itself, so lv is
    // set once the wait succeeds.
    ASSERT_TRUE(until([&] { return (lv = sort->getPlayer()->getChildByTag(kSortCharacterLevel)) != nullptr; }));
    frames(2);
    tapOn(centreOf(lv));
    // The new order is checked only after the popup has left the list, as the choice takes some
    // frames to come through.
    ASSERT_TRUE(until([&] { return list->getChildByTag(PopupLayer::kTagSort) == nullptr; }));
    EXPECT_EQ(kSortCharacterLevel, list->getSortType());
    EXPECT_EQ(kSortCharacterLevel, youkailist::storedSort());
    EXPECT_EQ(boxOrder(kSortCharacterLevel), shownCards(list));
    EXPECT_EQ(30, owned(shownCards(list).front())->getLevel()) << "the highest level first";
    // 1 stands for nothing remembered: openingOffset takes only 0 or less as a place, so a
    // positive value cannot be mistaken for one.
    EXPECT_EQ(1, hub()->getPrevYoukaiListScrollOffset()) << "a sort change forgets every list's offset";
    EXPECT_EQ("Lv", TouchSortButton::getTitleString(kSortCharacterLevel));
    EXPECT_FALSE(list->isActionLocked());
}

TEST_F(CharacterSelectLayerTest, aGroupedSortShowsABarForEveryGroupWithItsCountAndKeepsClosedBars) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey(youkailist::kSortKey, kSortCharacterRarity);
    // Two flags are stored for a sort that has a different number of bars. If they were used
    // anyway, the second bar would open closed.
    SettingData::saveParitionDisplayed(static_cast<SettingData::PartitionSettingKeys>(1), {true, false});
    L* list = open();
    ASSERT_NE(nullptr, list);
    const std::vector<std::string> keys = youkailist::groupKeys(kSortCharacterRarity);
    ASSERT_EQ(static_cast<std::size_t>(w::kRarities), keys.size());
    ASSERT_EQ(keys.size(), list->getPartitionStarts().size()) << "every rarity gets a bar, held or not";
    EXPECT_EQ(std::vector<bool>(keys.size(), true), list->getPartitionOpen()) << "stored flags of another count are ignored";
    // Each bar's count is the youkai under it, and those are of the bar's rarity.
    int total = 0;
    // A group runs from its bar up to the next bar, or to the end of the grid for the last one.
    // The bar itself is taken off: starts at 0 and 4 give 4 - 0 - 1 = 3 youkai, labelled "003".
    for (std::size_t b = 0; b < keys.size(); ++b) {
        const int start = list->getPartitionStarts()[b];
        const int end = b + 1 < keys.size() ? list->getPartitionStarts()[b + 1] : static_cast<int>(list->getButtons()->count());
        auto* label = dynamic_cast<CCLabelBMFont*>(cell(list, static_cast<unsigned int>(start))->getChildByTag(2));
        ASSERT_NE(nullptr, label);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%03d", end - start - 1);
        EXPECT_EQ(std::string(expected), label->getString()) << "bar of rarity " << keys[b];
        // Checking the rarity of each youkai as well as the number catches a bar whose count is
        // right but whose members belong elsewhere.
        for (int i = start + 1; i < end; ++i)
            EXPECT_EQ(keys[b], std::to_string(owned(cell(list, static_cast<unsigned int>(i))->getIdStr())->getCharacterInfo()->getrarity()));
        total += end - start - 1;
    }
    // The groups together must hold the whole box, so no youkai stands ahead of the first bar or
    // drops out between two.
    EXPECT_EQ(static_cast<int>(std::size(w::kBox)), total);

    // Closing the first bar by touch is stored, and the next list opens with it closed.
    tapOn(centreOf(cell(list, 0)));
    EXPECT_FALSE(list->getPartitionOpen()[0]);
    EXPECT_FALSE(list->isActionLocked());
    const std::vector<bool> stored = SettingData::loadParitionDisplayed(static_cast<SettingData::PartitionSettingKeys>(1));
    // The size is checked first because stored[0] is read next. It also shows that the two flags
    // from the start were replaced by a full set.
    ASSERT_EQ(keys.size(), stored.size());
    EXPECT_FALSE(stored[0]);
    // The first list is taken away so that the second is built from the stored flags alone. Its
    // parent's reference goes with it, so list is not used after this.
    list->removeFromParentAndCleanup(true);
    L* again = open();
    ASSERT_NE(nullptr, again);
    EXPECT_FALSE(again->getPartitionOpen()[0]);
    // Only the closed bar may stay closed. The second one opens, although the flags stored at the
    // start had it shut.
    EXPECT_TRUE(again->getPartitionOpen()[1]);
}

TEST_F(CharacterSelectLayerTest, touchesOpenThePopupsAndNoneLeavesTheListLocked) {
    L* list = open();
    ASSERT_NE(nullptr, list);
    // A long press opens the detail popup; when it has gone the list takes taps again.
    longPress(centreOf(cell(list, 1)));
    EXPECT_EQ(1, traced("dialog CharacterDetailLayer").size());
    auto* detail = dynamic_cast<CharacterDetailLayer*>(list->getChildLayer());
    ASSERT_NE(nullptr, detail);
    // Cell 1 holds card 29 because the newest, card 30, stands first and no bars shift the
    // positions.
    EXPECT_EQ("29", detail->getCardNo());
    EXPECT_TRUE(list->isActionLocked()) << "no second popup while it is open";
    // The popup appears before its page and buttons do, so both are awaited; the frames after that
    // come before the tap.
    ASSERT_TRUE(until([&] { return detail->getPage() && detail->getPage()->getButton(CharacterDetailEntityLayer::kTagReturn); }));
    frames(2);
    tapOn(centreOf(detail->getPage()->getButton(CharacterDetailEntityLayer::kTagReturn)));
    ASSERT_TRUE(until([&] { return list->getChildLayer() == nullptr; }));
    EXPECT_FALSE(list->isActionLocked());
    EXPECT_EQ(L::kChildNone, list->getChildState());
    // The list keeps which cell was pressed as the first youkai tag plus the cell's index, here 1.
    EXPECT_EQ(L::kTagFirstYoukai + 1, list->getPassInt1());

    // A tap opens the member popup; cancelled, the list stays with its choice unsent.
    tapOn(centreOf(cell(list, 2)));
    EXPECT_EQ(1, traced("dialog PartyMemberLayer").size());
    auto* member = dynamic_cast<PartyMemberLayer*>(list->getChildLayer());
    ASSERT_NE(nullptr, member);
    // The back key is sent only once the popup reports that it is waiting, so that the
    // cancellation does not fall into its opening.
    ASSERT_TRUE(until([&] { return member->isWaiting(); }));
    member->onClickKeyBackCallBack();
    ASSERT_TRUE(until([&] { return list->getChildLayer() == nullptr; }));
    EXPECT_FALSE(list->isActionLocked());
    EXPECT_TRUE(host->closed.empty()) << "the list did not close";
    // Besides not reporting a closing, the list must still be the host's topmost child.
    EXPECT_EQ(list, host->getChildren()->lastObject());

    // Return: cancelled, and the host hears it once the list has animated out.
    tapOn(centreOf(list->getReturnButton()));
    ASSERT_TRUE(until([&] { return !host->closed.empty(); }));
    // A cancelled list reports -1, while a choice reports 1, as the take-out test shows.
    EXPECT_EQ(-1, host->closed.back().selected);
}

TEST_F(CharacterSelectLayerTest, theTakeOutCellHandsBackCardZero) {
    L* list = open([](L* l) { l->setAddRemove(true); });
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(L::kTagTakeOut, cell(list, 0)->getTag());
    // The grid holds one cell more than the box, and every youkai's grid index moves up by one.
    EXPECT_EQ(std::size(w::kBox), shownCards(list).size()) << "the take-out cell is no youkai";
    tapOn(centreOf(cell(list, 0)));
    // The take-out cell closes the list directly; no member popup has to be answered in between.
    ASSERT_TRUE(until([&] { return !host->closed.empty(); }));
    EXPECT_EQ(1, host->closed.back().selected);
    EXPECT_EQ(L::kTagTakeOut, host->closed.back().passInt);
    EXPECT_EQ("0", host->closed.back().passStr);
}

TEST_F(CharacterSelectLayerTest, chosenLeaderErrandAndCostOverYoukaiAreMarkedAndKeepOnlyLongPresses) {
    // Card 30's master costs more than the limit; card 29 is chosen; 28 is a leader that may not be
    // chosen; 27 is on an errand.
    const int cost30 = owned("30")->getCharacterInfo()->getcost();
    L* list = open([&](L* l) {
        l->setMaxCost(cost30 - 1);
        // Cards 26 to 29 are exempt, so their own costs cannot add a cost plate and blur the marks
        // under test. Cards 30 and 25 stay subject to the limit.
        l->setNoCheckMaxCostList(L::arrayOf({"26", "27", "28", "29"}));
        l->setSelectedNo(L::arrayOf({"29"}));
        l->setLeaderUnselectList(L::arrayOf({"28"}));
        l->setErrandList(L::arrayOf({"27"}));
    });
    ASSERT_NE(nullptr, list);
    struct Case {
        unsigned int position;
        const char* cardNo;
        bool shortTaps;
        bool costPlate;
        const char* plate;
    };
    // For card 30 the comparison always comes out false: with a cost of 12 the limit is 11, and 12
    // <= 11 fails.
    const Case cases[] = {
        {0, "30", owned("30")->getCharacterInfo()->getcost() <= cost30 - 1, true, nullptr},
        {1, "29", false, false, y::kUsePlate},
        {2, "28", false, false, y::kLeaderPlate},
        {3, "27", false, false, y::kErrandPlate},
    };
    for (const Case& c : cases) {
        TouchSprite* s = cell(list, c.position);
        ASSERT_EQ(c.cardNo, s->getIdStr());
        EXPECT_EQ(c.shortTaps, s->isShortTouchEnabled()) << c.cardNo;
        // None of these marks may use code 1, which disables the cell altogether and would take
        // the long press with it.
        EXPECT_TRUE(s->isLongTouchEnabled()) << c.cardNo << ": the detail still opens";
        EXPECT_EQ(c.costPlate, s->getChildByTag(L::kTagCostPlate) != nullptr) << c.cardNo;
    }
    // Code 5 is the mode with the cost plate, undarkened and without short taps, which is what the
    // loop above found on card 30's cell.
    EXPECT_EQ(5, list->isTouchDarkDisableCheck("30"));
    EXPECT_EQ(0, list->isTouchDarkDisableCheck("26")) << "exempt from the cost check";
    // Card 25 is neither exempt nor marked, so its expected code follows from its own cost against
    // the same limit.
    EXPECT_EQ(owned("25")->getCharacterInfo()->getcost() > cost30 - 1 ? 5 : 0, list->isTouchDarkDisableCheck("25"));
    EXPECT_EQ(1, list->isTouchDarkDisableCheck("999")) << "not owned";
    // A tap on the chosen youkai does nothing.
    tapOn(centreOf(cell(list, 1)));
    // No member popup may open, and the list must not stay locked from a tap it ignored.
    EXPECT_EQ(0u, traced("dialog PartyMemberLayer").size());
    EXPECT_FALSE(list->isActionLocked());
}

TEST_F(CharacterSelectLayerTest, theCountTurnsRedWhenTheListHoldsMoreThanTheBoxAllows) {
    struct Case {
        int maximum;
        bool red;
    };
    // The middle case puts the limit exactly at the number held, which must not turn red; only 20,
    // fewer than the box holds, does.
    for (const Case c : {Case{40, false}, Case{static_cast<int>(std::size(w::kBox)), false}, Case{20, true}}) {
        // The limit is changed before opening, so each list shows its count against the new value
        // from the start.
        player()->setMaxCharacter(c.maximum);
        L* list = open();
        ASSERT_NE(nullptr, list);
        CCNode* symbol = list->getMenu()->getObjectFromIndex(y::kListCountSymbol);
        ASSERT_NE(nullptr, symbol);
        auto* count = dynamic_cast<CCLabelBMFont*>(symbol->getChildByTag(15));
        ASSERT_NE(nullptr, count);
        // The label carries only the number held, so it reads the same for all three limits and
        // the colour alone tells them apart.
        EXPECT_EQ(std::to_string(std::size(w::kBox)), count->getString());
        const CCRect box = worldRect(symbol);
        const int red = inkIn(box, [](const ccColor4B& p) { return p.r > 150 && p.g < 90 && p.b < 90; }).count;
        // More than ten red pixels are asked for, so a few stray ones do not count as a red
        // number.
        EXPECT_EQ(c.red, red > 10) << "maximum " << c.maximum << ": " << red << " red pixels";
        // The pixels are read from the screen, so the old list has to go before the next one is
        // drawn.
        list->removeFromParentAndCleanup(true);
        frames(1);
    }
}

TEST_F(CharacterSelectLayerTest, theOffsetIsRememberedOnClosingAndClampedOnOpening) {
    L* list = open();
    ASSERT_NE(nullptr, list);
    TouchBoxListLayer* grid = list->getGrid();
    const float gap = grid->getHeightGap();
    // The gap is negative only when the content is taller than the list. Otherwise there would be
    // nothing to scroll, and half the gap would not be a valid place.
    ASSERT_LT(gap, 0) << "thirty youkai are taller than the list";
    grid->setScrollViewOffset(CCPoint(0, gap / 2));
    tapOn(centreOf(list->getReturnButton()));
    ASSERT_TRUE(until([&] { return !host->closed.empty(); }));
    // The offset is stored as a whole number with its fraction cut off: a gap of -501 gives -250.5
    // and is remembered as -250.
    EXPECT_EQ(static_cast<int>(gap / 2), hub()->getPrevCharacterSelectScrollOffset());

    L* again = open();
    ASSERT_NE(nullptr, again);
    // One unit of tolerance is allowed, as the comparison is between a whole number and a float
    // scroll position.
    EXPECT_NEAR(static_cast<int>(gap / 2), again->getGrid()->getScrollViewOffset().y, 1);
    again->removeFromParentAndCleanup(true);
    // Three times the gap lies far past the end: with a gap of -500 the stored -1500 has to open
    // at -500. It is written straight to the hub, since scrolling and closing would not show how
    // such a value is treated on opening.
    hub()->setPrevCharacterSelectScrollOffset(static_cast<int>(gap * 3));
    L* clamped = open();
    ASSERT_NE(nullptr, clamped);
    EXPECT_NEAR(gap, clamped->getGrid()->getScrollViewOffset().y, 1) << "no further than the grid's end";
}

}  // namespace
