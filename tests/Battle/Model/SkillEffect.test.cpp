/*
 * Tests the skill effect record and the frame timeline, neither of which needs a battle model. For
 * the record it covers the byte layout and reading back, the rules for counting uses, the setup of
 * its duration and the icon shown for it. For the timeline it covers the order in which waiting
 * callbacks run and how seconds turn into frames.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BattleTimeline.h"
#include "ByteStream.h"
#include "SkillEffect.h"
#include "StreamBytes.h"

// Twelve fields of four bytes (the type, ten parameters and the time) and a one-byte flag make 49.
TEST(SkillEffectStream, KeepsThirteenFieldsInFortyNineBytes) {
    SkillEffect e;
    e.type = 130;
    // Gives -49 up to 50, all different and of both signs, so a swapped parameter or a lost sign
    // would show.
    for (int n = 1; n <= 10; ++n) e.setParam(n, n * 11 - 60);
    e.remainingTime = 2.5f;
    e.active = false;

    ByteStream out;
    e.write(out);
    // The expected bytes are built apart from write, so a mistake shared by write and read cannot
    // pass unnoticed.
    lvtest::StreamBytes expected;
    expected.i32(130);
    for (int n = 1; n <= 10; ++n) expected.i32(n * 11 - 60);
    expected.f32(2.5f).boolean(false);
    ASSERT_EQ(SkillEffect::kStreamSize, out.size());
    EXPECT_EQ(lvtest::hexBytes(expected.bytes()), lvtest::hexBytes(out.str()));

    ByteStream in(out.str());
    SkillEffect back;
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(e.type, back.type);
    EXPECT_EQ(e.params, back.params);
    EXPECT_EQ(2.5f, back.remainingTime);
    EXPECT_FALSE(back.active);
}

TEST(SkillEffectStream, AShortStreamLeavesTheEffectAsItWas) {
    SkillEffect e;
    e.type = 5;
    ByteStream out;
    e.write(out);
    // Only the final flag byte is cut off. The type could still be read, yet it must stay 77:
    // nothing may be stored until the whole record has arrived.
    ByteStream in(out.str().substr(0, SkillEffect::kStreamSize - 1));
    SkillEffect target;
    target.type = 77;
    EXPECT_FALSE(target.read(in));
    EXPECT_EQ(77, target.type);
    EXPECT_TRUE(in.failed());
}

// Types 9, 10, 40, 42 and 122 count when the second parameter is exactly 1, so 40 with 2 does not.
// Type 130 counts with either value tried, and 111 counts uses without being a count type.
TEST(SkillEffectModes, CountingUsesByTypeAndSecondParameter) {
    struct Case {
        int type, param2;
        bool merges, countsUses;
    };
    const Case cases[] = {
        {9, 1, true, true},    {10, 1, true, true},   {40, 1, true, true},  {42, 1, true, true},
        {122, 1, true, true},  {130, 0, true, true},  {130, 5, true, true}, {111, 1, false, true},
        {9, 0, false, false},  {40, 2, false, false}, {5, 1, false, false}, {111, 0, false, false},
    };
    for (const auto& c : cases) {
        SkillEffect e;
        e.type = c.type;
        e.setParam(2, c.param2);
        EXPECT_EQ(c.merges, e.isCountType()) << c.type << "/" << c.param2;
        EXPECT_EQ(c.countsUses, e.countsUses()) << c.type << "/" << c.param2;
    }
}

// The argument multiplies the duration: 3 * 1.5 = 4.5 from the fourth parameter, and 7 * 1.5 =
// 10.5 from the sixth for type 37. The second call replaces the earlier time and does not add to
// it.
TEST(SkillEffectModes, DurationComesFromTheFourthParameterOrTheSixthForAllUp) {
    SkillEffect e;
    e.setParam(4, 3);
    e.setParam(6, 7);
    e.type = 5;
    e.setupTime(1.5f);
    EXPECT_FLOAT_EQ(4.5f, e.remainingTime);
    e.type = 37;
    e.setupTime(1.5f);
    EXPECT_FLOAT_EQ(10.5f, e.remainingTime);
}

// Callbacks due on the same frame run in the order they were scheduled, b before c. A wait of 0
// made inside a callback at frame 1 runs at frame 2, not within the same frame.
TEST(BattleTimeline, RunsWaitsInFrameOrderAndLaterSchedulesOnALaterFrame) {
    BattleTimeline t;
    std::vector<std::string> log;
    t.after(3, [&] { log.push_back("b@" + std::to_string(t.now())); });
    t.after(1, [&] {
        log.push_back("a@" + std::to_string(t.now()));
        t.after(0, [&] { log.push_back("a2@" + std::to_string(t.now())); });
    });
    t.after(3, [&] { log.push_back("c@" + std::to_string(t.now())); });
    t.advance(2);
    EXPECT_EQ((std::vector<std::string>{"a@1", "a2@2"}), log);
    EXPECT_FALSE(t.idle());
    t.advance(1);
    EXPECT_EQ((std::vector<std::string>{"a@1", "a2@2", "b@3", "c@3"}), log);
    EXPECT_TRUE(t.idle());
}

// At 30 frames a second the result is rounded to the nearest frame: 0.2333 gives 6.999 and so 7,
// 0.3667 gives 11.001 and so 11. Negative time becomes 0.
TEST(BattleTimeline, SecondsBecomeWholeFrames) {
    struct Case {
        float seconds;
        int frames;
    };
    for (const auto& c : {Case{0.2333f, 7}, Case{0.3667f, 11}, Case{1.3333f, 40}, Case{2.5f, 75}, Case{0.f, 0},
                          Case{-1.f, 0}, Case{0.05f, 2}})
        EXPECT_EQ(c.frames, BattleTimeline::framesFor(c.seconds)) << c.seconds;
}

TEST(SkillEffectIcon, EachKindShowsItsIconVariantAndCount) {
    struct Case {
        int type;
        std::vector<std::pair<int, int>> params;  // (n, value)
        SkillEffect::Icon icon;
    };
    // Icons are given as number, variant and count. The parameter behind each depends on the type:
    // type 10 takes its variant from the fourth and its count from the third, while 116 shows the
    // sixth only when the fifth is 1. A type without an icon, such as 99, gives zeros even with
    // parameters set.
    const Case cases[] = {
        {4, {{2, 3}}, {9, 3, 0}},
        {6, {}, {1, 0, 0}},
        {8, {}, {2, 0, 0}},
        {9, {{2, 1}, {3, 4}}, {3, 0, 4}},         // counting uses: the uses left are written
        {9, {{2, 0}, {3, 4}}, {3, 0, 0}},         // on time: no count
        {10, {{2, 1}, {3, 2}, {4, 5}}, {4, 5, 2}},
        {17, {}, {5, 0, 0}},
        {18, {}, {6, 0, 0}},
        {20, {{4, 2}}, {7, 2, 0}},
        {25, {}, {8, 0, 0}},
        {40, {{2, 1}, {3, 3}}, {9, 0, 3}},
        {111, {{2, 1}, {3, 2}}, {9, 0, 2}},
        {42, {{2, 1}, {3, 1}}, {10, 0, 1}},
        {116, {{5, 1}, {6, 7}}, {5, 0, 7}},
        {116, {{5, 0}, {6, 7}}, {5, 0, 0}},
        {122, {{2, 1}, {3, 6}}, {11, 0, 6}},
        {130, {{2, 3}}, {12, 0, 3}},
        {99, {{2, 1}, {3, 6}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new effect for each case keeps parameters of the previous one from leaking in.
        SkillEffect e;
        e.type = c.type;
        for (const auto& [n, value] : c.params) e.setParam(n, value);
        const SkillEffect::Icon icon = e.icon();
        EXPECT_EQ(c.icon.number, icon.number) << "type " << c.type;
        EXPECT_EQ(c.icon.variant, icon.variant) << "type " << c.type;
        EXPECT_EQ(c.icon.count, icon.count) << "type " << c.type;
    }
}
