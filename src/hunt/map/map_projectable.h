#pragma once

#include <optional>

#include "platform/math/curve.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace tarvik {

class Animal;
class CarTrunkController;
class GPSNavigator;
class Image;
class Kova_EnterExitCar;
class Trap;
class zq_PlayerCar;

/// Shows its object on the maps for as long as it is enabled: on its custom map alone when it has
/// one, and else on both maps of the hunt's screen.
class MapProjectable : public Component {
 public:
  struct CustomNavigator {
    bool useCustomMap = false;
    Ref<GPSNavigator> map;
  };

  CustomNavigator customMap;
  Gradient color;  ///< at 1, unless the kind says otherwise
  Sprite icon;
  bool holdInMap = false;  ///< stays on the window's rim while it lies beyond
  float scale = 1;

  /// The custom map, or else the scene's first, which is the minimap of a hunt. It may be none.
  Ref<GPSNavigator> Map() const;
  /// Every map that it shows on: `Map` first, then the hunt's full map unless there is a custom
  /// one.
  std::vector<Ref<GPSNavigator>> Maps() const;
  /// On `Map`; none while it is on no map.
  Ref<SceneObject> Marker() const;
  /// On that map; none when it is not on it.
  Ref<SceneObject> MarkerOn(const GPSNavigator& map) const;
  /// Makes the hunt's full map its custom one.
  void UseFullMap();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void SetShown(bool visible);
  void SetColor(Color value);

 private:
  struct Shown {
    Ref<GPSNavigator> map;
    Ref<SceneObject> marker;
    Ref<Image> image;
  };

  std::vector<Shown> shown;
};

class PlaceMapProjectable : public MapProjectable {};

/// Coloured by the animal's health, and held in the map once it is dead.
class AnimalMapProjector : public MapProjectable {
 public:
  Gradient questTargetColor;  ///< in place of `color` for what the running quest asks for

 private:
  void OnEnable() override;
  void OnPhysicsStep() override;

  Ref<Animal> animal;
  bool isQuestTarget = false;
  std::optional<float> shownHealth;  ///< the share of health that the marker's colour is for
};

/// Hidden while the local player drives the car, since the arrow then shows it.
class CarMapProjector : public MapProjectable {
 public:
  bool isOnlineOnly = false;  ///< and on the full map

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnInterfacePass() override;

  Ref<Kova_EnterExitCar> enterCar;
};

/// Another player of the room, while he is on foot.
class PlayerMapProjectable : public MapProjectable {
  void OnEnable() override;
  void OnInterfacePass() override;

  Ref<zq_PlayerCar> playerCar;
};

/// Takes the colour at 0 while the trap is sprung.
class TrapMapProjector : public MapProjectable {
  void OnEnable() override;
  void OnInterfacePass() override;

  Ref<Trap> trap;
};

/// Shown while there is something to unload.
class UnloadPlaceProjetable : public MapProjectable {
  void OnEnable() override;
  void OnInterfacePass() override;

  Ref<CarTrunkController> trunk;
};

}  // namespace tarvik
