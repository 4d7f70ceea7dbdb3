/*
 * Checks the sale and evolution adjustment tables, which share one JSON shape and one lookup, and
 * the table of material amounts per rarity. A generator builds the same rows under either root
 * name, and a template helper runs the same cases on both table types. The helper is used on
 * freshly loaded tables and again on tables read back from the cache, so both paths must give
 * equal answers.
 */
#include "MaterialAdjustment.h"

#include "EvolutionAdjustmentInfos.h"
#include "EvolutionMaterialInfos.h"
#include "MasterTableFixture.h"
#include "SaleAdjustmentInfos.h"
#include "StreamBytes.h"

namespace {

// Attribute 1 with seven materials (only five count), 2 with three, 3 with none, 4 without an array.
std::string adjustments(const char* root) {
    // The materials are numbered from 1 in the order of the values, so {33, 66, 99} gives
    // material_attribute 1, 2 and 3. The number also tells when a comma is due.
    auto materials = [](int attribute, std::initializer_list<int> values) {
        std::string out = "[";
        int kind = 1;
        for (int v : values) {
            out += (kind > 1 ? "," : "") + std::string(R"({"adjustment":)") + std::to_string(v) +
                   R"(,"character_attribute":)" + std::to_string(attribute) + R"(,"material_attribute":)" +
                   std::to_string(kind) + "}";
            ++kind;
        }
        return out + "]";
    };
    return std::string(R"({")") + root + R"(":{)" +
           R"("1":{"character_attribute":1,"material_attribute":)" + materials(1, {10, 20, 30, 40, 50, 60, 70}) + "}," +
           R"("2":{"character_attribute":2,"material_attribute":)" + materials(2, {33, 66, 99}) + "}," +
           R"("3":{"character_attribute":3,"material_attribute":[]},)" +
           R"("4":{"character_attribute":4}}})";
}

class MaterialAdjustmentTest : public MasterTableFixture {
protected:
    // Works for a table type whose getCorrectionValues takes the attribute as a number or as a
    // string. A failed ASSERT leaves only this helper, not the test that called it.
    template <class Table>
    void expectCorrectionValues(Table* table) {
        ASSERT_NE(nullptr, table);
        struct Case {
            int attribute;
            bool found;
            std::array<int, 5> values;  // from a start of -1 in every slot
        };
        // An empty array, a row without an array and a missing row must all answer false and leave
        // the caller's buffer as it was.
        const Case cases[] = {
            {1, true, {10, 20, 30, 40, 50}}, {2, true, {33, 66, 99, -1, -1}}, {3, false, {-1, -1, -1, -1, -1}},
            {4, false, {-1, -1, -1, -1, -1}}, {5, false, {-1, -1, -1, -1, -1}},
        };
        for (const Case& c : cases) {
            std::array<int, 5> values;
            // The -1 shows which slots were written: attribute 2 fills three and leaves two.
            // Attribute 1 has seven values for five slots, so the table has to stop after 50.
            values.fill(-1);
            EXPECT_EQ(c.found, table->getCorrectionValues(c.attribute, values.data())) << c.attribute;
            EXPECT_EQ(c.values, values) << c.attribute;
            // Without this refill, values left by the call above could hide a string overload that
            // writes nothing.
            values.fill(-1);
            EXPECT_EQ(c.found, table->getCorrectionValues(std::to_string(c.attribute), values.data())) << c.attribute;
            EXPECT_EQ(c.values, values) << c.attribute;
        }
    }
};

TEST_F(MaterialAdjustmentTest, saleAndEvolutionTablesGiveTheFirstFivePercentagesOfAnAttribute) {
    expectCorrectionValues(load<SaleAdjustmentInfos>("mst_sale_adjustment", adjustments("mst_sale_adjustment")));
    expectCorrectionValues(
        load<EvolutionAdjustmentInfos>("mst_evolution_adjustment", adjustments("mst_evolution_adjustment")));
}

TEST_F(MaterialAdjustmentTest, theCachedRowIsTheAttributeThenItsMaterials) {
    SaleAdjustmentInfos* sale = load<SaleAdjustmentInfos>("mst_sale_adjustment", R"({"mst_sale_adjustment":{
        "2":{"character_attribute":2,"material_attribute":[{"adjustment":40,"character_attribute":2,"material_attribute":1}]}}})");
    ASSERT_NE(nullptr, sale);
    // The row's attribute 2 is followed by a list of one material, written as adjustment 40,
    // character_attribute 2, material_attribute 1.
    const std::string expected =
        lvtest::StreamBytes().container(1).str("2").present().i32(2).container(1).i32(40).i32(2).i32(1).bytes();
    EXPECT_EQ(expected, streamOf(sale));
    // The full set of rows goes through the cache here, so the empty and the absent array must
    // also come back as not found.
    expectCorrectionValues(reload(load<SaleAdjustmentInfos>("mst_sale_adjustment", adjustments("mst_sale_adjustment"))));
    expectCorrectionValues(reload(
        load<EvolutionAdjustmentInfos>("mst_evolution_adjustment", adjustments("mst_evolution_adjustment"))));
}

TEST_F(MaterialAdjustmentTest, theEvolutionAmountOfARarityIsMinusOneWithoutARow) {
    EvolutionMaterialInfos* amounts = load<EvolutionMaterialInfos>("mst_evolution_material", R"({"mst_evolution_material":{
        "3":{"material_amount":3,"rarity":3},"4":{"material_amount":0,"rarity":4}}})");
    ASSERT_NE(nullptr, amounts);
    EXPECT_EQ(3, amounts->getValue(3));
    EXPECT_EQ(3, amounts->getValue(std::string("3")));
    // An amount of 0 is a real answer and must stay distinct from the -1 of a rarity without a
    // row.
    EXPECT_EQ(0, amounts->getValue(4));
    EXPECT_EQ(-1, amounts->getValue(5));
    EXPECT_EQ(-1, EvolutionMaterialInfos::create()->getValue(3));
    // The name given to load differs from the root key here; the rows are found by the root key.
    EXPECT_EQ(lvtest::StreamBytes().container(1).str("3").present().i32(3).i32(3).bytes(),
              streamOf(load<EvolutionMaterialInfos>("mst_one", R"({"mst_evolution_material":{"3":{"material_amount":3,"rarity":3}}})")));
    EXPECT_EQ(3, reload(amounts)->getValue(3));
}

}  // namespace
