// The price and the readiness of evolving, plain and high, on a small box.
#include <gtest/gtest.h>

#include "ErrandData.h"
#include "ErrandDataArray.h"
#include "EvolutionAdjustmentInfos.h"
#include "EvolutionMaterialInfos.h"
#include "EvolveRules.h"
#include "HighEvolutionInfos.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "PlayerInfo.h"
#include "UserInfo.h"
#include "YoukaiWorldFixture.h"

namespace {

// Youkai 100 (fire, rarity 3, cost 12, final level 10) evolves into 101 (cost 8); 101 evolves highly
// through h1 into 300 (cost 20), paying five wood and two youkai 200.
class EvolveRulesTest : public YoukaiWorldFixture {
protected:
    // Sets up a world in which card prices can be worked out by hand. A rarity 3 youkai needs an
    // amount of 3 and rarity 2 has a row with amount 0. Tests overwrite single tables where they
    // need another case.
    void SetUp() override {
        YoukaiWorldFixture::SetUp();
        hub()->setEvoMaterial(load<EvolutionMaterialInfos>("mst_evolution_material",
            R"({"mst_evolution_material":{"3":{"rarity":3,"material_amount":3},"2":{"rarity":2,"material_amount":0}}})"));
        // The percentages for a fire youkai, in the order of material kinds 1 to 5.
        adjustments({50, 33, 100, 0, 1});
        hub()->setHighEvolutionInfos(load<HighEvolutionInfos>("mst_high_evolution", R"({"mst_high_evolution":{
            "h1":{"id":"h1","high_evolution_id":"300","material1_type":2,"material1_id":"1","material1_amount":5,
                  "material2_type":3,"material2_id":"200","material2_amount":2}}})"));
        // m_player is the same object that the hub's user holds, so a test that changes its
        // materials or cost limit changes what the rules read.
        m_player = PlayerInfo::create();
        m_player->setMaxCost(40);
        UserInfo* user = UserInfo::create();
        user->setPlayerInfo(m_player);
        hub()->setUserInfo(user);
        hub()->setMyParties(MyPartyArray::create());
    }
    // Builds the adjustment table for attribute 2 only. The counter gives both the commas and the
    // kinds: the first percentage sees 0, adds no comma and becomes kind 1, and the 33 in SetUp
    // becomes kind 2.
    void adjustments(std::initializer_list<int> fire) {
        std::string row = R"({"mst_evolution_adjustment":{"2":{"character_attribute":2,"material_attribute":[)";
        int kind = 0;
        for (int percent : fire) {
            if (kind++) row += ",";
            row += R"({"adjustment":)" + std::to_string(percent) + R"(,"character_attribute":2,"material_attribute":)" +
                   std::to_string(kind) + "}";
        }
        hub()->setEvoAdjustment(load<EvolutionAdjustmentInfos>("mst_evolution_adjustment", row + "]}}}"));
    }
    void materials(int each) {
        for (int kind = 1; kind <= 5; ++kind) m_player->setMaterialNum(static_cast<AttributeTypes>(kind), each);
    }
    // Replaces the whole party list. An argument of {{"1", "21"}, {"2"}} makes party p1 with two
    // cards and p2 with one.
    static void parties(std::initializer_list<std::initializer_list<const char*>> list) {
        CCArray* all = CCArray::create();
        int n = 0;
        for (auto cards : list) {
            MyParty* p = MyParty::create();
            p->setId("p" + std::to_string(++n));
            CCArray* slots = CCArray::create();
            for (const char* no : cards) {
                MyPartyDetail* d = MyPartyDetail::create();
                d->setMyCardNo(no);
                slots->addObject(d);
            }
            p->setPartyDetails(slots);
            all->addObject(p);
        }
        hub()->getMyParties()->setMyParties(all);
    }
    // Puts one youkai on an errand and drops whatever errands were there before. The key "1" is
    // the errand's slot, not the card number.
    static void onErrand(const std::string& cardNo) {
        ErrandData* errand = ErrandData::create();
        errand->setlog_character_id(cardNo);
        CCDictionary* slots = CCDictionary::create();
        slots->setObject(errand, "1");
        ErrandDataArray* errands = ErrandDataArray::create();
        errands->setErrandData(slots);
        hub()->setMyErrandData(errands);
    }
    PlayerInfo* m_player = nullptr;
};

TEST_F(EvolveRulesTest, theCostIsAmountTimesCostTimesPercentTruncatedLast) {
    card("1", "100", 10);
    // The -7 entries show that the call writes all five costs, the zeros too.
    evolve::Costs costs{-7, -7, -7, -7, -7};
    ASSERT_TRUE(evolve::caliculate("1", costs));
    // Cutting off early would give another result: 33 percent of 12 is 3.96, cut to 3 and times 3
    // that makes 9 instead of 11.
    EXPECT_EQ((evolve::Costs{18, 11, 36, 0, 0}), costs) << "3 x 12 x 33 = 1188 -> 11; 3 x 12 x 1 = 36 -> 0";
}

