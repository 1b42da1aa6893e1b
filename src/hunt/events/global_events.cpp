/*
 * Keeps one hub registered, and destroys the object of any other that is enabled meanwhile.
 */
#include "hunt/events/global_events.h"

namespace tarvik {

void GlobalEvents::OnEnable() {
  if (instance && instance != this) {
    Object().Destroy();
  } else {
    instance = this;
  }
}

void GlobalEvents::OnDisable() {
  if (instance == this) instance = nullptr;
}

}  // namespace tarvik
