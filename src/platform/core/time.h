#pragma once

#include <cstdint>

/// The game's clocks, in seconds. All of them move only when the engine runs a frame, except the
/// calendar, which follows the system's until it is set.
namespace tarvik::Time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr int64_t kTicksPerSecond = 10'000'000;

/// Scaled time since the start; inside a physics step, the time of that step.
float Now();
/// The scaled length of this frame; inside a physics step, the step's length.
float Delta();
/// Time since the start and the length of this frame, whatever the scale.
float RealNow();
float RealDelta();
int64_t FrameCount();

/// 0 stops physics and waits in seconds; frames and the interface go on.
float Scale();
void SetScale(float scale);

bool InPhysicsStep();
/// How far this frame lies past the last physics step, in 0..1 of a step.
float StepFraction();

/// Ticks of 100 nanoseconds since 1 January of the year 1, UTC.
int64_t UtcTicks();
/// From now on the calendar runs from this many seconds after 1970, by the frames' real time.
void SetUtc(int64_t unixSeconds);

}  // namespace tarvik::Time
