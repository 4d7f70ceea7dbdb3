/*
 * Works out the wheel's angles and speeds from plain numbers and keeps no state: the caller stores
 * the angle and speed and passes them in again each frame. Angles are radians growing
 * counter-clockwise and speeds are radians per frame, so the motion follows the frame count and
 * not elapsed time.
 */
#include "PentagramRules.h"

#include <cmath>
#include <cstdlib>

namespace pentagram {

namespace {

constexpr float kDegreesPerRadian = 180.0f / kHalfTurn;

float signOf(float value) { return value < 0 ? -1.0f : 1.0f; }

}  // namespace

float normalizeAngle(float angle) {
    // At most one turn is corrected, so the input must lie between minus one and two full turns.
    if (angle >= kFullTurn) angle -= kFullTurn;
    if (angle < 0) angle += kFullTurn;
    return angle;
}

float touchAngle(float dx, float dy) {
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0) return 0;
    const float cosine = std::fmax(-1.0f, std::fmin(1.0f, dy / length));
    const float turn = std::acos(cosine);
    // The rotation from up to the point has its axis toward the viewer when the point lies left.
    return normalizeAngle(dx <= 0 ? turn : -turn);
}

float unwrapDelta(float last, float now) {
    const float delta = now - last;
    // From 6.2 to 0.1 the plain difference is -6.1, but the finger moved on by 0.1 + 0.083 =
    // 0.183.
    if (delta < -kHalfTurn) return now + (kFullTurn - last);
    if (delta > kHalfTurn) return -(kFullTurn - now + last);
    return delta;
}

float releaseVelocity(float velocity, float angle, float oldestAngle) {
    velocity += (angle - oldestAngle) * 0.15f;
    if (std::fabs(velocity) < kAlmostZero) velocity = kMinimumSpeed * signOf(velocity);
    return velocity;
}

Spin coast(float angle, float velocity, int holdFrames) {
    velocity = std::fmax(-kMaximumSpeed, std::fmin(kMaximumSpeed, velocity));
    if (std::fabs(velocity) < kAlmostZero) return {angle, 0, false};
    angle += velocity;
    velocity -= 0.025f * velocity;
    // A finger resting on the wheel brakes it hard.
    if (holdFrames > 5) velocity -= 0.6f * velocity;
    if (std::fabs(velocity) < kMinimumSpeed) velocity = kMinimumSpeed * signOf(velocity);
    return {angle, velocity, true};
}

std::optional<Snap> snapAt(float angle) {
    const float degrees = -angle * kDegreesPerRadian;
    const int whole = static_cast<int>(degrees);
    const int step = static_cast<int>(kMemberStep);
    const int past = std::abs(whole % step);
    // At minimum speed a frame turns about 5.7 degrees, so it cannot jump over this 7-degree
    // range. At 67 degrees whole is -67 and past 67, giving target -72 and index 1.
    if (past < 65) return std::nullopt;
    const int target = whole + (step - past) * static_cast<int>(signOf(degrees));
    int index = std::abs(target) / step;
    if (index == kMembers) index = 0;
    return Snap{index, normalizeAngle(-static_cast<float>(target) / kDegreesPerRadian)};
}

Offset memberOffset(float angle, int member) {
    const float turn = angle - static_cast<float>(member) * kMemberStep / kDegreesPerRadian;
    return {-kMemberRadius * std::sin(turn), kMemberRadius * std::cos(turn)};
}

float starRotation(float angle) { return -angle * kDegreesPerRadian; }

}  // namespace pentagram
