#pragma once

#include "platform/math/math.h"

/// Where a car's controls lie from the middle of the seat's cushion. Cars are built round these
/// places and seated characters reach for them.
namespace tarvik::Seating {

inline constexpr Vec3 kSteeringWheel{0, 0.47f, 0.39f};
inline constexpr float kSteeringTilt = 24;  ///< degrees that the column points down
inline constexpr float kSteeringRadius = 0.18f;
inline constexpr float kFloor = -0.22f;

}  // namespace tarvik::Seating
