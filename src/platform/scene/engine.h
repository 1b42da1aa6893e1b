#pragma once

#include <functional>

#include "platform/core/application.h"
#include "platform/core/event.h"

namespace tarvik {

class Component;

/// The points of a frame at which the platform's systems run, in order.
enum class Phase {
  Input,
  Network,
  Pointers,  ///< touches reach the widgets
  // Start steps; then for each physics step `OnPhysicsStep` and:
  Simulation,
  // After the last of them:
  Interpolation,
  // `OnFrame`, routines and delayed calls.
  Animation,
  // `OnLateFrame`, `OnInterfacePass`.
  Presentation,  ///< layout, particles, sound, visibility, outgoing messages
  Drawing,       ///< only in frames that are drawn
  // End-of-frame routines, destruction.
  Commit,
  Count
};

/// One run of the game: the frame loop and the life of every scene object and service. There is
/// one at a time, and its clock moves only by `RunFrame`.
class Engine {
 public:
  explicit Engine(LaunchOptions options);
  /// Destroys the scene, commits once more and releases the services.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame that is `seconds` long, after any scene load that is due.
  void RunFrame(float seconds, bool draw = false);

  /// A service adds itself here when it is made: `Engine::On(Phase::Commit).Add(this, &...)`.
  static Event<>& On(Phase phase);
  /// Hands a notice to the components of every active object.
  static void Broadcast(const std::function<void(Component&)>& notice);

 private:
  bool midFrame = false;
};

}  // namespace tarvik
