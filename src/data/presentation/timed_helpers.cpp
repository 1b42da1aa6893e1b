/*
 * Waits out a delay in a routine, then raises an event or deactivates the object.
 */
#include "data/presentation/timed_helpers.h"

namespace tarvik {

Routine TimedEvents::Run() {
  onStart.Raise();
  co_await Seconds(duration);
  onFinish.Raise();
}

Routine TimedObjectDisabler::Run() {
  co_await Seconds(time);
  Object().SetActive(false);
}

}  // namespace tarvik
