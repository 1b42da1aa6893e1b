/*
 * Extends the ordinary hunter into one for a room. `BuildPlayer` supplies the first-person rig and
 * controls, and this code adds a third-person body, a stream, a car seat, a name tag and damage.
 * One template serves both sides: `zq_PlayerPhoton` is told which object is for the local player,
 * which is for a remote one, and which scripts to disable in either case. The parts hold
 * references to each other, so each is made before another points to it.
 */
#include "content/templates/network_player_template.h"

#include "content/screens/online/online_screen.h"
#include "content/sound/sounds.h"
#include "content/templates/character_templates.h"
#include "content/templates/map_markers.h"
#include "content/templates/player_template.h"
#include "data/customization/zq_player_model.h"
#include "hunt/objects/pick_up_object.h"
#include "hunt/player/character_motor.h"
#include "hunt/player/footsteps.h"
#include "hunt/player/fps_controller.h"
#include "hunt/player/fps_input_controller.h"
#include "hunt/player/player_controller.h"
#include "hunt/traps/trap_placer.h"
#include "hunt/weapons/gun_handdle.h"
#include "online/players/player_damage.h"
#include "online/players/zq_draw_name.h"
#include "online/players/zq_player_animator.h"
#include "online/players/zq_player_photon.h"
#include "online/players/zq_player_sync.h"
#include "online/room/zq_online_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/resources.h"
#include "vehicles/seats/zq_player_car.h"

namespace tarvik {
namespace {

constexpr float kLookDistance = 20;  ///< metres

zq_PlayerAnimator& AddBody(SceneObject& root, SceneObject& lookPoint) {
  zq_PlayerAnimator& body = root.AddChild("Body").Add<zq_PlayerAnimator>();
  body.PlayerModels = BuildArmedBodies(body.Object());
  for (zq_PlayerModel& model : body.PlayerModels)
    model.m_Animator->Object().Add<zq_HeatLookMecanim>().Clamp = 0.5f;
  body.PlayerRoot = root;
  body.mTarget = lookPoint;
  return body;
}

zq_PlayerSync& AddStream(const PlayerParts& hunter, SceneObject& lookPoint) {
  SceneObject& root = hunter.controller->Object();
  zq_PlayerSync& sync = root.Add<zq_PlayerSync>();
  sync.player = hunter.controller;
  sync.HeatTarget = lookPoint;
  // Out of the first-person rig, which the others do not have.
  sync.flashLight = hunter.flashlight;
  // The parent changes first, because the local position counts from it. At 2.1 above the root the
  // lamp ends up over the hunter's head, whose eyes are at 1.68.
  sync.flashLight->Object().SetParent(root);
  sync.flashLight->Object().SetLocalPosition(kUp * 2.1f);
  sync.footstep = root.AddChild("Steps").Add<AudioSource>();
  sync.footstep->clip = Sounds::Load(Sounds::kWalkLoop);
  sync.footstep->loop = sync.footstep->positional = true;
  sync.footstep->maxDistance = 30;
  return sync;
}

void BuildNetworkPlayer(SceneObject& root) {
  // These come first, so that the rest wakes as either local or remote.
  NetworkView& view = root.Add<NetworkView>();
  zq_PlayerPhoton& sides = root.Add<zq_PlayerPhoton>();
  const PlayerParts hunter = BuildPlayer(root);
  hunter.controller->photonView = view;
  hunter.camera->Object().Add<zq_CameraIdentity>();
  // As a child of the camera it swings with the view, always 20 metres ahead. The body and the
  // stream both take it as their target.
  SceneObject& lookPoint = hunter.camera->Object().AddChild("LookPoint", kForward * kLookDistance);
  zq_PlayerAnimator& body = AddBody(root, lookPoint);

  zq_PlayerCar& seat = root.Add<zq_PlayerCar>();
  seat.Player = hunter.controller;
  // The seat and `sides` are given the same pair of objects, the rig as local and the body as
  // remote, and must agree on which is which.
  seat.LocalObjects = sides.LocalObject = hunter.view;
  seat.RemoteObjects = sides.RemoteObject = body.Object();
  sides.Remote_DisabledScripts = {root.Get<CharacterMotor>(), root.Get<Footsteps>(),
                                  root.Get<FPSInputController>(), root.Get<GunHanddle>(),
                                  root.Get<TrapPlacer>()};
  // The order matters here, as the two lists share five scripts and then part. The seat's list
  // goes on to gain `PlayerAttackEntity`, and the remote list gains `FPSController`. If this line
  // came after the last `push_back`, the seat's list would hold `FPSController` as well.
  seat.PlayerScripts = sides.Remote_DisabledScripts;
  seat.PlayerScripts.push_back(root.Get<PlayerAttackEntity>());
  sides.Remote_DisabledScripts.push_back(root.Get<FPSController>());
  body.PlayerCar = seat;

  zq_DrawName& tag = root.Add<zq_DrawName>();
  tag.Target = root;
  tag.UITemplate = {"NameTag", BuildNameTag};
  // The tag is meant for the other players, so it is disabled on the hunter's own side.
  sides.Local_DisabledScripts = {tag};

  auto& human = root.Add<Drumo::OnlineAction::HumanPlayer>();
  human.FPSObject = hunter.view;
  // `AddStream` does its work in the middle of this list: it adds the stream to the root and takes
  // the flashlight out of the rig. The capsule and the motor were already added by `BuildPlayer`.
  human.components = {view,
                      seat,
                      body,
                      tag,
                      sides,
                      AddStream(hunter, lookPoint),
                      root.Get<CapsuleController>(),
                      root.Get<CharacterMotor>()};
  root.Add<PlayerPickUpManager>();
  zq_PlayerDamage& damage = root.Add<zq_PlayerDamage>();
  damage.player = human;
  damage.painClip = Sounds::Load(Sounds::kHurt);
  MapMarkers::MarkHunter(root);
}

}  // namespace

void RegisterNetworkPlayerTemplate() { Resources::AddTemplate(kNetworkPlayer, BuildNetworkPlayer); }

}  // namespace tarvik
