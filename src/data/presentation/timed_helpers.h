#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// Raises one event when it is enabled, and another after a time unless it is disabled first.
class TimedEvents : public Component {
 public:
  float duration = 1;  ///< seconds
  Event<> onStart;
  Event<> onFinish;

 private:
  void OnEnable() override { StartRoutine(Run()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine Run();
};

/// Switches its object off some time after it was enabled.
class TimedObjectDisabler : public Component {
 public:
  float time = 1;  ///< seconds

 private:
  void OnEnable() override { StartRoutine(Run()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine Run();
};

}  // namespace tarvik
