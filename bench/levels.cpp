// Loading, drawing and memory, on a walk round each level's track.

#include <fstream>

#include "content/levels/level.h"
#include "data/scenes/scene_loader.h"
#include "game_run.h"
#include "hunt/environment/waypoint.h"
#include "hunt/player/player_controller.h"
#include "measures.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "timing.h"

namespace tarvik::Bench {
namespace {

constexpr int kViewsAtCamp = 8, kStops = 44;
/// Degrees from the track's direction; he keeps glancing to the sides as he goes.
constexpr float kGlances[] = {0, 70, 0, -70};

/// A lap on foot takes minutes, so the hunter is put down at even stops along it instead. He begins
/// with a look all round the camp.
std::vector<Pose> Walk() {
  std::vector<Pose> views;
  const Pose start = Find<PlayerController>()->Object().WorldPose();
  for (int i = 0; i < kViewsAtCamp; ++i)
    views.push_back({start.position, start.rotation * Euler(0, 360.f * i / kViewsAtCamp, 0)});
  const auto track = FindAll<Waypoint>();
  for (int i = 0; i < kStops; ++i) {
    const Pose stop = track.at((2 * i + 1) * track.size() / (2 * kStops))->Object().WorldPose();
    views.push_back({stop.position + kUp * 0.1f,
                     stop.rotation * Euler(0, kGlances[i % std::size(kGlances)], 0)});
  }
  return views;
}

void GoTo(GameRun& game, const Pose& view) {
  PlayerController& hunter = Find<PlayerController>();
  hunter.health = hunter.maxHealth;
  hunter.Object().SetWorldPose(view);
  game.Wait(0.2f);
}

/// From the press in the garage, through the preloader, with every frame drawn.
double Load(GameRun& game, const std::string& scene) {
  Drumo::SceneLoader::LoadScene(Scenes::IndexOf(scene), true, true);
  double seconds = 0;
  while (Scenes::ActiveName() != scene)
    seconds += std::max<double>(game.StepAndDraw(), GameRun::kFrame);
  return seconds;
}

/// One figure of each level.
struct ByLevel {
  std::vector<double> values;
  std::string detail;

  void Add(const Level& level, double value) {
    values.push_back(value);
    detail += Format("{0}{1} {2:0.##}", detail.empty() ? "" : ", ", level.scene, value);
  }
  Figure Highest(std::string key) const {
    return {std::move(key), std::ranges::max(values), detail};
  }
  Figure Lowest(std::string key) const {
    return {std::move(key), std::ranges::min(values), detail};
  }
};

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw FatalError("The system does not tell the peak of memory");
}

}  // namespace

Figures MeasureLevels() {
  ByLevel load, calls, triangles, rate, work;
  for (const Level& level : Level::All()) {
    // A new run has none of the level's land, models or sounds made yet.
    GameRun game("Garage");
    game.StepAndDraw();
    load.Add(level, Load(game, level.scene));
    game.Wait(1);

    DrawStats worst;
    std::vector<double> frames, cpuTimes;
    for (const Pose& view : Walk()) {
      GoTo(game, view);
      cpuTimes.push_back(
          CpuTimeOf([&] { frames.push_back(game.StepAndDraw()); }, CLOCK_PROCESS_CPUTIME_ID));
      worst.drawCalls = std::max(worst.drawCalls, Graphics::Stats().drawCalls);
      worst.triangles = std::max(worst.triangles, Graphics::Stats().triangles);
    }
    calls.Add(level, worst.drawCalls);
    triangles.Add(level, worst.triangles);
    rate.Add(level, 1 / Median(frames));
    work.Add(level, Median(cpuTimes) * 1000);
  }
  rate.detail += Format("; up to {0:0} ms of CPU a frame", std::ranges::max(work.values));
  return {calls.Highest("draw_calls"), triangles.Highest("triangles"), rate.Lowest("software_fps"),
          load.Highest("level_load_s")};
}

Figures MeasureMemory() {
  GameRun game("Garage");
  for (const Level& level : Level::All()) {
    Scenes::Load(level.scene);
    game.Wait(1);
    for (const Pose& view : Walk()) GoTo(game, view);
  }
  return {{"peak_rss_mb", PeakMegabytes(), "the garage, then a walk in every level"}};
}

}  // namespace tarvik::Bench
