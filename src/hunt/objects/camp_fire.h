#pragma once

#include "hunt/objects/interactive_object.h"

namespace tarvik {

class PlayerController;

/// A fire that the player lights, and that heals him while he stands in the collider beside it.
class CampFire : public InteractiveObject {
 public:
  LayerMask playerLayer;
  float activeTime = 60;  ///< seconds that it burns
  Event<> onActivate;
  Event<> onDeactivate;

  bool IsActive() const { return burning; }
  bool CanInteract() const override { return !burning; }
  void Interact() override;

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Routine BurnOut();
  Routine Heal();

  Ref<PlayerController> controller;
  bool burning = false;
};

}  // namespace tarvik
