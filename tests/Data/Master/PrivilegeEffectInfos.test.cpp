/*
 * Checks the lookup of privilege effects by text id and their division into quest, footer and
 * summon effects. One five-row table, with the id 1 repeated, serves the lookups, the kind checks
 * and the reload, while a second table of one row fixes the byte layout of the cache.
 */
#include "PrivilegeEffectInfos.h"

#include "MasterTableFixture.h"
#include "StreamBytes.h"

namespace {

class PrivilegeEffectInfosTest : public MasterTableFixture {};

TEST_F(PrivilegeEffectInfosTest, anEffectIsFoundByItsFirstRowAndIsOfAtMostOneKind) {
    PrivilegeEffectInfos* effects = load<PrivilegeEffectInfos>("mst_privilege_effect", R"({"mst_privilege_effect":[
        {"id":"1","effect_type":1,"effect_num":150},{"id":"2","effect_type":2,"effect_num":2},
        {"id":"3","effect_type":3,"effect_num":3},{"id":"4","effect_type":4,"effect_num":4},
        {"id":"1","effect_type":3,"effect_num":999}]})");
    ASSERT_NE(nullptr, effects);
    struct Case { const char* id; bool quest, footer, summon; };
    // Types 1, 2 and 3 set one flag each and type 4 sets none.
    const Case cases[] = {{"1", true, false, false}, {"2", false, true, false},
                          {"3", false, false, true}, {"4", false, false, false}};
    for (const Case& c : cases) {
        PrivilegeEffectInfo* effect = effects->getEffectInfoById(c.id);
        ASSERT_NE(nullptr, effect) << c.id;
        EXPECT_EQ(c.quest, effect->isQuestEffect()) << c.id;
        EXPECT_EQ(c.footer, effect->isFooterEffect()) << c.id;
        EXPECT_EQ(c.summon, effect->isSummonEffect()) << c.id;
    }
    EXPECT_EQ(150, effects->getEffectInfoById("1")->geteffect_num()) << "the first row with the id";
    EXPECT_EQ(nullptr, effects->getEffectInfoById("5"));
    EXPECT_EQ(nullptr, PrivilegeEffectInfos::create()->getEffectInfoById("1"));

    PrivilegeEffectInfos* one = load<PrivilegeEffectInfos>("mst_one",
        R"({"mst_privilege_effect":[{"id":"7","effect_type":2,"effect_num":30}]})");
    // The rows come from a JSON array, so the stream holds the count and then the bare fields,
    // with no map key.
    EXPECT_EQ(lvtest::StreamBytes().container(1).str("7").i32(2).i32(30).bytes(), streamOf(one));
    EXPECT_EQ(150, reload(effects)->getEffectInfoById("1")->geteffect_num());
}

}  // namespace
