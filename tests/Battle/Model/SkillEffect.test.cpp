#include <gtest/gtest.h>

#include "BattleTimeline.h"
#include "ByteStream.h"
#include "SkillEffect.h"
#include "StreamBytes.h"

TEST(SkillEffectStream, KeepsThirteenFieldsInFortyNineBytes) {
    SkillEffect e;
    e.type = 130;
    for (int n = 1; n <= 10; ++n) e.setParam(n, n * 11 - 60);
    e.remainingTime = 2.5f;
    e.active = false;

    ByteStream out;
    e.write(out);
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
    ByteStream in(out.str().substr(0, SkillEffect::kStreamSize - 1));
    SkillEffect target;
    target.type = 77;
    EXPECT_FALSE(target.read(in));
    EXPECT_EQ(77, target.type);
    EXPECT_TRUE(in.failed());
}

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

TEST(BattleTimeline, SecondsBecomeWholeFrames) {
    struct Case {
        float seconds;
        int frames;
    };
    for (const auto& c : {Case{0.2333f, 7}, Case{0.3667f, 11}, Case{1.3333f, 40}, Case{2.5f, 75}, Case{0.f, 0},
                          Case{-1.f, 0}, Case{0.05f, 2}})
        EXPECT_EQ(c.frames, BattleTimeline::framesFor(c.seconds)) << c.seconds;
}
