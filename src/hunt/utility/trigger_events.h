#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// Raises its events for the colliders in the trigger beside it. Online it heeds only the local
/// player and the car he drives.
class TriggerEvents : public Component {
 public:
  LayerMask mask;
  bool logCollisions = false;
  Event<> enter;
  Event<> stay;
  Event<> exit;

 private:
  void OnTriggerEnter(Collider& other) override { Report(enter, "ENTER", other); }
  void OnTriggerStay(Collider& other) override { Report(stay, "STAY", other); }
  void OnTriggerExit(Collider& other) override { Report(exit, "EXIT", other); }
  void Report(const Event<>& event, std::string_view what, Collider& other);
};

}  // namespace tarvik
