/*
 * Gathers what the local hunter can use or drive, passes damage on, and tips his view over at
 * death. PlayerReach forwards the contacts of its sphere: usable things go into the shared
 * focusedObjects list, which OnFrame prunes, and a car goes into carNear. Damage ends in DoDamage,
 * which announces the hit and leaves health as it is. Offline, OnPlayerDead sets a pose that
 * OnFrame moves the view holder towards until Ressurect clears it.
 */
#include "hunt/player/player_controller.h"

#include <algorithm>

#include "data/save/game_data.h"
#include "hunt/events/global_events.h"
#include "hunt/player/fps_controller.h"
#include "hunt/utility/utilities.h"
#include "hunt/weapons/gun_handdle.h"
#include "hunt/wildlife/animal.h"
#include "online/remote_calls.h"
#include "platform/net/network_view.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/services/analytics.h"
#include "progression/analytics/analytics_event.h"
#include "vehicles/car/kova_enter_exit_car.h"

namespace tarvik {

void PlayerController::OnCreate() {
  SphereCollider& reach = Object().GetInChildren<SphereCollider>(Inactive::Include);
  reach.SetRadius(interactiveRadius);
  reach.SetTrigger();
  Handdle = Object().Get<GunHanddle>();
  fpsController = Object().Get<FPSController>();
  // A player without a network view counts as local and so passes the later IsLocal tests.
  IsLocal = !photonView || photonView->IsMine();
}

void PlayerController::OnEnable() {
  globalEvents = GlobalEvents::Instance();
  GlobalEvents::onPlayerHit.Add(this, &PlayerController::OnPlayerHit);
}

void PlayerController::OnDisable() {
  GlobalEvents::onPlayerHit.Remove(this, &PlayerController::OnPlayerHit);
  // A sphere that is switched off hears of no exits.
  ForgetSurroundings();
}

void PlayerController::ForgetSurroundings() {
  if (IsLocal && globalEvents) globalEvents->focusedObjects.clear();
}

void PlayerController::OnPlayerHit() {
  if (IsLocal) fpsController->Stun(5, 2);
}

void PlayerController::OnWithinReach(Collider& other) {
  if (!IsLocal) return;
  const SceneObject& object = other.Object();
  if (globalEvents && interactiveLayers.Contains(object.Layer())) {
    const Ref<InteractiveObject> usable = object.GetInParents<InteractiveObject>();
    auto& focused = globalEvents->focusedObjects;
    // Reports repeat while a collider stays inside, and one object may have several colliders, so
    // the list is searched before adding. A thing that cannot be used yet is tried again at the
    // next report.
    if (usable && !std::ranges::count(focused, usable) && usable->CanInteract())
      focused.push_back(usable);
  }
  // While he drives, his own car stays the near one whatever he passes.
  if (carLayer.Contains(object.Layer()) && !(carNear && Object().IsUnder(carNear->Object()))) {
    carNear = object.GetInParents<Kova_EnterExitCar>();
  }
}

void PlayerController::OnOutOfReach(Collider& other) {
  const SceneObject& object = other.Object();
  if (IsLocal && globalEvents)
    std::erase(globalEvents->focusedObjects, object.GetInParents<InteractiveObject>());
  if (carLayer.Contains(object.Layer()) && !(carNear && Object().IsUnder(carNear->Object())))
    carNear = nullptr;
}

void PlayerController::OnPlayerDead() {
  if (!GameData::IsOnline()) {
    fpsController->GunView->Object().SetActive(false);
    fpsController->SetEnabled(false);
    const SceneObject& holder = fpsController->FPSmain;
    // The target is fixed once, from the pose at death: half a metre lower and pitched to -90.
    // Worked out afresh in each frame, it would keep sinking ahead of the view.
    deadPose = {holder.Position() - kUp * 0.5f,
                Euler(-90, holder.EulerAngles().y, holder.EulerAngles().z)};
  }
  Analytics::Send(AnalyticsEvent::PLAYER_DEAD);
}

void PlayerController::Ressurect() {
  // Without this, OnFrame would go on drawing the view holder to the fallen pose.
  deadPose.reset();
  fpsController->GunView->Object().SetActive(true);
  fpsController->SetEnabled(true);
}

void PlayerController::OnFrame() {
  if (IsLocal && globalEvents) {
    // Eaten, caught by another, or used up where it lies.
    std::erase_if(globalEvents->focusedObjects, [](const Ref<InteractiveObject>& entry) {
      // The null test has to come first, since the other two read through the reference.
      return !entry || !entry->Object().IsActive() || !entry->CanInteract();
    });
  }
  if (!deadPose) return;
  SceneObject& holder = fpsController->FPSmain;
  // Each frame covers a share of what is left: at 0.02 seconds, a fifth of the distance and 14
  // percent of the turn, so the fall slows towards its end.
  holder.SetWorldPose({Lerp(holder.Position(), deadPose->position, 10 * Time::Delta()),
                       Slerp(holder.Rotation(), deadPose->rotation, 7 * Time::Delta())});
}

void PlayerController::SetPosition(Ref<SceneObject> holder, Vec3 position) {
  TransformExtension::PlaceUnder(Object(), holder, position);
}

void PlayerController::SetPosition(Ref<SceneObject> holder, Vec3 position, Vec3 rotation) {
  SetPosition(holder, position);
  Object().SetLocalRotation(Euler(rotation));
}

void PlayerController::SetPosition(Ref<SceneObject> holder, Vec3 position, Quat rotation) {
  SetPosition(holder, position);
  Object().SetRotation(rotation);
}

void PlayerController::GetInRemote(bool getIn, Ref<SceneObject> holder, Vec3 position,
                                   Vec3 rotation) {
  // Getting out ignores `rotation` and takes the overload with a world rotation, so he stands
  // upright even under a tilted holder.
  getIn ? SetPosition(holder, position, rotation) : SetPosition(holder, position, kIdentity);
}

void PlayerAttackEntity::OnCreate() {
  controller = Object().Get<PlayerController>();
  if (!controller->photonView) return;
  controller->photonView->On(
      Calls::DoDamageToPlayer, this, [this](int damage, int viewID, const MessageInfo& info) {
        const Ref<NetworkView> view = Net().FindView(viewID);
        const Ref<Animal> animal = view ? view->Object().Get<Animal>() : nullptr;
        // The view must exist, carry an Animal and belong to the sender of the call.
        if (!animal || !view->IsFromOwner(info))
          return Log::Warning("A bite by the unknown animal {0} was dropped", viewID);
        // With a maxHealth of 100, a bite of 250 counts as 100 and one of -5 as 0.
        if (!controller->IsDead && IsEnabled())
          DoDamage(std::clamp(damage, 0, controller->maxHealth), animal);
      });
}

// A component that is switched off counts as dead too, even with health left.
bool PlayerAttackEntity::IsDead() const { return !IsActiveAndEnabled() || controller->health <= 0; }

void PlayerAttackEntity::ApplyDamage(int damage, SceneObject& attacker) {
  const Ref<Animal> animal = attacker.Get<Animal>();
  if (!GameData::IsOnline()) {
    DoDamage(damage, animal);
  } else if (animal) {
    // The handler set up in OnCreate applies the damage on the owner's client. An attacker without
    // an Animal sends nothing.
    NetworkView& view = controller->photonView;
    view.Call(Calls::DoDamageToPlayer, view.Owner(), damage, animal->View()->ViewId());
  }
}

void PlayerAttackEntity::DoDamage(int damage, Ref<Animal> animal) {
  if (controller->IsLocal) GlobalEvents::OnPlayerHit(animal, damage);
}

}  // namespace tarvik