TEST_F(EvolveRulesTest, noRowMeansNoEvolutionAndTheCostsStayUntouched) {
    card("1", "100", 10);
    card("2", "200", 5);   // no evolution target
    card("3", "101", 10);  // its target 101 has none either
    struct Case {
        const char* name;
        const char* cardNo;
        std::string materialTable;
    } cases[] = {
        {"no target", "2", ""},
        {"rarity without a row", "1", R"({"mst_evolution_material":{"4":{"rarity":4,"material_amount":3}}})"},
        {"amount 0", "1", R"({"mst_evolution_material":{"3":{"rarity":3,"material_amount":0}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.materialTable.empty())
            hub()->setEvoMaterial(load<EvolutionMaterialInfos>("mst_evolution_material", c.materialTable));
        evolve::Costs costs{-7, -7, -7, -7, -7};
        EXPECT_FALSE(evolve::caliculate(c.cardNo, costs));
        // A refused calculation must leave the caller's numbers alone, so the -7 entries have to
        // come back as they were.
        EXPECT_EQ((evolve::Costs{-7, -7, -7, -7, -7}), costs);
    }
    // Puts back a usable amount for rarity 3. The table that follows has a row for attribute 1 but
    // none for fire, so the missing adjustment is then the one reason left for a refusal.
    hub()->setEvoMaterial(load<EvolutionMaterialInfos>("mst_evolution_material",
        R"({"mst_evolution_material":{"3":{"rarity":3,"material_amount":3}}})"));
    hub()->setEvoAdjustment(load<EvolutionAdjustmentInfos>("mst_evolution_adjustment",
        R"({"mst_evolution_adjustment":{"1":{"character_attribute":1,"material_attribute":[{"adjustment":50}]}}})"));
    evolve::Costs costs{};
    EXPECT_FALSE(evolve::caliculate("1", costs)) << "no adjustment row for the attribute";
    EXPECT_FALSE(evolve::checkLevelupOk0("1"));
}

TEST_F(EvolveRulesTest, plainEvolutionWantsTheFinalLevelTheMaterialsAndNoErrand) {
    card("1", "100", 10);
    card("2", "100", 9);
    // The dearest material for youkai 100 costs 36, so 36 of each is just enough. With 35 of kind
    // 3 the youkai is refused, which fixes the limit as "at least the price".
    materials(36);
    EXPECT_TRUE(evolve::checkLevelupOk0("1"));
    EXPECT_FALSE(evolve::checkLevelupOk0("2")) << "below the final level";
    m_player->setMaterialNum(static_cast<AttributeTypes>(3), 35);
    EXPECT_FALSE(evolve::checkLevelupOk0("1")) << "one earth short";
    // The stock is made whole again so that the errand alone can cause the next refusal.
    materials(36);
    onErrand("1");
    EXPECT_FALSE(evolve::checkLevelupOk0("1")) << "away on an errand";
}

TEST_F(EvolveRulesTest, highEvolutionHoldsEverySlotAndPicksTheConsumedYoukai) {
    card("1", "101", 10);
    card("20", "200", 3);
    card("21", "200", 1);
    card("22", "200", 1);
    card("23", "200", 1)->setIsFavorite(1);
    materials(5);
    parties({{"1", "21"}});
    EXPECT_TRUE(evolve::checkLevelupOk1("1"));
    // Two youkai 200 are needed. Card 21 has a lower level than 20 but is in a party, so 20 is
    // taken before it: party membership counts before level.
    EXPECT_EQ((std::vector<std::string>{"22", "20"}), evolve::getSelectConsumedCharacterIds("1"))
        << "outside parties first (22 and 20, 22 the lower level), never the favourite";
    card("24", "200", 1);
    // The new card 24 ties with 22 at level 1 and goes first. Only two are needed, so 20 at level
    // 3 is no longer picked.
    EXPECT_EQ((std::vector<std::string>{"24", "22"}), evolve::getSelectConsumedCharacterIds("1"))
        << "on equal level the newest card first";
    m_player->setMaterialNum(static_cast<AttributeTypes>(1), 4);
    EXPECT_FALSE(evolve::checkLevelupOk1("1")) << "one wood short";
    materials(5);
    // Once these three are gone, 21 is the one youkai left that may be consumed, and the recipe
    // asks for two.
    hub()->getMyCharacters()->getMyCharacters()->removeObjectForKey("24");
    hub()->getMyCharacters()->getMyCharacters()->removeObjectForKey("22");
    hub()->getMyCharacters()->getMyCharacters()->removeObjectForKey("20");
    EXPECT_FALSE(evolve::checkLevelupOk1("1")) << "only 21 is left, 23 is a favourite";
    card("1", "100", 10);
    EXPECT_FALSE(evolve::checkLevelupOk1("1")) << "a youkai without a high form";
}

// These checks return true when the player should be warned, not when things are in order. The
// flag of checkPartyCost() chooses the form to count with: true takes the high evolution (300,
// cost 20) and false the plain one.
TEST_F(EvolveRulesTest, theWarningsSeeTheHigherCostAndTheConsumedLevels) {
    card("1", "101", 10);
    card("2", "100", 10);
    card("21", "200", 1);
    card("22", "200", 3);
    parties({{"1", "21"}, {"2"}});
    m_player->setMaxCost(25);
    EXPECT_FALSE(evolve::checkPartyCost("1", true)) << "13 - 8 + 20 = 25 fits";
    // The party costs 13 now, of which 8 are card 1. Reaching the limit exactly gives no warning;
    // one point less does.
    m_player->setMaxCost(24);
    EXPECT_TRUE(evolve::checkPartyCost("1", true));
    EXPECT_FALSE(evolve::checkPartyCost("2", false)) << "101 costs less than 100";
    EXPECT_FALSE(evolve::checkConsumedCharacterLevel({"21"}));
    // A single consumed youkai above level 1 is enough: 21 is at level 1 and 22 at level 3.
    EXPECT_TRUE(evolve::checkConsumedCharacterLevel({"21", "22"}));
}

}  // namespace
