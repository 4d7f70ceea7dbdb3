/*
 * Checks the lookups that lead from an errand kind plus a youkai's attribute or species to the
 * material that row names. Both tables nest their rows: an outer entry per attribute or species
 * holds a list with one row per errand kind. The tests run through hits, gaps and out-of-range
 * keys, then repeat a hit on a reloaded table to show that the nested lists survive the cache.
 */
#include "ErrandMaterialAttributeInfos.h"
#include "ErrandMaterialSpeciesInfos.h"
#include "MasterTableFixture.h"

namespace {

// Attribute 2 has a row for kind 1 alone, so the pair kind 2, attribute 2 finds its outer entry
// but no inner row.
const char* kAttributeJson = R"({"mst_errand_material_attribute": {
    "1": {"character_attribute": 1, "errand_type": [
        {"character_attribute": 1, "errand_type": 1, "material_attribute": 1},
        {"character_attribute": 1, "errand_type": 2, "material_attribute": 3},
        {"character_attribute": 1, "errand_type": 3, "material_attribute": 5}]},
    "2": {"character_attribute": 2, "errand_type": [
        {"character_attribute": 2, "errand_type": 1, "material_attribute": 2}]}
}})";

// The outer key 7 and the mst_species_id fields agree. Kinds 1 and 2 share material 4, while kind
// 3 differs, so the case {3, 7, 2} shows that the kind is really used.
const char* kSpeciesJson = R"({"mst_errand_material_species": {
    "7": {"mst_species_id": 7, "errand_type": [
        {"errand_type": 1, "material_attribute": 4, "mst_species_id": 7},
        {"errand_type": 2, "material_attribute": 4, "mst_species_id": 7},
        {"errand_type": 3, "material_attribute": 2, "mst_species_id": 7}]}
}})";

class ErrandMaterialInfosTest : public MasterTableFixture {};

TEST_F(ErrandMaterialInfosTest, aYoukaisAttributeNamesTheMaterialOfEachErrandKind) {
    ErrandMaterialAttributeInfos* table = install<ErrandMaterialAttributeInfos>(kAttributeJson);
    ASSERT_NE(nullptr, table);
    struct Case {
        int type, attribute, material;  // material 0: no row
    } cases[] = {{1, 1, 1}, {2, 1, 3}, {3, 1, 5}, {1, 2, 2}, {2, 2, 0},
                 {0, 1, 0}, {4, 1, 0}, {1, 6, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        // The casts let 0 and 4 through as kinds although the table has no such rows; the lookup
        // must answer null for them, which the next check turns into material 0.
        ErrandMaterialAttributeInfo* row =
            table->getAttributeInfoByTypeAndAttr(static_cast<ErrandTypes>(c.type), c.attribute);
        EXPECT_EQ(c.material, row ? row->getmaterial_attribute() : 0) << c.type << "/" << c.attribute;
        if (row) {
            // Checks the inner row's own kind as well, so a row of a neighbouring kind cannot pass
            // by its material.
            EXPECT_EQ(c.type, row->geterrand_type());
        }
    }
    EXPECT_EQ(5, reload(table)->getAttributeInfoByTypeAndAttr(ErrandTypes::Far, 1)->getmaterial_attribute());
}

TEST_F(ErrandMaterialInfosTest, aYoukaisSpeciesNamesTheMaterialOfEachErrandKind) {
    ErrandMaterialSpeciesInfos* table = install<ErrandMaterialSpeciesInfos>(kSpeciesJson);
    ASSERT_NE(nullptr, table);
    struct Case {
        int type, species, material;
    } cases[] = {{1, 7, 4}, {3, 7, 2}, {-1, 7, 0}, {4, 7, 0}, {1, 8, 0}};
    // The kinds -1 and 4 fall on either side of the listed ones, and species 8 has no entry; these
    // three give null, not the nearest row.
    for (const Case& c : cases) {
        ErrandMaterialSpeciesInfo* row =
            table->getSpeciesInfoByTypeAndSpecies(static_cast<ErrandTypes>(c.type), c.species);
        EXPECT_EQ(c.material, row ? row->getmaterial_attribute() : 0) << c.type << "/" << c.species;
    }
    EXPECT_EQ(2, reload(table)->getSpeciesInfoByTypeAndSpecies(ErrandTypes::Far, 7)->getmaterial_attribute());
    // A table without loaded rows answers null as well, so the lookup does not need a filled
    // table.
    EXPECT_EQ(nullptr,
              ErrandMaterialSpeciesInfos::create()->getSpeciesInfoByTypeAndSpecies(ErrandTypes::Near, 7));
}

}  // namespace
