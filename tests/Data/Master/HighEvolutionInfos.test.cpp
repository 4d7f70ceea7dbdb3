/*
 * Checks how an evolution row turns its five numbered material slots into lists, and how the table
 * is written to the cache and read back. The count of used slots decides the length of the type,
 * id and amount lists, so one gap in the types shortens all three. The two helpers at the top
 * unwrap those lists into plain vectors for comparison.
 */
#include "HighEvolutionInfos.h"

#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

// Every element must be a CCInteger, since the result of the cast is dereferenced at once.
std::vector<int> ints(CCArray* array) {
    std::vector<int> out;
    for (CCObject* o : *array) out.push_back(dynamic_cast<CCInteger*>(o)->getValue());
    return out;
}
std::vector<std::string> strings(CCArray* array) {
    std::vector<std::string> out;
    for (CCObject* o : *array) out.push_back(dynamic_cast<CCString*>(o)->getString());
    return out;
}

class HighEvolutionInfosTest : public MasterTableFixture {};

TEST_F(HighEvolutionInfosTest, theMaterialsAreTheLeadingSlotsOfTypeOneOrMore) {
    // The types of h1 are 1, 3, 0, 2, so counting stops at the third slot and gives 2. Row h2
    // names no slot at all and must count as 0.
    HighEvolutionInfos* table = load<HighEvolutionInfos>("mst_high_evolution", R"({"mst_high_evolution":{
        "h1":{"id":"h1","high_evolution_id":"300","material1_type":1,"material1_id":"m1","material1_amount":2,
              "material2_type":3,"material2_id":"m2","material2_amount":5,"material3_type":0,"material3_id":"",
              "material3_amount":0,"material4_type":2,"material4_id":"m4","material4_amount":9},
        "h2":{"id":"h2","high_evolution_id":"301"}}})");
    ASSERT_NE(nullptr, table);
    HighEvolutionInfo* row = table->getHighEvolutionInfoById("h1");
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("300", row->gethigh_evolution_id());
    EXPECT_EQ(2, row->getMaterialNum()) << "slot 4 comes after the unused slot 3";
    EXPECT_EQ((std::vector<int>{1, 3}), ints(row->getMaterialType()));
    EXPECT_EQ((std::vector<std::string>{"m1", "m2"}), strings(row->getMaterialId()));
    EXPECT_EQ((std::vector<int>{2, 5}), ints(row->getMaterialAmount()));
    EXPECT_EQ(0, table->getHighEvolutionInfoById("h2")->getMaterialNum());
    EXPECT_EQ(0u, table->getHighEvolutionInfoById("h2")->getMaterialId()->count());
    EXPECT_EQ(nullptr, table->getHighEvolutionInfoById("h3"));

    // A row built by hand reaches the upper bound of five slots. Only the fifth amount is set, so
    // the first four are listed as 0 and not left out.
    HighEvolutionInfo* full = HighEvolutionInfo::create();
    for (auto set : {&HighEvolutionInfo::setmaterial1_type, &HighEvolutionInfo::setmaterial2_type,
                     &HighEvolutionInfo::setmaterial3_type, &HighEvolutionInfo::setmaterial4_type,
                     &HighEvolutionInfo::setmaterial5_type})
        (full->*set)(1);
    full->setmaterial5_amount(50);
    EXPECT_EQ(5, full->getMaterialNum());
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 50}), ints(full->getMaterialAmount()));
}

TEST_F(HighEvolutionInfosTest, theCachedRowIsIdTargetThenEachSlotsTypeIdAndAmount) {
    HighEvolutionInfos* table = load<HighEvolutionInfos>("mst_high_evolution", R"({"mst_high_evolution":{
        "h1":{"id":"h1","high_evolution_id":"300","material1_type":1,"material1_id":"m1","material1_amount":2,
              "material2_type":2,"material2_id":"m2","material2_amount":3,"material3_type":3,"material3_id":"m3",
              "material3_amount":4,"material4_type":4,"material4_id":"m4","material4_amount":5,"material5_type":5,
              "material5_id":"m5","material5_amount":6}}})");
    ASSERT_NE(nullptr, table);
    lvtest::StreamBytes expected;
    // The first "h1" is the dictionary key and the second is the row's own id.
    expected.container(1).str("h1").present().str("h1").str("300");
    // Slot n holds type n, id "mn" and amount n + 1, so slot 3 is written as 3, "m3", 4.
    for (int slot = 1; slot <= 5; ++slot) expected.i32(slot).str("m" + std::to_string(slot)).i32(slot + 1);
    EXPECT_EQ(expected.bytes(), streamOf(table));
    EXPECT_EQ(5, reload(table)->getHighEvolutionInfoById("h1")->getMaterialNum());
}

}  // namespace
