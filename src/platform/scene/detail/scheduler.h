#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace tarvik {

struct Routine::State {
  std::coroutine_handle<promise_type> coroutine;
  Ref<Component> owner;
  bool running = false;
  bool inPass = false;
  bool failed = false;
  /// Counts stops, so that a wait from before a stop never wakes it.
  uint32_t ticket = 0;

  ~State() { coroutine.destroy(); }
};

/// Keeps the waiting routines and the delayed calls, and wakes them when their time has come.
class Scheduler {
 public:
  void Start(Component& owner, const Routine& routine);
  void Stop(Routine routine);

  CallId CallAfter(const Tracked& owner, SceneObject& object, float seconds,
                   std::function<void()> call);
  /// All of the owner's when no call is named.
  void Cancel(const Tracked& owner, std::optional<CallId> call);

  void AfterPhysicsStep() { Wake(forStep); }
  void AfterFrameStep();
  void AtEndOfFrame() { Wake(forEndOfFrame); }

 private:
  struct Sleeper {
    Routine routine;
    uint32_t ticket;
    int64_t firstFrame = 0;
    double time = 0;
    double realTime = 0;
  };
  struct Call {
    CallId id;
    Identity owner;
    Ref<SceneObject> object;
    double time;
    std::function<void()> call;
  };

  static std::optional<Wait> Advance(const Routine& routine);
  void Pass(Routine routine);
  void Sleep(const Routine& routine, Wait wait);
  void Wake(std::vector<Sleeper>& sleepers);
  void FireCalls();

  std::vector<Sleeper> forFrame, forStep, forEndOfFrame;
  std::vector<Call> calls;  ///< by rising time
  uint64_t lastCall = 0;
};

}  // namespace tarvik
