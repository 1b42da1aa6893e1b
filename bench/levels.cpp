// Loading, drawing and memory, on a walk round each level's track; and the forest's walk in a
// real window.

#include <cstdlib>
#include <fstream>

#include "content/levels/level.h"
#include "data/scenes/scene_loader.h"
#include "game_run.h"
#include "measures.h"
#include "platform/core/application.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/window/window.h"
#include "timing.h"
#include "walk.h"

namespace tarvik::Bench {
namespace {

/// The level whose walk is taken in a window as well, when there is a display to open one on.
constexpr std::string_view kShownLevel = "Forest";

bool HasDisplay() { return getenv("DISPLAY") || getenv("WAYLAND_DISPLAY"); }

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

    const Walked walked = DrawWalk(game, Walk());
    calls.Add(level, walked.worst.drawCalls);
    triangles.Add(level, walked.worst.triangles);
    rate.Add(level, walked.framesPerSecond);
    work.Add(level, walked.cpuMilliseconds);
  }
  rate.detail += Format("; up to {0:0} ms of CPU a frame", std::ranges::max(work.values));
  return {calls.Highest("draw_calls"), triangles.Highest("triangles"), rate.Lowest("software_fps"),
          load.Highest("level_load_s")};
}

Figures MeasureWindow() {
  if (!HasDisplay()) return {};
  GameRun game{std::string(kShownLevel)};
  game.Wait(1);
  // The window and the walk off screen take turns over quarters of it, as window, off screen,
  // off screen, window, window and so on, so that a machine growing busier or quieter meanwhile
  // changes both alike.
  const std::vector<Pose> views = Walk();
  const auto upTo = [&](size_t quarter) { return views.begin() + quarter * views.size() / 4; };
  std::vector<double> shown, hidden;
  const auto show = [&](size_t from, size_t to) {
    std::ranges::move(ShowWalk(game, {upTo(from), upTo(to)}), std::back_inserter(shown));
  };
  const auto draw = [&](size_t from, size_t to) {
    std::ranges::move(DrawWalk(game, {upTo(from), upTo(to)}, kCountedInWindow).frames,
                      std::back_inserter(hidden));
  };
  show(0, 1);
  draw(0, 2);
  show(1, 3);
  draw(2, 4);
  show(3, 4);
  const double inWindow = 1 / Median(shown), offScreen = 1 / Median(hidden);
  // Off screen nothing holds it to the window's pace.
  const double offScreenPaced = std::min<double>(offScreen, Window::kMostFramesASecond);
  const std::string where =
      Format("{0}, in a {1}x{2} window", kShownLevel, Screen::Width(), Screen::Height());
  return {{"window_fps", inWindow, where},
          {"window_vs_offscreen", inWindow / offScreenPaced,
           Format("{0}: {1:0.##} fps at the swaps, {2:0.##} off screen, {3} at most in a window",
                  where, inWindow, offScreen, Window::kMostFramesASecond)}};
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
