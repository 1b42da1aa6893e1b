#include "content/levels/garage.h"

#include "content/art/lodge/barn.h"
#include "content/screens/garage/garage_menu.h"
#include "content/screens/garage/garage_view.h"
#include "content/screens/services/services.h"
#include "content/sound/background_music.h"
#include "content/templates/garage_templates.h"
#include "data/locale/lang_manager.h"
#include "data/scenes/scene_loader.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "progression/garage/garage_controller.h"
#include "progression/garage/mouse_orbit_improved.h"

namespace tarvik {
namespace {

/// Ahead of the barn's middle, so that a car with a trailer is centred on it.
constexpr Vec3 kCarSpot{0, 0.01f, 1.7f};
/// Ahead of the longest car's nose, off to its left: room to walk round him, and the cars page
/// sees him beside the car rather than at its bumper.
constexpr Vec3 kHunterSpot{-2.0f, 0.01f, 5.7f};

GarageController& AddController() {
  SceneObject& object = SceneObject::Create("Garage");
  auto& garage = object.Add<GarageController>();
  garage.carsSpawn = object.AddChild("Cars", kCarSpot);
  garage.characterSpawn = object.AddChild("Hunter", kHunterSpot, Euler(0, 20, 0));
  garage.characterTemplate = GarageCharacterTemplate();
  return garage;
}

void AddCamera(GarageController& garage) {
  SceneObject& eye = SceneObject::Create("Camera");
  eye.tag = Camera::kMainTag;
  eye.Add<Camera>();
  eye.Add<AudioListener>();

  auto& orbit = eye.Add<MouseOrbitImproved>();
  orbit.target = SceneObject::Create("Focus");
  orbit.distance = garage.defaultCameraDistance;
  orbit.speed = 3;
  orbit.rotateSpeedX = 15;
  orbit.rotateSpeedY = 9;
  orbit.yMinLimit = 6;
  orbit.yMaxLimit = 32;
  orbit.target->Add<GarageView>(garage, orbit);
}

}  // namespace

void BuildGarage() {
  SceneObject::Create("LangManager").Add<Drumo::Locale::LangManager>();
  SceneObject::Create("SceneLoader").Add<Drumo::SceneLoader>();
  AddPurse();
  AddMusic({Sounds::kMusicGarage});
  BuildBarn(SceneObject::Create("Barn"));
  AddCamera(AddController());
  AddAppServices();
  AddMoneyShop();
  BuildGarageMenu();
}

}  // namespace tarvik
