/*
 * Checks which row of a virtue applies to a youkai and how that row scales the youkai's stats in a
 * quest. SetUp installs the youkai and virtue tables; the quest table comes later, in the one test
 * that starts from a quest id. That id leads through the quest's mst_special_virtue_id to a
 * virtue, and the virtue picks its best row from the youkai's id, species and attribute.
 */
#include "SpecialVirtueInfos.h"

#include "CharacterInfos.h"
#include "MasterTableFixture.h"
#include "SpecialQuestInfos.h"

namespace {

// Youkai c1: species 4, attribute 2. c2: species 4, attribute 5.
const char* kYoukaiJson = R"({"mst_character": {
    "c1": {"id": "c1", "species": 4, "attribute": 2, "initial_attack": 101, "final_attack": 101, "final_level": 1},
    "c2": {"id": "c2", "species": 4, "attribute": 5}}})";

// Types 1, 2 and 3 compare param with the youkai's id, species and attribute. In v1 four rows fit
// c1 and three fit c2, so the choice among matches is tested along with the matching.
const char* kVirtuesJson = R"({"mst_special_virtue": {
    "v1": {"id": "v1", "mst_privilege_effect_id": "3", "mst_special_base_virtue_ids": [
        {"type": 3, "param": "2", "life": 11000, "attack": 12000},
        {"type": 2, "param": "4", "life": 13000, "attack": 14000},
        {"type": 2, "param": "4", "life": 99000, "attack": 99000},
        {"type": 1, "param": "c1", "life": 10000, "attack": 15000, "defense": 20000, "speed": 5000, "luck": 30000},
        {"type": 3, "param": "5", "attack": 16000}]},
    "v2": {"id": "v2", "mst_privilege_effect_id": "0", "mst_special_base_virtue_ids": [
        {"type": 3, "param": "x", "attack": 17000}, {"type": 4, "param": "c1", "attack": 18000}]}}})";

class SpecialVirtueInfosTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        ASSERT_NE(nullptr, install<CharacterInfos>(kYoukaiJson));
        m_virtues = install<SpecialVirtueInfos>(kVirtuesJson);
        ASSERT_NE(nullptr, m_virtues);
    }
    // Null counts as 0, an attack that no row here states, so a missed match fails the comparison
    // and doesn't crash the test.
    static int attackOf(SpecialBaseVirtueInfo* base) { return base ? base->getattack() : 0; }
    SpecialVirtueInfos* m_virtues = nullptr;
};

// For c1 the rows of types 3, 2, 2 and 1 fit, and type 1 wins with 15000 although it stands
// fourth. For c2 two species rows tie ahead of the attribute row, and the earlier one gives 14000
// and not 99000.
TEST_F(SpecialVirtueInfosTest, theMatchOfTheLowestTypeWinsTheFirstAmongEquals) {
    SpecialVirtueInfo* v1 = m_virtues->getSpecialVirtueInfoById("v1");
    ASSERT_NE(nullptr, v1);
    EXPECT_EQ(15000, attackOf(v1->getAvailableSpecialBaseVirtueInfo("c1"))) << "its own id beats its species";
    EXPECT_EQ(14000, attackOf(v1->getAvailableSpecialBaseVirtueInfo("c2"))) << "the first species row";
    EXPECT_EQ(nullptr, v1->getAvailableSpecialBaseVirtueInfo("c9")) << "a youkai the table lacks";
    SpecialVirtueInfo* v2 = m_virtues->getSpecialVirtueInfoById("v2");
    EXPECT_EQ(nullptr, v2->getAvailableSpecialBaseVirtueInfo("c1")) << "no number, an unknown type";
    // Matching needs the youkai's record, so without the table even the row that names c1 by its
    // id gives null.
    hub()->setCharacters(nullptr);
    EXPECT_EQ(nullptr, v1->getAvailableSpecialBaseVirtueInfo("c1"));
    EXPECT_EQ(nullptr, m_virtues->getSpecialVirtueInfoById("v9"));
}

// A gap at any step from quest to row ends in null: no quest table, an unknown quest such as q9,
// or a virtue id such as v9 that the table lacks.
TEST_F(SpecialVirtueInfosTest, aQuestsVirtueScalesTheStatsOfTheYoukaiItFavours) {
    EXPECT_EQ(nullptr, m_virtues->getAvailableSpecialBaseVirtueInfo("q1", "c1")) << "no quest table";
    install<SpecialQuestInfos>(R"({"mst_special_quest": [{"id": "q1", "mst_special_virtue_id": "v1"},
                                                         {"id": "q2", "mst_special_virtue_id": "v9"}]})");
    EXPECT_EQ(15000, attackOf(m_virtues->getAvailableSpecialBaseVirtueInfo("q1", "c1")));
    EXPECT_EQ(nullptr, m_virtues->getAvailableSpecialBaseVirtueInfo("q2", "c1"))
        << "a virtue the table lacks";
    EXPECT_EQ(nullptr, m_virtues->getAvailableSpecialBaseVirtueInfo("q9", "c1"));

    CharacterInfo* fox = hub()->getCharacters()->getCharacterInfoById("c1");
    using P = CharacterInfo::ParamTypes;
    // Stats are stored in ten-thousandths: 10000 leaves a stat as it is, 5000 halves it and 30000
    // triples it. The five factors differ, so a mix-up of two stats would show.
    struct Case {
        P type;
        float times;
    } cases[] = {{P::Life, 1.0f}, {P::Attack, 1.5f}, {P::Defense, 2.0f}, {P::Luck, 3.0f}, {P::Speed, 0.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.times, fox->getTypeVirtue(c.type, "q1")) << static_cast<int>(c.type);
    EXPECT_EQ(151, fox->calcVirtue(P::Attack, 101, "q1")) << "floor(101 x 1.5)";
    EXPECT_EQ(101, fox->calcVirtue(P::Attack, 101, ""));
    // q2 leads to no virtue, and the value comes back unscaled instead of as 0.
    EXPECT_EQ(101, fox->calcVirtue(P::Attack, 101, "q2"));
    EXPECT_TRUE(fox->hasVirtue("q1"));
    // The displayed figure equals the attack factor, 15000 / 10000.
    EXPECT_EQ("×1.5倍", fox->getDisplayedVirtue("q1"));
    EXPECT_FLOAT_EQ(1.5f, SpecialBaseVirtueInfo::getPercentage(15000));
    EXPECT_FLOAT_EQ(0.0f, SpecialBaseVirtueInfo::getPercentage(0));
}

// The first row wins a tie, so a reload that changed the order could change the result. Position 3
// must still be the row for c1.
TEST_F(SpecialVirtueInfosTest, theCacheKeepsEachVirtuesBaseVirtuesInOrder) {
    SpecialVirtueInfo* v1 = reload(m_virtues)->getSpecialVirtueInfoById("v1");
    ASSERT_NE(nullptr, v1);
    EXPECT_EQ("3", v1->getmst_privilege_effect_id());
    ASSERT_EQ(5u, v1->getmst_special_base_virtue_ids()->count());
    auto* fourth =
        static_cast<SpecialBaseVirtueInfo*>(v1->getmst_special_base_virtue_ids()->objectAtIndex(3));
    EXPECT_EQ("c1", fourth->getparam());
    EXPECT_EQ(30000, fourth->getluck());
}

}  // namespace
