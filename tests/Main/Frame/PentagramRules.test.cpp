// The party wheel's motion rules: finger angles, the unwrapped drag, the push on release, one coasting
// frame, the snap of a member point to the top, and where members stand.

#include "PentagramRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace pentagram;

constexpr float kTolerance = 1e-4f;

float radians(float degrees) { return degrees * kFullTurn / 360.0f; }

TEST(PentagramRulesTest, anglesAreKeptWithinOneTurn) {
    const struct {
        float angle, expected;
    } cases[] = {{0, 0}, {1, 1}, {-0.5f, kFullTurn - 0.5f}, {7, 7 - kFullTurn}, {kFullTurn, 0}};
    for (const auto& c : cases) EXPECT_NEAR(c.expected, normalizeAngle(c.angle), kTolerance) << c.angle;
}

TEST(PentagramRulesTest, aFingerAngleCountsCounterClockwiseFromStraightUp) {
    const struct {
        float dx, dy, expected;
    } cases[] = {
        {0, 80, 0},
        {-80, 0, kHalfTurn / 2},
        {0, -80, kHalfTurn},
        {80, 0, kHalfTurn * 1.5f},
        {-50, 50, kHalfTurn / 4},
        {50, 50, kFullTurn - kHalfTurn / 4},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.expected, touchAngle(c.dx, c.dy), 1e-3f) << c.dx << "," << c.dy;
}

TEST(PentagramRulesTest, aDragAcrossStraightUpIsASmallStepNotAWholeTurn) {
    const struct {
        float last, now, expected;
    } cases[] = {
        {0.1f, 0.3f, 0.2f},
        {0.3f, 0.1f, -0.2f},
        {6.2f, 0.1f, 0.1f + (kFullTurn - 6.2f)},     // over the top counter-clockwise
        {0.1f, 6.2f, -(kFullTurn - 6.2f + 0.1f)},    // over the top clockwise
    };
    for (const auto& c : cases) EXPECT_NEAR(c.expected, unwrapDelta(c.last, c.now), kTolerance) << c.last << "->" << c.now;
}

TEST(PentagramRulesTest, releasingPushesBySweepAndNeverLeavesTheWheelDead) {
    const struct {
        float velocity, angle, oldest, expected;
    } cases[] = {
        {0, 1.0f, 0.5f, 0.075f},
        {0.2f, 0.5f, 1.5f, 0.05f},       // a slower wheel is still free to coast below the floor
        {0, 1.0f, 1.0f, kMinimumSpeed},  // a finger that did not sweep still turns it
        {-0.00005f, 1.0f, 1.0f, -kMinimumSpeed},
        {-0.15f, 1.0f, 0.0f, kMinimumSpeed},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.expected, releaseVelocity(c.velocity, c.angle, c.oldest), kTolerance) << c.velocity;
}

TEST(PentagramRulesTest, aCoastingFrameTurnsThenLosesSpeedDownToTheFloor) {
    const struct {
        float velocity;
        int hold;
        float angle, after;
        bool moved;
    } cases[] = {
        {0.2f, 0, 1.2f, 0.195f, true},
        {0.2f, 5, 1.2f, 0.195f, true},                         // a short hold does not brake
        {0.2f, 6, 1.2f, kMinimumSpeed, true},                  // a longer one brakes it to the floor
        {0.4f, 6, 1.4f, 0.4f * 0.975f * 0.4f, true},
        {0.9f, 0, 1 + kMaximumSpeed, kMaximumSpeed * 0.975f, true},  // capped first
        {-0.9f, 0, 1 - kMaximumSpeed, -kMaximumSpeed * 0.975f, true},
        {-0.102f, 0, 0.898f, -kMinimumSpeed, true},
        {kMinimumSpeed, 0, 1.1f, kMinimumSpeed, true},         // the floor keeps its speed
        {0.00001f, 0, 1.0f, 0, false},
    };
    for (const auto& c : cases) {
        const Spin spin = coast(1.0f, c.velocity, c.hold);
        EXPECT_EQ(c.moved, spin.moved) << c.velocity << " hold " << c.hold;
        EXPECT_NEAR(c.angle, spin.angle, kTolerance) << c.velocity << " hold " << c.hold;
        EXPECT_NEAR(c.after, spin.velocity, kTolerance) << c.velocity << " hold " << c.hold;
    }
}

TEST(PentagramRulesTest, aMemberPointWithinSevenDegreesSnapsToTheTop) {
    const struct {
        float degrees;
        int index;  // -1: no snap
        float snapped;
    } cases[] = {
        {10, -1, 0},   {64.5f, -1, 0}, {65.5f, 1, 72}, {70, 1, 72},   {137.5f, 2, 144},
        {136.5f, -1, 0}, {140, 2, 144}, {143.5f, 2, 144}, {147, -1, 0}, {215, 3, 216},
        {287, 4, 288}, {359.5f, 0, 0},  // the fifth point round is the first again
    };
    for (const auto& c : cases) {
        const std::optional<Snap> snap = snapAt(radians(c.degrees));
        if (c.index < 0) {
            EXPECT_FALSE(snap) << c.degrees;
            continue;
        }
        ASSERT_TRUE(snap) << c.degrees;
        EXPECT_EQ(c.index, snap->index) << c.degrees;
        EXPECT_NEAR(radians(c.snapped), snap->angle, 1e-3f) << c.degrees;
        // The chosen member is the one standing at the top after the snap.
        const Offset top = memberOffset(snap->angle, snap->index);
        EXPECT_NEAR(0, top.x, 1e-2f) << c.degrees;
        EXPECT_NEAR(kMemberRadius, top.y, 1e-2f) << c.degrees;
    }
}

TEST(PentagramRulesTest, membersStandClockwiseRoundTheStarWhichTurnsWithTheAngle) {
    const struct {
        float degrees;
        int member;
        float x, y;
    } cases[] = {
        {0, 0, 0, 125},
        {0, 1, 125 * std::sin(radians(72)), 125 * std::cos(radians(72))},
        {0, 3, -125 * std::sin(radians(144)), 125 * std::cos(radians(144))},
        {90, 0, -125, 0},
        {72, 1, 0, 125},
    };
    for (const auto& c : cases) {
        const Offset o = memberOffset(radians(c.degrees), c.member);
        EXPECT_NEAR(c.x, o.x, 1e-2f) << c.degrees << " member " << c.member;
        EXPECT_NEAR(c.y, o.y, 1e-2f) << c.degrees << " member " << c.member;
    }
    EXPECT_NEAR(-90, starRotation(radians(90)), 1e-3f);
}

}  // namespace
