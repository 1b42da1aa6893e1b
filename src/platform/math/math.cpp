/*
 * Implements the blends, angles and rotations that are too long for the header. Most of it rests
 * on a few helpers: `Normalized` gives exactly zero for vectors too short to have a direction,
 * `Repeat` wraps angles, and `FromToRotation` and `AngleAxis` build turns. Callers test for that
 * exact zero to choose a fallback, so degenerate input gives a usable value instead of NaN.
 * Rotations are expected to be of unit length.
 */
#include "platform/math/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace tarvik {
namespace {

/// Shorter vectors have no direction worth the name.
constexpr float kTiny = 1e-6f;

// Crossing with `kUp` fails for a nearly vertical vector, so that one is crossed with `kRight`.
Vec3 AnyPerpendicular(Vec3 unit) {
  return Normalized(Cross(unit, std::abs(unit.y) < 0.9f ? kUp : kRight));
}

}  // namespace

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
  // product takes the shorter way.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (Length(from) < kTiny || Length(to) < kTiny) return Lerp(from, to, t);
  const Quat turn = Slerp(kIdentity, FromToRotation(from, to), t);
  return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Repeat(float value, float length) {
  const float rest = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to exactly `length`, which is outside the range and
  // becomes 0.
  return rest >= 0 && rest < length ? rest : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the wrapped turn is 340, so the answer is -20; exactly 180 stays positive.
  return turn > 180 ? turn - 360 : turn;
}

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kTiny ? v / length : kZero;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
  return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 Project(Vec3 v, Vec3 onto) {
  const Vec3 unit = Normalized(onto);
  return unit * Dot(v, unit);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

// The arctangent needs no unit vectors and stays precise for tiny angles, where an arccosine would
// not.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = Length(Horizontal(forward));
  Vec3 radians{std::atan2(-forward.y, level), 0, 0};
  // Near the vertical, `forward` has no usable heading and both inputs of the roll shrink to zero,
  // so roll stays 0.
  if (level > 1e-4f) {
    radians.y = std::atan2(forward.x, forward.z);
    radians.z = std::atan2(right.y, up.y);
  } else {
    // Straight up or down, yaw and roll are one turn.
    radians.y = std::atan2(-right.z, right.x);
  }
  // Rounding noise just below zero must not read as a full turn.
  const auto readable = [](float angle) {
    return std::abs(angle) < kTiny ? 0 : Repeat(Degrees(angle), 360);
  };
  return {readable(radians.x), readable(radians.y), readable(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return Length(axis) > kTiny ? glm::angleAxis(Radians(degrees), Normalized(axis)) : kIdentity;
}

Quat LookRotation(Vec3 forward, Vec3 up, Quat otherwise) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return otherwise;
  const Vec3 x = Normalized(Cross(up, z));
  // `up` runs along `forward` here and cannot fix the roll, so the shortest turn is taken.
  if (x == kZero) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  // For opposite directions both parts of the quaternion below vanish, so a half turn about some
  // perpendicular axis stands in.
  if (Dot(a, b) < kTiny - 1) return AngleAxis(180, AnyPerpendicular(a));
  // Adding 1 to the cosine halves the angle once normalised: at 90 degrees the parts are 1 and 1,
  // which is a half angle of 45.
  return glm::normalize(Quat(1 + Dot(a, b), Cross(a, b)));
}

// The conjugate is the inverse only for a rotation of unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace tarvik
