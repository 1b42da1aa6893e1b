#pragma once

#include <cstdint>
#include <optional>

namespace tarvik {

/// The state behind `Time`, which only the engine moves. Sums are doubles so that hours of play do
/// not drift.
struct Clock {
  double now = 0;
  double realNow = 0;
  double physicsNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  bool held = false;  ///< something covers the game, which is still and silent meanwhile
  int64_t frame = 0;
  bool inPhysicsStep = false;
  std::optional<int64_t> utcTicksAtStart;

  float ScaleInForce() const { return held ? 0 : scale; }
  void BeginFrame(float realSeconds);
  /// Enters the next physics step; false, and back in the frame, when none is due.
  bool NextPhysicsStep();
};

}  // namespace tarvik
