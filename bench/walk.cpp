#include "walk.h"

#include "data/app/app_info.h"
#include "hunt/environment/waypoint.h"
#include "hunt/game_controller.h"
#include "hunt/player/player_controller.h"
#include "platform/core/errors.h"
#include "platform/window/window.h"
#include "timing.h"

namespace tarvik::Bench {
namespace {

constexpr int kViewsAtStart = 8, kStops = 44;
/// Frames shown at each view of the walk in a window while the world catches up, as `GoTo` lets
/// it. The window's new context takes everything up at the first view.
constexpr int kSettling = 4, kWarming = 20;
/// Degrees from the track's direction; he keeps glancing to the sides as he goes.
constexpr float kGlances[] = {0, 70, 0, -70};

/// The local one, online too.
PlayerController& Hunter() { return *Find<GameController>()->PlayerController; }

void PutAt(const Pose& view) {
  PlayerController& hunter = Hunter();
  hunter.health = hunter.maxHealth;
  hunter.Object().SetWorldPose(view);
}

/// Takes the hunter from view to view at the ends of the window's frames, and times the frames
/// between those ends: that is how often the picture in the window changes.
class ShownWalk : public Tracked {
 public:
  ShownWalk(const std::vector<Pose>& views, Window& window) : views(views), window(window) {
    Engine::On(Phase::Commit).Add(this, &ShownWalk::OnFrameEnd);
    PutAt(views.at(0));
  }

  const std::vector<double>& Frames() const { return frames; }

 private:
  void OnFrameEnd() {
    const double now = WallTime(), frame = now - std::exchange(lastEnd, now);
    if (settling > 0) {
      --settling;
      return;
    }
    counted.push_back(frame);
    if (counted.size() < kCountedInWindow) return;
    frames.push_back(Median(std::exchange(counted, {})));
    if (frames.size() == views.size()) return window.Close();
    PutAt(views[frames.size()]);
    settling = kSettling;
  }

  const std::vector<Pose>& views;
  Window& window;
  int settling = kWarming;
  double lastEnd = 0;
  std::vector<double> counted, frames;
};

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
  PutAt(view);
  game.Wait(0.2f);
}

Walked DrawWalk(GameRun& game, const std::vector<Pose>& views, int framesAtEach) {
  Walked walked;
  std::vector<double> cpuTimes;
  for (const Pose& view : views) {
    GoTo(game, view);
    std::vector<double> here, cpuHere;
    for (int frame = 0; frame < framesAtEach; ++frame) {
      cpuHere.push_back(
          CpuTimeOf([&] { here.push_back(game.StepAndDraw()); }, CLOCK_PROCESS_CPUTIME_ID));
    }
    walked.frames.push_back(Median(here));
    cpuTimes.push_back(Median(cpuHere));
    walked.worst.drawCalls = std::max(walked.worst.drawCalls, Graphics::Stats().drawCalls);
    walked.worst.triangles = std::max(walked.worst.triangles, Graphics::Stats().triangles);
  }
  walked.framesPerSecond = 1 / Median(walked.frames);
  walked.cpuMilliseconds = Median(cpuTimes) * 1000;
  return walked;
}

std::vector<double> ShowWalk(GameRun& game, const std::vector<Pose>& views) {
  Window window(kProductName, false);
  const ShownWalk walk(views, window);
  game.Run([&](Engine& engine) { window.Run(engine); });
  if (walk.Frames().size() != views.size())
    throw FatalError("The window closed before the walk's end");
  return walk.Frames();
}

}  // namespace tarvik::Bench
