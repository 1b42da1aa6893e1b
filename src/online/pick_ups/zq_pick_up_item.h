#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace tarvik {

class AudioClip;
class zq_PickUpManager;

/// A thing that spins and hovers in a trigger until the local player, or a simple vehicle that this
/// client controls, touches it. What taking it does, hiding it included, is whatever listens to
/// `OnPickup`.
class zq_PickUpItem : public Component {
 public:
  bool Move = true;
  bool CanVehiclePickup = true;
  Vec3 RotateDirection = kUp;  ///< degrees a frame
  std::shared_ptr<AudioClip> PickupSound;
  Event<> OnPickup;

  /// Nothing in a level without a `zq_PickUpManager`. An item that the room shares is taken once
  /// the master has said that this client was the first to touch it.
  void PickUp();
  void InvokeLocal();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  bool IsTakenBy(SceneObject& visitor) const;
  void Take();

  Ref<zq_PickUpManager> Manager;
  float origPosY = 0;
  float startOffset = 0;  ///< seconds, so that neighbours do not hover in step
};

/// Leaves an effect where an item was taken, with its forward direction pointing up.
class zq_PickUpInstantiator : public Component {
 public:
  Template Effect;

  void OnPickUpListener() { Instantiate(Effect, {Object().Position(), Euler(-90, 0, 0)}); }
};

}  // namespace tarvik
