/*
 * Puts markers for objects on the maps and keeps their look in step with the game. The base class
 * makes one marker on each map when enabled, remembers them in a shared list, and removes them
 * when disabled. The kinds build on it by calling its OnEnable and then changing colour or
 * visibility through that list as the game runs.
 */
#include "hunt/map/map_projectable.h"

#include <algorithm>

#include "data/save/game_data.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/map/gps_navigator.h"
#include "hunt/player/player_controller.h"
#include "hunt/traps/trap.h"
#include "hunt/wildlife/animal.h"
#include "platform/ui/image.h"
#include "progression/quests/quests.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/car/vehicle_manager.h"
#include "vehicles/haulage/car_trunk.h"
#include "vehicles/seats/zq_player_car.h"

namespace tarvik {

Ref<GPSNavigator> MapProjectable::Map() const {
  if (customMap.useCustomMap) return customMap.map;
  // The holder knows the minimap even while a settings panel hides it.
  const Ref<GameUIHolder> holder = Find<GameUIHolder>();
  return holder ? holder->miniMap : Find<GPSNavigator>();
}

std::vector<Ref<GPSNavigator>> MapProjectable::Maps() const {
  std::vector<Ref<GPSNavigator>> maps;
  if (const Ref<GPSNavigator> first = Map()) maps.push_back(first);
  const Ref<GameUIHolder> holder = customMap.useCustomMap ? nullptr : Find<GameUIHolder>();
  // A map that is both must be listed once, since a second ProjectTransform would destroy the
  // marker made by the first.
  if (holder && holder->fullMap && holder->fullMap != Map()) maps.push_back(holder->fullMap);
  return maps;
}

Ref<SceneObject> MapProjectable::Marker() const {
  return shown.empty() ? nullptr : shown.front().marker;
}

Ref<SceneObject> MapProjectable::MarkerOn(const GPSNavigator& map) const {
  const auto on =
      std::ranges::find_if(shown, [&](const Shown& each) { return each.map.Get() == &map; });
  return on == shown.end() ? nullptr : on->marker;
}

void MapProjectable::UseFullMap() {
  const Ref<GameUIHolder> holder = Find<GameUIHolder>();
  customMap = {true, holder ? holder->fullMap : nullptr};
}

void MapProjectable::OnEnable() {
  for (const Ref<GPSNavigator>& map : Maps()) {
    SceneObject& marker = map->ProjectTransform(*this).SetLocalScale(Vec3(scale));
    // The frontmost, so that a marker may have a backing.
    const std::vector<Ref<Image>> images = marker.GetAllInChildren<Image>();
    // A marker template without an image is given one, so the icon has somewhere to go.
    Image& image = images.empty() ? marker.Add<Image>() : *images.back();
    image.sprite = icon;
    shown.push_back({map, marker, image});
  }
  SetColor(color.Evaluate(1));
}

void MapProjectable::OnDisable() {
  for (const Shown& on : std::exchange(shown, {})) {
    // The map may have gone before this object.
    if (on.map) on.map->StopTransformProjection(*this);
  }
}

void MapProjectable::SetShown(bool visible) {
  for (const Shown& on : shown) {
    if (on.marker) on.marker->SetActive(visible);
  }
}

void MapProjectable::SetColor(Color value) {
  for (const Shown& on : shown) {
    if (on.image) on.image->color = value;
  }
}

void AnimalMapProjector::OnEnable() {
  MapProjectable::OnEnable();
  animal = Object().Get<Animal>();
  const Quests::Quest* quest = GameData::IsOnline() ? nullptr : Quests::Instance().Running();
  isQuestTarget = quest && quest->Targets(animal->animalType);
  // Forces a repaint in the next step: the base has just painted with the ordinary colour, which
  // is not the one for a quest's target.
  shownHealth.reset();
}

void AnimalMapProjector::OnPhysicsStep() {
  // Most of the herd is never hurt, and each of its markers would be painted again in every step.
  const float health = InverseLerp(0, animal->maxHealth, animal->currentHealth);
  // An animal with 50 of 200 health takes the gradient's colour at 0.25.
  if (shownHealth != health) SetColor((isQuestTarget ? questTargetColor : color).Evaluate(health));
  shownHealth = health;
  holdInMap = animal->IsDead();
}

void CarMapProjector::OnCreate() {
  // The custom map has to be chosen before the base's OnEnable asks which maps to use.
  if (isOnlineOnly) UseFullMap();
}

void CarMapProjector::OnEnable() {
  enterCar = Object().GetInChildren<Kova_EnterExitCar>();
  // Leaves before the base makes any marker, so there is none to take away.
  if (isOnlineOnly && !GameData::IsOnline()) return DestroyComponent();
  MapProjectable::OnEnable();
}

void CarMapProjector::OnInterfacePass() {
  if (!enterCar) return;
  const Ref<PlayerController> driver = enterCar->Manager->Player;
  // Online the car stays marked while someone else drives it, and is hidden only for a local
  // driver.
  SetShown(GameData::IsOnline() ? !driver || !driver->IsLocal : !enterCar->isPlayerIn);
}

void PlayerMapProjectable::OnEnable() {
  playerCar = Object().Get<zq_PlayerCar>();
  // The local player gets no marker of this kind.
  if (playerCar->isLocal()) return DestroyComponent();
  MapProjectable::OnEnable();
}

void PlayerMapProjectable::OnInterfacePass() { SetShown(!playerCar->IsInVehicle()); }

void TrapMapProjector::OnEnable() {
  MapProjectable::OnEnable();
  trap = Object().Get<Trap>();
}

void TrapMapProjector::OnInterfacePass() { SetColor(color.Evaluate(trap->IsActivated() ? 0 : 1)); }

void UnloadPlaceProjetable::OnEnable() {
  MapProjectable::OnEnable();
  // The scene must hold a trunk controller, as each interface pass reads its weight.
  trunk = Find<CarTrunkController>();
}

void UnloadPlaceProjetable::OnInterfacePass() { SetShown(trunk->TotalWeight > 0); }

}  // namespace tarvik
