/*
 * Runs a trap through its two states: a body with an AttackEntity springs it, and Interact arms it
 * again. Both go through SetActivated, which also tells the online lure, if there is one.
 */
#include "hunt/traps/trap.h"

#include "data/save/game_data.h"
#include "hunt/events/global_events.h"
#include "hunt/traps/animal_lure.h"
#include "hunt/wildlife/attack_entity.h"
#include "platform/net/network.h"
#include "platform/physics/collider.h"

namespace tarvik {

void Trap::OnEnable() {
  Object().Get<Collider>()->SetTrigger();
  // OnStart makes the lure only after this first call, so nothing is sent then; a new OnlineLure
  // already starts out as not sprung.
  SetActivated(false);
  if (GameData::IsOnline()) myPlayerId = Net().LocalPlayer()->actor;
}

void Trap::OnStart() {
  if (!GameData::IsOnline()) return;
  if (const auto made = Net().Instantiate(lureTemplate.name, Object().WorldPose()))
    lure = made->Get<OnlineLure>();
}

void Trap::SetActivated(bool value) {
  isActivated = value;
  if (lure) lure->SendTrapActive(value);
}

void Trap::OnTriggerEnter(Collider& other) {
  if (isActivated || !collisionMask.Contains(other.Object().Layer())) return;
  const Ref<AttackEntity> entity = other.Object().Get<AttackEntity>();
  if (!entity) return;
  entity->ApplyDamage(damage, Object());
  onTrapActivated.Raise();
  onActivateStateChanged.Raise(true);
  SetActivated(true);
  GlobalEvents::OnTrapActivated(*this, entity);
}

void Trap::Interact() {
  SetActivated(false);
  onActivateStateChanged.Raise(false);
  onTrapDeactivated.Raise();
}

}  // namespace tarvik
