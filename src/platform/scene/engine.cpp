/*
 * Drives a run from start to end by calling the scene graph, the scheduler and the phase events in
 * a fixed order. The three meet only in `RunFrame`, where each step may rely on those before it.
 * Services join in through the event of a phase, raised under a guard.
 */
#include "platform/scene/engine.h"

#include <array>

#include "platform/core/clock.h"
#include "platform/core/service.h"
#include "platform/math/random.h"
#include "platform/scene/detail/guard.h"
#include "platform/scene/detail/scene_graph.h"
#include "platform/scene/detail/scheduler.h"
#include "platform/scene/scenes.h"

namespace tarvik {
namespace {

struct Phases {
  std::array<Event<>, static_cast<size_t>(Phase::Count)> events;
};

void Run(Phase phase) {
  Guard([] { return "the engine"; }, [phase] { Engine::On(phase).Raise(); });
}

}  // namespace

Engine::Engine(LaunchOptions options) {
  ReleaseServices();
  Random() = RandomStream(options.seed);
  Application::SetOptions(std::move(options));
}

// Components hear of the quit while the whole scene still stands, and Commit follows the
// destruction so that it covers what that changed. A fatal error is logged here, since an
// exception leaving a destructor would end the program.
Engine::~Engine() {
  try {
    Broadcast(&Component::OnApplicationQuit);
    Service<SceneGraph>().DestroyScene(true);
    // A frame that a fatal error cut short must not be saved by half.
    if (!midFrame) Run(Phase::Commit);
  } catch (const FatalError& error) {
    Log::Error(error.what());
  }
  ReleaseServices();
}

void Engine::RunFrame(float seconds, bool draw) {
  SceneGraph& scene = Service<SceneGraph>();
  Scheduler& scheduler = Service<Scheduler>();
  Clock& clock = Service<Clock>();

  midFrame = true;
  Scenes::Advance();
  clock.BeginFrame(seconds);
  Run(Phase::Input);
  Run(Phase::Network);
  Run(Phase::Pointers);
  scene.RunStarts();

  // Runs as many times as the clock asks, perhaps not at all in a short frame.
  while (clock.NextPhysicsStep()) {
    scene.RunPhysicsSteps();
    Run(Phase::Simulation);
    scheduler.AfterPhysicsStep();
  }
  Run(Phase::Interpolation);

  scene.RunFrameSteps();
  scheduler.AfterFrameStep();
  Run(Phase::Animation);
  scene.RunLateSteps();
  scene.RunInterfacePass();
  Run(Phase::Presentation);
  if (draw) Run(Phase::Drawing);

  scheduler.AtEndOfFrame();
  // After the end-of-frame routines, so that what they doom still goes before Commit.
  scene.DestroyDoomed();
  Run(Phase::Commit);
  midFrame = false;
}

Event<>& Engine::On(Phase phase) { return Service<Phases>().events.at(static_cast<size_t>(phase)); }

void Engine::Broadcast(const std::function<void(Component&)>& notice) {
  for (SceneObject& root : RootObjects()) SceneGraph::NotifyTree(root, Inactive::Skip, notice);
}

}  // namespace tarvik
