/*
 * Checks how an object type and id become a display name, an icon path and a counting unit. The
 * fixture puts small icon, item and youkai tables in the hub, and the static lookups read them
 * from there, so a test changes their results by changing the hub. The icon table is also tested
 * directly, for its search by type and object and for the byte layout of its cache.
 */
#include "BundleInfos.h"

#include "CharacterInfos.h"
#include "IconImageInfos.h"
#include "ItemInfos.h"
#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

// Rows 10 and 11 share type 2 and object "2", so a search finds two matches and has to pick one.
// Row 30 has a view_name unlike the name of item 7, which shows whether a type 5 name came from
// the item table.
const char* kIcons = R"({"mst_icon_image":{
    "10":{"id":"10","obj_type":2,"obj_id":"2","file_name":"m_fire.png","view_name":"火之素材"},
    "11":{"id":"11","obj_type":2,"obj_id":"2","file_name":"m_fire_old.png","view_name":"舊火"},
    "20":{"id":"20","obj_type":1,"obj_id":"0","file_name":"money.png","view_name":"錢"},
    "30":{"id":"30","obj_type":5,"obj_id":"7","file_name":"ticket.png","view_name":"不用的名字"}}})";

class BundleInfosTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        IconImageInfos* icons = load<IconImageInfos>("mst_icon_image", kIcons);
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test runs on a
        // missing icon table.
        ASSERT_NE(nullptr, icons);
        hub()->setIconImageInfos(icons);
        hub()->setItemInfos(load<ItemInfos>("mst_item", R"({"mst_item":{
            "7":{"id":"7","name":"交換券","description":"可交換","item_type":1,"item_max":99}}})"));
        hub()->setCharacters(load<CharacterInfos>("mst_character", R"({"mst_character":{
            "100030":{"id":"100030","name":"貓又"}}})"));
    }
};

TEST_F(BundleInfosTest, iconRowsAreFoundByObjectInKeyOrder) {
    IconImageInfos* icons = hub()->getIconImageInfos();
    IconImageInfo* fire = icons->getMaterialIconImageInfoByAttribute(2);
    ASSERT_NE(nullptr, fire);
    EXPECT_EQ("10", fire->getid()) << "the first of two rows for the object";
    EXPECT_EQ("png/item/m_fire.png", fire->getIconFile());
    EXPECT_EQ(fire, icons->getIconImageInfo(2, "2"));
    EXPECT_EQ(nullptr, icons->getMaterialIconImageInfoByAttribute(3));
    // Both keys must match: object "2" exists under type 2 but not under type 1.
    EXPECT_EQ(nullptr, icons->getIconImageInfo(1, "2"));
    EXPECT_EQ(nullptr, IconImageInfos::create()->getIconImageInfo(2, "2"));
}

TEST_F(BundleInfosTest, namesAndIconsComeFromTheYoukaiTheItemOrTheIconTable) {
    struct Case {
        int type;
        const char* id;
        const char* name;
        const char* icon;
        const char* unit;
    };
    // Type 3 builds its icon path from the id itself, but still needs the youkai row: 999999 gives
    // an empty path. Type 5 joins two tables, the name from item 7 and the picture from icon row
    // 30.
    const Case cases[] = {
        {3, "100030", "貓又", "png/character/100030_out_face.webp", "体"},
        {3, "999999", "", "", "体"},                      // not in the youkai table
        {5, "7", "交換券", "png/item/ticket.png", "個"},  // items take their name from the item table
        {5, "8", "", "", "個"},
        {1, "0", "錢", "png/item/money.png", "個"},
        {2, "2", "火之素材", "png/item/m_fire.png", "個"},
        {4, "1", "", "", "個"},  // no icon row for the object
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, BundleInfos::getObjectName(c.type, c.id)) << c.type << "/" << c.id;
        EXPECT_EQ(c.icon, BundleInfos::getIconFile(c.type, c.id)) << c.type << "/" << c.id;
        EXPECT_EQ(c.unit, BundleInfos::getUnitName(c.type)) << c.type;
    }
}

TEST_F(BundleInfosTest, withoutTheTablesEveryNameAndIconIsEmpty) {
    // Undoes what SetUp installed, so the same static calls now have no tables to read.
    GameManager::purge();
    for (int type : {1, 2, 3, 5}) {
        EXPECT_EQ("", BundleInfos::getObjectName(type, "7")) << type;
        EXPECT_EQ("", BundleInfos::getIconFile(type, "7")) << type;
    }
}

TEST_F(BundleInfosTest, theIconCacheIsTheRowDictionaryInTheFieldOrder) {
    IconImageInfos* one = load<IconImageInfos>("one", R"({"mst_icon_image":{
        "20":{"id":"20","obj_type":1,"obj_id":"0","file_name":"money.png","view_name":"錢"}}})");
    EXPECT_EQ(lvtest::StreamBytes()
                  .container(1)
                  .str("20")
                  .present()
                  .str("20")
                  .i32(1)
                  .str("0")
                  .str("money.png")
                  .str("錢")
                  .bytes(),
              streamOf(one));
    // Row 10 must still come before row 11 after the round trip; otherwise this would read 舊火.
    EXPECT_EQ("火之素材",
              reload(hub()->getIconImageInfos())->getMaterialIconImageInfoByAttribute(2)->getview_name());
}

}  // namespace
