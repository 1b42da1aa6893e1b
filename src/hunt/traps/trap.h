#pragma once

#include "hunt/objects/interactive_object.h"

namespace tarvik {

class OnlineLure;

/// A jaw trap. It hurts the first thing that steps in, and the catch button arms it again.
class Trap : public InteractiveObject {
 public:
  LayerMask collisionMask = LayerMask::All();
  int damage = 100;
  Template lureTemplate;  ///< an `OnlineLure`, which peers find by this template's name
  Event<> onTrapActivated;
  Event<> onTrapDeactivated;
  Event<bool> onActivateStateChanged;

  /// It has sprung.
  bool IsActivated() const { return isActivated; }
  void SetActivated(bool value);
  /// Online, the actor number of the player who set it.
  int MyPlayerId() const { return myPlayerId; }

  bool CanInteract() const override { return isActivated; }
  void Interact() override;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  bool isActivated = false;
  int myPlayerId = 0;
  Ref<OnlineLure> lure;
};

}  // namespace tarvik
