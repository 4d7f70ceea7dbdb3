/*
 * Checks how running summon charms become lists of effect numbers, and how their table is cached
 * and registered. A charm holds its period and an effect id; the number comes from the
 * privilege-effect table on the hub, so that table must be set before the effects are asked for.
 * The table wraps a single object with two charm lists, one for single and one for ten summons,
 * and the object may be absent.
 */
#include "GachaCharmInfos.h"

#include "MasterDataRegistry.h"
#include "MasterTableFixture.h"
#include "PrivilegeEffectInfos.h"
#include "StreamBytes.h"

namespace {

constexpr double kNow = 5000;

// The rows sit around kNow = 5000: the first ends on that second and the fourth starts on it, so
// both run, while the second starts one second later. The third runs but points to an effect of
// another type, and effect 9 in the other list has no row.
const char* kCharms = R"({"mst_gacha_charm":{
    "gem_gacha":[{"start_datetime":4000,"finish_datetime":5000,"mst_privilege_effect_id":"2"},
                 {"start_datetime":5001,"finish_datetime":6000,"mst_privilege_effect_id":"2"},
                 {"start_datetime":4000,"finish_datetime":6000,"mst_privilege_effect_id":"1"},
                 {"start_datetime":5000,"finish_datetime":6000,"mst_privilege_effect_id":"4"}],
    "gem_gacha_11":[{"start_datetime":4000,"finish_datetime":6000,"mst_privilege_effect_id":"4"},
                    {"start_datetime":4000,"finish_datetime":6000,"mst_privilege_effect_id":"9"}]}})";

class GachaCharmInfosTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        hub()->setCurrentTime(kNow);
    }
};

TEST_F(GachaCharmInfosTest, eachSummonKindGetsTheSummonEffectsOfItsRunningCharms) {
    GachaCharmInfos* charms = load<GachaCharmInfos>("mst_gacha_charm", kCharms);
    ASSERT_NE(nullptr, charms);
    EXPECT_TRUE(charms->getGachaOneCharmEffects().empty()) << "no privilege-effect table";
    hub()->setPrivilegeEffectInfos(
        load<PrivilegeEffectInfos>("mst_privilege_effect", R"({"mst_privilege_effect":[
        {"id":"1","effect_type":2,"effect_num":10},{"id":"2","effect_type":3,"effect_num":20},
        {"id":"4","effect_type":3,"effect_num":40}]})"));
    // Effect 2 gives 20 and effect 4 gives 40, in the order of the charms. Effect 1 has
    // effect_type 2, not 3, so its 10 is left out.
    EXPECT_EQ((std::vector<int>{20, 40}), charms->getGachaOneCharmEffects());
    EXPECT_EQ((std::vector<int>{40}), charms->getGachaTenCharmEffects());
    EXPECT_TRUE(GachaCharmInfos::getGachaCharmEffects(nullptr).empty());
    EXPECT_TRUE(GachaCharmInfos::create()->getGachaTenCharmEffects().empty());
}

TEST_F(GachaCharmInfosTest, theCacheHoldsTheObjectWithEachCharmsEffectIdFirst) {
    GachaCharmInfos* charms = load<GachaCharmInfos>("mst_gacha_charm", R"({"mst_gacha_charm":{
        "gem_gacha":[{"start_datetime":1,"finish_datetime":2,"mst_privilege_effect_id":"7"}],"gem_gacha_11":[]}})");
    ASSERT_NE(nullptr, charms);
    // A presence mark precedes the two lists. The effect id is written before the dates although
    // the JSON has it last, and the empty list still takes its place as a count of 0.
    EXPECT_EQ(lvtest::hexBytes(
                  lvtest::StreamBytes().present().container(1).str("7").f64(1).f64(2).container(0).bytes()),
              lvtest::hexBytes(streamOf(charms)));
    GachaCharmInfos* back = reload(charms);
    ASSERT_NE(nullptr, back->getmst_gacha_charm());
    auto* charm = static_cast<GachaCharmInfo*>(back->getmst_gacha_charm()->getgem_gacha()->objectAtIndex(0));
    EXPECT_EQ("7", charm->getmst_privilege_effect_id());
    EXPECT_EQ(2, charm->getfinish_datetime());

    // Without the wrapped object the stream is just the absence mark, and reading it back leaves
    // the object null.
    EXPECT_EQ(lvtest::StreamBytes().absent().bytes(), streamOf(GachaCharmInfos::create()));
    EXPECT_EQ(nullptr, reload(GachaCharmInfos::create())->getmst_gacha_charm());
}

TEST_F(GachaCharmInfosTest, theTableOfOneObjectIsRegisteredForItsMasterFile) {
    const MasterDataRegistry::TableClass* table =
        MasterDataRegistry::shared().find(MasterFileTypes::GachaCharm);
    ASSERT_NE(nullptr, table);
    // The registry's loader takes the path of an enciphered file and returns the base type, so the
    // cast below proves that the entry builds the right class.
    ParameterBase* loaded =
        table->fromJsonFile(m_dir.write("json/mst_gacha_charm.enc", SOutil::encipherWhole(kCharms, kKey)));
    auto* charms = dynamic_cast<GachaCharmInfos*>(loaded);
    ASSERT_NE(nullptr, charms);
    // Counts the four rows of the list, running or not: loading filters nothing, the period is
    // applied when effects are asked for.
    EXPECT_EQ(4u, charms->getmst_gacha_charm()->getgem_gacha()->count());
}

}  // namespace
