#pragma once

#include <functional>

#include "apps/scratch_folder.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace tarvik::Bench {

/// The whole game, off screen, on a new save without its first-visit panels. An exception in its
/// log ends the benchmark, since the figures of a broken game mean nothing.
class GameRun {
 public:
  static constexpr float kFrame = 1.f / 60;

  /// `prepare` runs before the first scene is built.
  explicit GameRun(const std::string& scene, const std::string& server = "",
                   const std::function<void()>& prepare = {});
  ~GameRun() { Log::SetSink(sinkBefore); }

  void Step(float seconds = kFrame);
  /// A frame with its drawing finished; gives the seconds that it took.
  double StepAndDraw();
  void Wait(float seconds);
  /// Hands the game to a frame loop of its own, such as a window's.
  void Run(const std::function<void(Engine&)>& loop);

 private:
  ScratchFolder save;
  std::string fault;
  Log::Sink sinkBefore;
  Engine engine;
};

}  // namespace tarvik::Bench
