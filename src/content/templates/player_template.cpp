/*
 * Assembles the first-person hunter: his legs and controls go on the root, and his reach, cameras,
 * gun and flashlight on a child called "View". `BuildPlayer` makes the rig first, because the
 * controllers added afterwards take references to its head and camera. Two cameras make up the
 * picture, one for the world and one that draws only the gun over it. The returned parts let a
 * caller such as the network player build on the result.
 */
#include "content/templates/player_template.h"

#include "content/art/guns/gun_view.h"
#include "content/sound/sounds.h"
#include "hunt/environment/level_look.h"
#include "hunt/environment/water.h"
#include "hunt/game_controller.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/layers.h"
#include "hunt/player/character_motor.h"
#include "hunt/player/footsteps.h"
#include "hunt/player/fps_controller.h"
#include "hunt/player/fps_input_controller.h"
#include "hunt/player/player_controller.h"
#include "hunt/traps/trap_placer.h"
#include "hunt/weapons/gun_handdle.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace tarvik {
namespace {

constexpr float kHeight = 1.8f, kEyeHeight = 1.68f;  ///< metres
constexpr float kWalkingSpeed = 3.6f;  ///< metres a second; a sprint is 2.7 times that
/// Degrees that a drag over the screen's whole height turns the view.
constexpr float kTurnPerScreen = 85;

void AddLegs(SceneObject& root) {
  // The centre is raised by half the height, 0.9, so that the capsule's lower end rests at the
  // root's origin, at the feet.
  CapsuleController& capsule = root.Add<CapsuleController>(0.4f, kHeight, kUp * kHeight / 2.f);
  capsule.stepOffset = 0.45f;
  capsule.slopeLimit = 50;
  CharacterMotor& motor = root.Add<CharacterMotor>();
  // One speed holds for all directions, so a sprint comes to 3.6 * 2.7 = 9.72 metres a second.
  motor.maxForwardSpeed = motor.maxSidewaysSpeed = motor.maxBackwardsSpeed = kWalkingSpeed;
  root.Add<AudioSource>().volume = 0.5f;
  Footsteps& steps = root.Add<Footsteps>();
  steps.step = Sounds::Load(Sounds::kStepGrass);
  for (const char* stony : {"Track", "Rock", "Sand"})
    steps.stepsOn[stony] = Sounds::Load(Sounds::kStepGravel);
  steps.stepsOn["Snow"] = Sounds::Load(Sounds::kStepSnow);
}

Camera& AddGunCamera(SceneObject& head) {
  Camera& camera = head.AddChild("GunCamera").Add<Camera>();
  // Draws after the world camera and clears depth but not colour. The gun thus appears over the
  // finished scene and isn't cut off by a wall that the hunter stands against.
  camera.depth = 1;
  camera.clear = Camera::Clear::Depth;
  camera.layers = {Layer::GunView};
  camera.nearClip = GunView::kNearClip;
  camera.farClip = 10;
  camera.drawsFog = false;
  return camera;
}

Light& AddFlashlight(SceneObject& head) {
  Light& light = head.AddChild("Flashlight", {0.15f, -0.1f, 0.9f}).Add<Light>(Light::Kind::Spot);
  // Dim, since it is faded up to an intensity of 8.
  light.color = Color::Hex(0xfff1d6).Shaded(0.2f);
  light.intensity = 0;
  light.range = 70;
  light.spotAngle = 50;
  return light;
}

}  // namespace

Camera& AddWorldCamera(SceneObject& object) {
  object.tag = Camera::kMainTag;
  Camera& camera = object.Add<Camera>();
  // The gun has its own camera and would otherwise be drawn twice; the map's layer is kept out of
  // the view as well.
  camera.layers = ~LayerMask{Layer::GunView, Layer::Map};
  object.Add<LayerCullDistances>().layerDistances = {
      {"Animals", {Layer::Animal}, 320},
      {"Small things", {Layer::Interactive, Layer::Debris}, 150}};
  object.Add<AudioListener>();
  return camera;
}

PlayerParts BuildPlayer(SceneObject& root) {
  root.SetLayer(Layer::Player).tag = "Player";
  AddLegs(root);

  SceneObject& view = root.AddChild("View");
  SceneObject& reach = view.AddChild("Reach", kUp).SetLayer(Layer::Reach);
  // A trigger, so that it notices what it overlaps without pushing against it.
  reach.Add<SphereCollider>().SetTrigger();
  reach.Add<PlayerReach>();
  SceneObject& head = view.AddChild("Head", kUp * kEyeHeight);
  SceneObject& eye = head.AddChild("Camera");
  Camera& camera = AddWorldCamera(eye);
  eye.Add<IdleCamera>();
  eye.Add<UnderWater>();

  PlayerController& player = root.Add<PlayerController>();
  player.interactiveRadius = 4;
  player.interactiveLayers = {Layer::Animal, Layer::Interactive};
  player.carLayer = {Layer::Car};
  root.Add<PlayerAttackEntity>();

  const Ref<GameUIHolder> hud = Find<GameUIHolder>();
  // A scene may have no HUD, in which case `scope` is null: the gun handler receives that null and
  // `scopeView` is left unset. Inactive objects are searched too, since the scope may be hidden at
  // this point.
  const Ref<Scope> scope = hud ? hud->Object().GetInChildren<Scope>(Inactive::Include) : nullptr;
  FPSController& look = root.Add<FPSController>();
  look.FPSmain = head;
  look.FPSCamera = camera;
  look.GunView = AddGunCamera(head);
  if (scope) look.scopeView = scope->Object();
  look.minimumY = -75;
  look.maximumY = 80;
  look.noiseX = look.noiseY = 5;

  GunHanddle& hands = root.Add<GunHanddle>();
  hands.FPScamera = camera;
  hands.zoomScope = scope;
  hands.gunContainer = head.AddChild("Gun").SetLayer(Layer::GunView);
  hands.distanceCounterMask = {Layer::Ground, Layer::Scenery, Layer::Crown, Layer::HitZone,
                               Layer::Car};
  // Converts a drag in pixels to degrees. On a screen 1000 pixels high the factor is 0.085, so a
  // drag of 500 pixels turns the view by 42.5 degrees.
  root.Add<FPSInputController>().TouchSensMult = kTurnPerScreen / Screen::Height();

  TrapPlacer& placer = root.Add<TrapPlacer>();
  placer.trapTemplate = HuntingGunsSettings::Instance().trap.objectTemplate.Load();
  placer.groundLayers = {Layer::Ground};
  // The flashlight hangs from the head, so its beam follows the look. The network player moves it
  // to the root afterwards.
  return {player, view, camera, AddFlashlight(head)};
}

}  // namespace tarvik
