// What selling gives: one youkai's yields by level and adjustment row, the totals against the stock and
// caps, the overflowing elements and the refusal's text; and the ids text the sale is sent with.

#include <gtest/gtest.h>

#include "CharacterInfos.h"
#include "CharacterListRules.h"
#include "SaleAdjustmentInfos.h"
#include "SaleRules.h"
#include "YoukaiWorldFixture.h"

namespace {

class SaleRulesTest : public YoukaiWorldFixture {
protected:
    void SetUp() override {
        YoukaiWorldFixture::SetUp();
        // A fire youkai worth 10 and a wood one worth 7; the adjustment rows of fire (2) and wood (1).
        hub()->setCharacters(load<CharacterInfos>("mst_character", R"({"mst_character":{
          "500":{"id":"500","attribute":2,"rarity":3,"final_level":20,"sale_amount":10},
          "501":{"id":"501","attribute":1,"rarity":2,"final_level":20,"sale_amount":7},
          "502":{"id":"502","attribute":5,"rarity":2,"final_level":20,"sale_amount":9}}})"));
        // Entry i of a row is the percentage of the sale amount paid in element i, in the order of
        // sale::Amounts: fire's 100 and 50 turn an amount of 10 into 10 and 5. Attribute 5 has no
        // row, which the case of 502 relies on.
        adjustments = load<SaleAdjustmentInfos>("mst_sale_adjustment", R"({"mst_sale_adjustment":{
          "2":{"character_attribute":2,"material_attribute":[{"adjustment":100},{"adjustment":50},{"adjustment":0},
                {"adjustment":0},{"adjustment":0}]},
          "1":{"character_attribute":1,"material_attribute":[{"adjustment":33},{"adjustment":0},{"adjustment":0},
                {"adjustment":0},{"adjustment":100}]}}})");
        // A failed ASSERT in SetUp keeps the test body from running; yields accepts a null table
        // and would answer with plain zeros.
        ASSERT_NE(nullptr, adjustments);
    }
    SaleAdjustmentInfos* adjustments = nullptr;
};

TEST_F(SaleRulesTest, aYoukaiYieldsItsAmountByTheCorrectionsPlusHalfItsLevel) {
    struct Case {
        const char* id;
        int level;
        sale::Amounts expected;
        const char* why;
    };
    // The level's part fits (level - 1) / 2 rounded down: 0 at level 2, 1 at level 3, 2 at level
    // 5. Elements with a 0 adjustment get it too, so 501 at level 3 gives 3 + 1, 1, 1, 1 and 7 +
    // 1. Without a row even that part is missing.
    const Case cases[] = {
        {"500", 1, {10, 5, 0, 0, 0}, "level 1 adds nothing"},
        {"500", 2, {10, 5, 0, 0, 0}, "nor does level 2"},
        {"500", 5, {12, 7, 2, 2, 2}, "level 5 adds two to every element"},
        {"501", 3, {4, 1, 1, 1, 8}, "7 × 33 / 100 rounds up to 3"},
        {"502", 9, {0, 0, 0, 0, 0}, "no adjustment row for water: nothing"},
        {"999", 9, {0, 0, 0, 0, 0}, "no master row: nothing"},
    };
    for (const Case& c : cases) {
        // The call is qualified because the new variable has the function's name and hides it
        // within its own initializer.
        MyCharacter* youkai = YoukaiWorldFixture::youkai("1", c.id, c.level);
        EXPECT_EQ(c.expected, sale::yields(*youkai, adjustments)) << c.why;
    }
    EXPECT_EQ((sale::Amounts{}), sale::yields(*YoukaiWorldFixture::youkai("1", "500", 5), nullptr)) << "no table";
}

TEST_F(SaleRulesTest, theTotalsFindEveryOverflowingElementInOrder) {
    const MyCharacter* a = YoukaiWorldFixture::youkai("1", "500", 5);  // 12 7 2 2 2
    const MyCharacter* b = YoukaiWorldFixture::youkai("2", "501", 1);  // 3 0 0 0 7
    // The two lists are the stock and then the caps. Fire ends at 10 + 7 = 17, exactly its cap,
    // which is not yet an overflow.
    const sale::Totals t = sale::totals({a, b}, {90, 10, 0, 0, 93}, {100, 17, 10, 10, 100}, adjustments);
    EXPECT_EQ((sale::Amounts{15, 7, 2, 2, 9}), t.gains);
    EXPECT_EQ((std::vector<int>{0, 4}), sale::overflowing(t)) << "wood 105 > 100 and water 102 > 100; fire 17 fits";
    EXPECT_TRUE(sale::overflowing(sale::totals({}, {100, 0, 0, 0, 0}, {100, 0, 0, 0, 0}, adjustments)).empty())
        << "a full stock with nothing chosen overflows nothing";
    EXPECT_EQ("已達持有數木,水的上限。請進行召喚或建物的合魂消耗素材。\n這樣無法淨化。", sale::overflowMessage({"木", "水"}));
}

TEST(SaleIds, chosenYoukaiTravelAsOneBracketedText) {
    // The order given is kept, not sorted, and the ids stand without quotes or spaces.
    EXPECT_EQ("[12,7,3]", youkailist::idsText({"12", "7", "3"}));
    EXPECT_EQ("[5]", youkailist::idsText({"5"}));
    EXPECT_EQ("[]", youkailist::idsText({}));
}

}  // namespace
