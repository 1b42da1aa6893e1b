/*
 * Lighting the fire starts two routines, one that times the burning and one that heals. They meet
 * the trigger callbacks in `controller`, which holds the player to heal.
 */
#include "hunt/objects/camp_fire.h"

#include <algorithm>

#include "data/save/game_data.h"
#include "hunt/player/player_controller.h"
#include "platform/physics/collider.h"

namespace tarvik {

void CampFire::OnEnable() { Object().Get<Collider>()->SetTrigger(); }

void CampFire::OnTriggerEnter(Collider& other) {
  if (!playerLayer.Contains(other.Object().Layer())) return;
  const Ref<PlayerController> player = other.Object().Get<PlayerController>();
  // Online, the bodies of other players are passed over, so each client heals its own.
  if (player && (!GameData::IsOnline() || player->IsLocal)) controller = player;
}

void CampFire::OnTriggerExit(Collider& other) {
  if (playerLayer.Contains(other.Object().Layer()) &&
      other.Object().Get<PlayerController>() == controller)
    controller = nullptr;
}

void CampFire::Interact() {
  // A second call while it burns would start both routines twice.
  if (std::exchange(burning, true)) return;
  StartRoutine(BurnOut());
  onActivate.Raise();
  StartRoutine(Heal());
}

Routine CampFire::BurnOut() {
  co_await Seconds(activeTime);
  burning = false;
  onDeactivate.Raise();
  // `Heal` loops without an end of its own, so it is stopped here.
  StopAllRoutines();
}

Routine CampFire::Heal() {
  co_await NextFrame();
  while (true) {
    co_await Seconds(1);
    if (controller && !controller->IsDead)
      controller->health = std::clamp(controller->health + 1, 0, controller->maxHealth);
  }
}

}  // namespace tarvik
