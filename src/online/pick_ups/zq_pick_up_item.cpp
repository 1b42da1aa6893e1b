/*
 * Makes an item spin and hover, and decides who may take it when something enters its trigger. An
 * item with a `ManagedPickUpObject` beside it asks the manager first and is taken in the callback;
 * one without is taken at once. Either way `Take` raises the event and plays the sound.
 */
#include "online/pick_ups/zq_pick_up_item.h"

#include <cmath>

#include "online/pick_ups/zq_pick_up_manager.h"
#include "online/players/zq_player_photon.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "vehicles/kit/zq_vehicle_manager.h"

namespace tarvik {
namespace {

constexpr float kHoverHeight = 0.08f;  ///< metres
constexpr float kHoverRate = 4;        ///< radians a second

}  // namespace

void zq_PickUpItem::OnStart() {
  Manager = Find<zq_PickUpManager>();
  if (!Manager) Log::Warning("Need a 'zq_PickUpManager' in scene for use Pickup object.");
  origPosY = Object().Position().y;
  startOffset = Random().Float() * 3;
}

void zq_PickUpItem::OnFrame() {
  if (!Move) return;
  Object().Rotate(RotateDirection);
  Vec3 position = Object().Position();
  // Measured from the starting height and not from the last frame, so the bobbing cannot drift. It
  // stays within 8 cm of that height and repeats about every 1.57 seconds (2π / 4).
  position.y = origPosY + std::sin((Time::RealNow() + startOffset) * kHoverRate) * kHoverHeight;
  Object().SetPosition(position);
}

void zq_PickUpItem::OnTriggerEnter(Collider& other) {
  if (IsTakenBy(other.Object())) PickUp();
}

// True only on the client that controls the visitor, so one touch is not claimed by every client
// that sees it.
bool zq_PickUpItem::IsTakenBy(SceneObject& visitor) const {
  if (visitor.tag == "Player") {
    const Ref<zq_PlayerPhoton> player = visitor.Get<zq_PlayerPhoton>();
    return player && player->isLocalPlayer();
  }
  if (!CanVehiclePickup || visitor.tag != "Vehicle") return false;
  const Ref<zq_VehicleManager> vehicle = visitor.GetInParents<zq_VehicleManager>();
  return vehicle && vehicle->inMyControl();
}

void zq_PickUpItem::PickUp() {
  if (!Manager) return;
  const Ref<ManagedPickUpObject> shared = Object().Get<ManagedPickUpObject>();
  if (!shared) return Take();
  Manager->Claim(*shared, [self = Ref<zq_PickUpItem>(this), shared] {
    // Another may have taken it while the master's answer was on its way.
    if (self && shared && shared->IsActive()) self->Take();
  });
}

void zq_PickUpItem::Take() {
  InvokeLocal();
  Audio::PlayAt(PickupSound, Object().Position());
}

void zq_PickUpItem::InvokeLocal() {
  if (IsEnabled()) OnPickup.Raise();
}

}  // namespace tarvik
