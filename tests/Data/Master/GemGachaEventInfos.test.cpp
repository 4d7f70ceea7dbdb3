/*
 * Checks which effect numbers the footer announces for running summon events, and the byte order
 * of the event cache. An event holds an effect id, and the effect's type and number come from the
 * privilege-effect table on the hub. Without that table the list is empty, so it must be set
 * before the real check. The events are walked in table order and repeated effects stay in.
 */
#include "GemGachaEventInfos.h"

#include "MasterTableFixture.h"
#include "PrivilegeEffectInfos.h"
#include "StreamBytes.h"

namespace {

constexpr double kNow = 5000;

// Effects: 1 footer 10, 2 summon 20, 3 footer 30.
const char* kEffects = R"({"mst_privilege_effect":[{"id":"1","effect_type":2,"effect_num":10},
    {"id":"2","effect_type":3,"effect_num":20},{"id":"3","effect_type":2,"effect_num":30}]})";

// Name, dates and effect id vary; the flags and image ids are fixed at values the cache test looks
// for again.
std::string event(const char* name, double start, double finish, int effect) {
    return std::string("{\"name\":\"") + name + R"(","marquee_text":"t","start_datetime":)" +
           std::to_string(start) + ",\"finish_datetime\":" + std::to_string(finish) +
           R"(,"bonus_flag":1,"fixed_flag":0,"limited_flag":1,"mst_privilege_effect_id":)" +
           std::to_string(effect) +
           R"(,"gacha_image_id":8,"gacha_flash_id":9,"top_image_ids":[{"top_image_id":3}]})";
}

class GemGachaEventInfosTest : public MasterTableFixture {
protected:
    void SetUp() override {
        MasterTableFixture::SetUp();
        hub()->setCurrentTime(kNow);
    }
};

TEST_F(GemGachaEventInfosTest, theFooterAnnouncesTheFooterEffectsOfRunningEventsInTableOrder) {
    // Event c starts and ends at kNow and gives 30, a gives 10, and the last one gives 30 once
    // more. Left out are effect 2, which is not a footer effect, the event that ended a second
    // ago, and effect 9, which has no row. The result is 30, 10, 30.
    GemGachaEventInfos* events = load<GemGachaEventInfos>(
        "mst_gem_gacha", "{\"mst_gem_gacha\":[" + event("c", kNow, kNow, 3) + "," +
                             event("summon", 0, kNow, 2) + "," + event("over", 0, kNow - 1, 1) + "," +
                             event("missing", 0, kNow, 9) + "," + event("a", kNow - 1, kNow + 1, 1) + "," +
                             event("again", 0, kNow + 1, 3) + "]}");
    ASSERT_NE(nullptr, events);
    EXPECT_TRUE(events->getFooterEffects().empty()) << "no privilege-effect table";
    hub()->setPrivilegeEffectInfos(load<PrivilegeEffectInfos>("mst_privilege_effect", kEffects));
    EXPECT_EQ((std::vector<int>{30, 10, 30}), events->getFooterEffects());
    // An event table without rows gives an empty list even though the effects are now in place.
    EXPECT_TRUE(GemGachaEventInfos::create()->getFooterEffects().empty());
}

TEST_F(GemGachaEventInfosTest, theCacheIsTheRowArrayInTheFieldOrder) {
    GemGachaEventInfos* events =
        load<GemGachaEventInfos>("mst_gem_gacha", "{\"mst_gem_gacha\":[" + event("e", 1, 2, 3) + "]}");
    ASSERT_NE(nullptr, events);
    // After the dates come the flags 1, 0, 1, the effect id 3, and the image and flash ids 8 and
    // 9. The nested list of top images closes the row with its own count, so its length can vary
    // without upsetting the fields before it.
    EXPECT_EQ(lvtest::StreamBytes()
                  .container(1)
                  .str("e")
                  .str("t")
                  .f64(1)
                  .f64(2)
                  .i32(1)
                  .i32(0)
                  .i32(1)
                  .i32(3)
                  .i32(8)
                  .i32(9)
                  .container(1)
                  .i32(3)
                  .bytes(),
              streamOf(events));
    auto* back = static_cast<GemGachaEventInfo*>(reload(events)->getmst_gem_gacha()->objectAtIndex(0));
    EXPECT_EQ(9, back->getgacha_flash_id());
    EXPECT_EQ(1u, back->gettop_image_ids()->count());
}

}  // namespace
