/*
 * Translates hunt events and button clicks into calls of `Analytics::Send`. The hunt component
 * subscribes to the global events while enabled, and its handlers pick an event name and attach
 * the animal's or the gun's name as a parameter. The button component does the same for a single
 * button, with a name and argument set on the component. Neither keeps any state between events.
 */
#include "progression/analytics/analytics_senders.h"

#include "hunt/events/global_events.h"
#include "hunt/weapons/bullet.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/attack_entity.h"
#include "platform/services/analytics.h"
#include "platform/ui/controls/button.h"
#include "progression/analytics/analytics_event.h"

namespace tarvik {
namespace {

void SendAbout(std::string_view event, const Animal& animal) {
  Analytics::Send(event, {{"animal", std::string(NameOf(animal.animalType))}});
}

// A shot may come without a gun, and it is then reported under the name "unknown" instead of being
// left out.
void SendMiss(Ref<GunBehaviour> gun) {
  Analytics::Send(AnalyticsEvent::FIRE_MISS, {{"gun", gun ? gun->Object().name : "unknown"}});
}

}  // namespace

void OmbrelAnalyticsManager::OnEnable() {
  GlobalEvents::onAnimalHit.Add(this, &OmbrelAnalyticsManager::OnAnimalHit);
  GlobalEvents::onAnimalPickedUp.Add(this, &OmbrelAnalyticsManager::OnAnimalPickedUp);
  GlobalEvents::onBulletDrop.Add(this, &OmbrelAnalyticsManager::OnBulletDrop);
  GlobalEvents::onTrapActivated.Add(this, &OmbrelAnalyticsManager::OnTrapActivated);
  GlobalEvents::onPlayerHit.Add(this, &OmbrelAnalyticsManager::OnPlayerHit);
}

// Mirrors `OnEnable` list for list. A subscription added there needs its removal here, or the
// event would still call a disabled component, and enabling it again would subscribe it twice.
void OmbrelAnalyticsManager::OnDisable() {
  GlobalEvents::onAnimalHit.RemoveAll(this);
  GlobalEvents::onAnimalPickedUp.RemoveAll(this);
  GlobalEvents::onBulletDrop.RemoveAll(this);
  GlobalEvents::onTrapActivated.RemoveAll(this);
  GlobalEvents::onPlayerHit.RemoveAll(this);
}

void OmbrelAnalyticsManager::OnAnimalHit(Animal& animal, Bullet& bullet) {
  // A dead animal is reported as a kill alone; the return keeps the same bullet from counting as a
  // plain hit too.
  if (animal.IsDead()) return SendAbout(AnalyticsEvent::KILL_ANIMAL, animal);
  SendAbout(AnalyticsEvent::ANIMAL_HIT, animal);
  SendMiss(bullet.Owner());
}

void OmbrelAnalyticsManager::OnAnimalPickedUp(Animal& animal) {
  SendAbout(AnalyticsEvent::CATCH_ANIMAL, animal);
}

void OmbrelAnalyticsManager::OnBulletDrop(Ref<GunBehaviour> gun, Bullet& /*bullet*/,
                                          Vec3 /*position*/) {
  SendMiss(gun);
}

void OmbrelAnalyticsManager::OnTrapActivated(Trap& /*trap*/, AttackEntity& entity) {
  // The cast gives null for an entity that is not an animal, so whatever else springs a trap sends
  // nothing.
  if (const auto* prey = dynamic_cast<AnimalAttackEntity*>(&entity))
    SendAbout(AnalyticsEvent::ANIMAL_HIT_TRAP, prey->selfAnimal);
}

void OmbrelAnalyticsManager::OnPlayerHit(Ref<Animal> animal, int /*damage*/) {
  if (animal) SendAbout(AnalyticsEvent::PLAYER_HIT, animal);
}

void GUIAnalyticsButton::OnEnable() {
  Object().Get<Button>()->onClick.Add(this, &GUIAnalyticsButton::OnClick);
}

void GUIAnalyticsButton::OnDisable() {
  // The button is looked up again and may already be gone at this point, unlike in `OnEnable`,
  // which counts on it being there.
  if (const auto button = Object().Get<Button>()) button->onClick.RemoveAll(this);
}

void GUIAnalyticsButton::OnClick() {
  if (arg.empty()) return Analytics::Send(eventName);
  Analytics::Send(eventName, {{"arg", arg}});
}

}  // namespace tarvik
