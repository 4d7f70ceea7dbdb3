// The youkai list's rules apart from any screen: the sort with its tie-break chain, the group keys and
// the walk that lays bars among the youkai, the touch modes, the errand flags, where a grid opens and
// the count's colour.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCUserDefault.h"
#include "CharacterListRules.h"
#include "RarityInfos.h"
#include "SpeciesInfos.h"
#include "TouchSprite.h"
#include "YoukaiWorldFixture.h"

namespace {

using youkailist::Cell;

// Only the sort tests need this fixture, because they look cards up in the hub's owned youkai. The
// tests of layOut, applyTouchMode and the small number rules work on plain values or a single
// sprite and use bare TEST cases.
class CharacterListRulesTest : public YoukaiWorldFixture {
protected:
    // Handed to sortCards as its lookup from card number to youkai, so the sort works on strings
    // and reads the youkai's values through this function.
    static MyCharacter* find(const std::string& cardNo) { return hub()->getMyCharacters()->getMyCharacter(cardNo); }
};

TEST_F(CharacterListRulesTest, tiesOfTheKeyAreBrokenByAttributeRaritySpeciesIdAndLevelInThatOrder) {
    // (card, master, level): every card ties on the favourite flag (none is a favourite).
    card("1", "300");  // attribute 5
    card("2", "101");  // attribute 2, rarity 3, species 5
    card("3", "103");  // attribute 2, rarity 3, species 4, id "103"
    card("4", "200");  // attribute 1
    card("5", "100", 3);
    card("6", "102");  // attribute 2, rarity 4
    card("7", "100", 7);
    card("8", "100", 7);  // equal to card 7 under every key
    // The input runs in ascending card number, so a result that merely kept the input order cannot
    // pass for the newest-first order, which is its exact reverse.
    const std::vector<std::string> in{"1", "2", "3", "4", "5", "6", "7", "8"};
    struct Case {
        SortTypes key;
        std::vector<std::string> expected;
        const char* why;
    };
    // Under the favourite key nothing separates the cards, so the chain alone decides. Card 4
    // leads with attribute 1 and card 1 ends with attribute 5. Within attribute 2, card 6 leads
    // with rarity 4, and card 3 (species 4) precedes card 2 (species 5). Cards 7 and 8 precede
    // card 5 because level 7 beats level 3. The unknown key 599 must skip the chain as well, or
    // card 4 would come first there too.
    const Case cases[] = {
        {kSortCharacterFavorite, {"4", "6", "7", "8", "5", "3", "2", "1"},
         "attribute ascending, then rarity highest first, species ascending, id as text, level highest first"},
        {kSortCharacterObtained, {"8", "7", "6", "5", "4", "3", "2", "1"}, "card numbers are all different"},
        {kSortCharacterRarity, {"1", "6", "7", "8", "5", "3", "2", "4"},
         "rarity 5, 4, the rarity-3 ones by the chain, then rarity 2"},
        {static_cast<SortTypes>(599), in, "a key no list knows keeps the input order"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, youkailist::sortCards(c.key, in, find)) << c.key << ": " << c.why;
    // Reversed input: the equal cards 7 and 8 keep their (new) input order.
    const std::vector<std::string> reversed(in.rbegin(), in.rend());
    // Only 7 and 8 may swap against the first expectation. Every other pair is separated by some
    // key, so the input order must not reach it.
    const std::vector<std::string> sorted = youkailist::sortCards(kSortCharacterFavorite, reversed, find);
    EXPECT_EQ((std::vector<std::string>{"4", "6", "8", "7", "5", "3", "2", "1"}), sorted);
}

// The sort value is how many owned cards share the youkai's bond: 3 for each card of b1, 1 for
// card 1 and 0 for card 4, which gives the descending order 3, 3, 3, 1, 0.
TEST_F(CharacterListRulesTest, theOwnedCountOfABondGroupSortsMostFirstAndACardWithoutARowGoesLast) {
    card("1", "200");        // b2, alone
    card("2", "100");        // b1
    card("3", "101");        // b1
    card("4", "999");        // no master row: count 0
    card("5", "100", 2);     // b1
    const std::vector<std::string> sorted =
        youkailist::sortCards(kSortCharacterSameBondCount, {"1", "2", "3", "4", "5"}, find);
    // The checks below index up to sorted[4], so a wrong size has to stop the test here.
    ASSERT_EQ(5u, sorted.size());
    EXPECT_EQ("1", sorted[3]) << "one of its group after the three of b1";
    EXPECT_EQ("4", sorted[4]);
    // Only membership of b1 is checked. The order of the three among themselves belongs to the
    // tie-break chain.
    for (int i = 0; i < 3; ++i) EXPECT_EQ("b1", find(sorted[i])->getCharacterInfo()->getmst_bond_id());
}

TEST_F(CharacterListRulesTest, theSortIsStoredUnderTheListsKey) {
    youkailist::storeSort(kSortCharacterCost);
    EXPECT_EQ(kSortCharacterCost, youkailist::storedSort());
    // The raw read pins the key name. The check through storedSort alone would still pass if
    // storing and reading agreed on some other key.
    EXPECT_EQ(kSortCharacterCost, CCUserDefault::sharedUserDefault()->getIntegerForKey(youkailist::kSortKey, 0));
}

TEST_F(CharacterListRulesTest, groupKeysFollowTheTablesInTheSortsDirection) {
    // The rows are deliberately out of order (2, 5, 3, and 6, 4, 5 for the species), so the
    // expected keys can only come from sorting, not from the order of the table.
    install<RarityInfos>(R"({"mst_rarity":{"2":{"rarity":2},"5":{"rarity":5},"3":{"rarity":3}}})");
    install<SpeciesInfos>(R"({"mst_species":{"6":{"id":6},"4":{"id":4},"5":{"id":5}}})");
    struct Case {
        SortTypes key;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {kSortCharacterFavorite, {"1", "0"}},    {kSortCharacterBond, {"1", "0"}},
        {kSortCharacterRarity, {"5", "3", "2"}}, {kSortCharacterAttribute, {"1", "2", "3", "4", "5"}},
        {kSortCharacterSpecies, {"4", "5", "6"}}, {kSortCharacterLevel, {}},
        {kSortCharacterObtained, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, youkailist::groupKeys(c.key)) << c.key;
}

// Writes cells as text such as "B0 Y0 Y1 B1 Y2". A bar's number indexes the keys and a youkai's
// number indexes the values, so the two count separately.
std::string cellsText(const std::vector<Cell>& cells) {
    std::string text;
    for (const Cell& c : cells) text += (text.empty() ? "" : " ") + std::string(c.bar ? "B" : "Y") + std::to_string(c.index);
    return text;
}

TEST(CharacterListLayOut, barsStandForEveryKeyUpToEachValueAndForTheKeysLeftAtTheEnd) {
    struct Case {
        std::vector<std::string> keys, values;
        const char* expected;
        std::vector<int> counts;
        const char* why;
    };
    // Keys and values must run in the same direction. With keys 5 4 3 2 1 and values 5 3 1,
    // reaching value 3 lays the bars of 4 and 3 before it, and the bar of 4 counts 0. In the case
    // with value 7 the counts add up to 1 for two youkai, because a youkai ahead of the first bar
    // belongs to no bar.
    const Case cases[] = {
        {{"1", "0"}, {"1", "1", "0"}, "B0 Y0 Y1 B1 Y2", {2, 1}, "both groups held"},
        {{"1", "0"}, {"0", "0"}, "B0 B1 Y0 Y1", {0, 2}, "an empty group before the first youkai gets its bar"},
        {{"1", "0"}, {"1"}, "B0 Y0 B1", {1, 0}, "and a group after the last youkai"},
        {{"5", "4", "3", "2", "1"}, {"5", "3", "1"}, "B0 Y0 B1 B2 Y1 B3 B4 Y2", {1, 0, 1, 0, 1}, "descending keys with gaps"},
        {{"1", "2", "3"}, {"2", "2", "3"}, "B0 B1 Y0 Y1 B2 Y2", {0, 2, 1}, "ascending keys"},
        {{"6", "5", "4"}, {"7", "5"}, "Y0 B0 B1 Y1 B2", {0, 1, 0},
         "a value beyond the keys gets no bar and stays before them"},
        {{"1", "2", "4"}, {"1", "3", "4"}, "B0 Y0 B1 Y1 B2 Y2", {1, 1, 1},
         "a value missing between keys stays under the bar before"},
        {{}, {"1", "2"}, "Y0 Y1", {}, "a sort without groups has no bars"},
        {{"1", "0"}, {}, "B0 B1", {0, 0}, "no youkai: every bar, each empty"},
    };
    for (const Case& c : cases) {
        const std::vector<Cell> cells = youkailist::layOut(c.keys, c.values);
        EXPECT_EQ(c.expected, cellsText(cells)) << c.why;
        // The counts are taken from the finished cells, so they must agree with what stands under
        // each bar, including a value such as 3 that has no key of its own.
        EXPECT_EQ(c.counts, youkailist::barCounts(cells)) << c.why;
    }
}

TEST(CharacterListTouchModes, eachCodePutsTheCellInItsState) {
    struct Case {
        int code;
        bool disabled, dark;
        std::optional<bool> shortTaps;  // none: a disabled cell takes no touch at all
        bool costPlate;
    };
    // Code 9 behaves like code 0, so a code outside the table leaves a plain touchable cell. Codes
    // 2 and 6 both refuse short taps and differ only in darkness.
    const Case cases[] = {
        {0, false, false, true, false}, {1, true, true, std::nullopt, false}, {2, false, true, false, false},
        {3, false, true, true, false},  {4, false, true, true, false},         {5, false, false, false, true},
        {6, false, false, false, false}, {9, false, false, true, false},
    };
    for (const Case& c : cases) {
        TouchSprite* cell = TouchSprite::create(CCSize(100, 100), nullptr, nullptr, 20000, 1.05f);
        ASSERT_NE(nullptr, cell);
        // Start from the opposite of what the code should leave.
        cell->enableDark(0);
        // For code 0 this means that applyTouchMode has to lift the darkness, allow touches again
        // and bring short taps back; leaving the cell alone would fail.
        cell->setTouchDisable();
        if (c.shortTaps.value_or(false)) cell->disableShortTouch();
        youkailist::applyTouchMode(cell, c.code);
        EXPECT_EQ(c.disabled, cell->getTouchDisable()) << "code " << c.code;
        EXPECT_EQ(c.dark, cell->isDark()) << "code " << c.code;
        if (c.shortTaps) {
            EXPECT_EQ(*c.shortTaps, cell->isShortTouchEnabled()) << "code " << c.code;
        }
        // The cost plate is read from the mode's description, since the sprite itself offers no
        // state for it here.
        EXPECT_EQ(c.costPlate, youkailist::touchMode(c.code).costPlate) << "code " << c.code;
    }
    // Dark style 1 darkens differently from style 0.
    EXPECT_EQ(1, *youkailist::touchMode(4).dark);
    // isDark gives the same answer for both codes, so the style has to be compared in the mode
    // itself.
    EXPECT_EQ(0, *youkailist::touchMode(3).dark);
}

TEST(CharacterListCells, errandFlagsScrollPlaceAndCountColour) {
    // The second argument adds 2 only when the first holds: (true, true) gives 1 + 2 = 3, while
    // (false, true) gives 0.
    EXPECT_EQ(0, youkailist::errandFlags(false, true));
    EXPECT_EQ(3, youkailist::errandFlags(true, true));
    EXPECT_EQ(1, youkailist::errandFlags(true, false));
    EXPECT_TRUE(youkailist::coveredByErrand(3));
    EXPECT_FALSE(youkailist::coveredByErrand(1));

    struct Case {
        float gap;
        int stored;
        std::optional<float> expected;
        const char* why;
    };
    // A positive gap wins over whatever is stored. Otherwise a stored offset counts only if it is
    // 0 or less, and it is held at the gap: with a gap of -500, a stored -900 becomes -500. The
    // empty optional must stay distinct from 0, which is a real offset.
    const Case cases[] = {
        {120, -300, 120.0f, "content shorter than the list: pushed to the top"},
        {-500, 1, std::nullopt, "nothing remembered: the start"},
        {-500, 40, std::nullopt, "a positive offset is no remembered place"},
        {-500, -200, -200.0f, "the remembered place"},
        {-500, -900, -500.0f, "no further than the end"},
        {-500, 0, 0.0f, "the very top"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, youkailist::openingOffset(c.gap, c.stored)) << c.why;

    // The colour changes only past the limit, so 30 of 30 is still 0 and 31 of 30 is 2.
    EXPECT_EQ(0, youkailist::countColour(30, 30));
    EXPECT_EQ(2, youkailist::countColour(31, 30));
    EXPECT_EQ(0, youkailist::countColour(0, 0));
}

}  // namespace
