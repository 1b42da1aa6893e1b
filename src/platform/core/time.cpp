/*
 * Keeps real, scaled and physics time in one `Clock` service, which the functions of `Time` read.
 * `BeginFrame` moves real and scaled time on; `NextPhysicsStep` is then to be called until it
 * gives false, which brings physics time up to scaled time and makes `Now` and `Delta` speak of
 * the frame again.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/service.h"

namespace tarvik {
namespace {

/// After a longer stall the game loses time, rather than spiral in ever more physics steps.
constexpr float kLongestFrame = 0.25f;
constexpr int64_t kTicksAt1970 = 621'355'968'000'000'000;

Clock& TheClock() { return Service<Clock>(); }
int64_t TicksSinceStart() { return std::llround(TheClock().realNow * Time::kTicksPerSecond); }

}  // namespace

void Clock::BeginFrame(float realSeconds) {
  ++frame;
  realDelta = realSeconds;
  realNow += realDelta;
  // The cap comes before the scale, and real time ignores both: a stall of 1 s at scale 1 adds 1
  // to `realNow` but 0.25 to `now`.
  delta = std::min(realSeconds, kLongestFrame) * ScaleInForce();
  now += delta;
}

bool Clock::NextPhysicsStep() {
  // The small allowance keeps rounding in the sums from putting off a step that is just due.
  inPhysicsStep = physicsNow + Time::kPhysicsStep <= now + 1e-6;
  if (inPhysicsStep) physicsNow += Time::kPhysicsStep;
  return inPhysicsStep;
}

namespace Time {

float Now() { return InPhysicsStep() ? TheClock().physicsNow : TheClock().now; }
float Delta() { return InPhysicsStep() ? kPhysicsStep : TheClock().delta; }
float RealNow() { return TheClock().realNow; }
float RealDelta() { return TheClock().realDelta; }
int64_t FrameCount() { return TheClock().frame; }
float Scale() { return TheClock().ScaleInForce(); }
void SetScale(float scale) { TheClock().scale = std::max(scale, 0.f); }
bool InPhysicsStep() { return TheClock().inPhysicsStep; }

float StepFraction() {
  return std::clamp((TheClock().now - TheClock().physicsNow) / kPhysicsStep, 0.0, 1.0);
}

int64_t UtcTicks() {
  if (const auto start = TheClock().utcTicksAtStart) return *start + TicksSinceStart();
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
  return kTicksAt1970 + std::chrono::duration_cast<Ticks>(since1970).count();
}

void SetUtc(int64_t unixSeconds) {
  // Takes off the real time already run, because `UtcTicks` adds it again.
  TheClock().utcTicksAtStart = kTicksAt1970 + unixSeconds * kTicksPerSecond - TicksSinceStart();
}

}  // namespace Time
}  // namespace tarvik
