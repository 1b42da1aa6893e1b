#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

/// Vectors, rotations and blends. Space is left-handed (x right, y up, z forward) and measured in
/// metres and degrees. Vectors start at zero, rotations and matrices at the identity.
namespace tarvik {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kIdentity{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

constexpr float Clamp(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// Every blend clamps its factor to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Turns the direction evenly and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
/// Blends two angles the short way round.
float LerpAngle(float from, float to, float t);
/// Where `value` lies between the two ends, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// `InverseLerp`, eased at both ends.
float SmoothStep(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// The shortest signed turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
/// The vector without its height.
inline Vec3 Horizontal(Vec3 v) { return {v.x, 0, v.z}; }
/// A zero vector normalises to zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
bool IsFinite(Vec3 v);

/// Applies z, then x, then y. Positive pitch (x) looks down, positive yaw (y) turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// The angles that `Euler` turns into `rotation`, each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that faces along `forward`; `otherwise` when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp, Quat otherwise = kIdentity);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
float Angle(Quat a, Quat b);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kIdentity, Vec3 scale = kOne);
inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

struct Pose {
  Vec3 position = kZero;
  Quat rotation = kIdentity;
};

}  // namespace tarvik
