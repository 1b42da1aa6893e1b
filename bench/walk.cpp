#include "walk.h"

#include "hunt/environment/waypoint.h"
#include "hunt/game_controller.h"
#include "hunt/player/player_controller.h"
#include "timing.h"

namespace tarvik::Bench {
namespace {

constexpr int kViewsAtStart = 8, kStops = 44;
/// Degrees from the track's direction; he keeps glancing to the sides as he goes.
constexpr float kGlances[] = {0, 70, 0, -70};

/// The local one, online too.
PlayerController& Hunter() { return *Find<GameController>()->PlayerController; }

}  // namespace

/// A lap on foot takes minutes, so the hunter is put down at even stops along it instead.
std::vector<Pose> Walk() {
  std::vector<Pose> views;
  const Pose start = Hunter().Object().WorldPose();
  for (int i = 0; i < kViewsAtStart; ++i)
    views.push_back({start.position, start.rotation * Euler(0, 360.f * i / kViewsAtStart, 0)});
  const auto track = FindAll<Waypoint>();
  for (int i = 0; i < kStops; ++i) {
    const Pose stop = track.at((2 * i + 1) * track.size() / (2 * kStops))->Object().WorldPose();
    views.push_back({stop.position + kUp * 0.1f,
                     stop.rotation * Euler(0, kGlances[i % std::size(kGlances)], 0)});
  }
  return views;
}

void GoTo(GameRun& game, const Pose& view) {
  PlayerController& hunter = Hunter();
  hunter.health = hunter.maxHealth;
  hunter.Object().SetWorldPose(view);
  game.Wait(0.2f);
}

Walked DrawWalk(GameRun& game) {
  Walked walked;
  std::vector<double> frames, cpuTimes;
  for (const Pose& view : Walk()) {
    GoTo(game, view);
    cpuTimes.push_back(
        CpuTimeOf([&] { frames.push_back(game.StepAndDraw()); }, CLOCK_PROCESS_CPUTIME_ID));
    walked.worst.drawCalls = std::max(walked.worst.drawCalls, Graphics::Stats().drawCalls);
    walked.worst.triangles = std::max(walked.worst.triangles, Graphics::Stats().triangles);
  }
  walked.framesPerSecond = 1 / Median(frames);
  walked.cpuMilliseconds = Median(cpuTimes) * 1000;
  return walked;
}

}  // namespace tarvik::Bench
