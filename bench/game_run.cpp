/*
 * Keeps a whole game running under a log sink and steps it frame by frame. The sink only notes an
 * exception's text; Step and Run throw it once the engine has returned. The sink is set before the
 * engine is built, so faults from start-up surface at the constructor's own Step.
 */
#include "game_run.h"

#include "apps/launch.h"
#include "platform/render/graphics.h"
#include "platform/window/folders.h"
#include "support/introductions.h"
#include "timing.h"

namespace tarvik::Bench {

GameRun::GameRun(const std::string& scene, const std::string& server,
                 const std::function<void()>& prepare)
    : sinkBefore(Log::SetSink([this](const Log::Line& line) {
        if (line.level == Log::Level::Exception) fault = line.text;
      })),
      engine({.dataFolder = save.path,
              .assetsFolder = Folders::Program() + "assets",
              .server = server,
              .seed = 1}) {
  StartGame({.scene = scene});
  SkipIntroductions();
  if (prepare) prepare();
  Step();
}

void GameRun::Step(float seconds) {
  engine.RunFrame(seconds);
  if (!fault.empty()) throw FatalError(fault);
}

double GameRun::StepAndDraw() {
  const double start = WallTime();
  Step();
  Graphics::DrawNow();
  return WallTime() - start;
}

void GameRun::Run(const std::function<void(Engine&)>& loop) {
  loop(engine);
  if (!fault.empty()) throw FatalError(fault);
}

void GameRun::Wait(float seconds) {
  // A part of a frame costs a whole one: 0.02 seconds takes two steps.
  for (float played = 0; played < seconds; played += kFrame) Step();
}

}  // namespace tarvik::Bench
