#pragma once
// The party wheel's motion without a scene: angles of a finger around the centre, the coast with
// friction down to a minimum speed, the snap of a member point to the top, and where each member
// stands. The wheel node applies them.

#include <optional>

namespace pentagram {

// A full turn as the wheel has always counted it, a little short of 2π.
inline constexpr float kFullTurn = 6.283184f;
inline constexpr float kHalfTurn = kFullTurn / 2;
// Radians per frame: the coasting floor and the cap.
inline constexpr float kMinimumSpeed = 0.1f;
inline constexpr float kMaximumSpeed = 0.5235987f;
// Below this a speed counts as none.
inline constexpr float kAlmostZero = 0.0001f;
inline constexpr int kMembers = 5;
inline constexpr float kMemberStep = 72.0f;  // degrees between member points
inline constexpr float kMemberRadius = 125.0f;
inline constexpr int kMaxHoldFrames = 1000;

// Into [0, full turn): one turn off above it, one turn on below 0.
float normalizeAngle(float angle);
// The angle, counter-clockwise from straight up, of a point seen from the centre, normalised.
float touchAngle(float dx, float dy);
// From the last finger angle to the new one the short way round, so crossing 0 is no jump.
float unwrapDelta(float last, float now);

// The speed when the finger lifts: the sweep since the oldest remembered angle gives it a push; a
// wheel that would stop keeps the minimum speed so it still finds a member.
float releaseVelocity(float velocity, float touchAngle, float oldestAngle);

// One frame of the wheel between touches. moved is false when the wheel stands still.
struct Spin {
    float angle = 0;
    float velocity = 0;
    bool moved = false;
};
Spin coast(float angle, float velocity, int holdFrames);

// The member point coasting at minimum speed reaches: the index at the top and the angle that puts it
// exactly there. None while the wheel is more than a few degrees short of any point.
struct Snap {
    int index = 0;
    float angle = 0;
};
std::optional<Snap> snapAt(float angle);

// Where member i stands relative to the centre at a wheel angle.
struct Offset {
    float x = 0;
    float y = 0;
};
Offset memberOffset(float angle, int member);

// The star picture's rotation in the engine's clockwise degrees.
float starRotation(float angle);

}  // namespace pentagram
