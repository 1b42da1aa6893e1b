#pragma once

#include <cstdint>

#include "platform/math/math.h"

namespace tarvik {

/// A seeded stream of random numbers, the same on every machine. Generated content keeps one of
/// its own, so that a level never depends on what was played before it.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  /// From `low` up to but not including `high`; `low` when the range is empty.
  int Int(int low, int high);
  /// From `low` to `high`, both included.
  float Float(float low = 0, float high = 1);
  bool Chance(float probability) { return Float() < probability; }
  Vec2 InsideCircle();
  Vec3 InsideSphere();
  Vec3 OnSphere();

 private:
  uint64_t Next();

  uint64_t state;
};

/// The one generator that play draws from: `Random().Int(0, 6)`.
RandomStream& Random();

}  // namespace tarvik
