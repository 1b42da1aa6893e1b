/*
 * Draws integers, fractions and points from one 64-bit state, which each draw of a raw number
 * advances. The order and number of draws are therefore part of the result: adding one shifts
 * everything generated after it.
 */
#include "platform/math/random.h"

#include <cmath>

#include "platform/core/service.h"

namespace tarvik {

// SplitMix64. The standard library's distributions differ between its makers, and players in one
// room must generate the same level.
uint64_t RandomStream::Next() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomStream::Int(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the distance between two ints can overflow an int.
  const uint64_t span = int64_t{high} - low;
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float RandomStream::Float(float low, float high) {
  // A float holds integers of 24 bits exactly, so both 0 and 1 can be reached.
  constexpr uint64_t kSteps = (1 << 24) - 1;
  return Lerp(low, high, static_cast<float>(Next() & kSteps) / kSteps);
}

Vec2 RandomStream::InsideCircle() {
  const float angle = Float(0, 2 * kPi);
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Float());
}

Vec3 RandomStream::InsideSphere() {
  const float radius = std::cbrt(Float());
  return OnSphere() * radius;
}

Vec3 RandomStream::OnSphere() {
  const float height = Float(-1, 1);
  const float angle = Float(0, 2 * kPi);
  const float ring = std::sqrt(1 - height * height);
  return {ring * std::cos(angle), height, ring * std::sin(angle)};
}

RandomStream& Random() { return Service<RandomStream>(); }

}  // namespace tarvik
