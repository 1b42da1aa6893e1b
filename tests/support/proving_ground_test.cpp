/*
 * Puts the networked hunter on zq_PlayerMovement legs and runs an online hunt with him on a flat
 * floor. Tests fill furnish, then call Host, or AddHost followed by Join. Both ways load the
 * scene, which runs furnish, and end in WaitForAnn, which fills ann and walker; StandAt needs
 * them, so it must come later.
 */
#include "support/proving_ground_test.h"

#include <stdexcept>

#include "content/game.h"
#include "content/levels/hunt.h"
#include "content/sound/sounds.h"
#include "content/templates/network_player_template.h"
#include "data/catalogs/character_settings.h"
#include "data/save/game_data.h"
#include "hunt/layers.h"
#include "hunt/player/character_motor.h"
#include "hunt/player/footsteps.h"
#include "hunt/player/fps_controller.h"
#include "hunt/weapons/gun_handdle.h"
#include "online/network/zq_photon_extensions.h"
#include "online/players/zq_player_photon.h"
#include "online/room/spawn_manager.h"
#include "online/room/zq_online_controller.h"
#include "online/walker/camera_effects.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/capsule_controller.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "support/physics_test.h"
#include "vehicles/seats/zq_player_car.h"

namespace tarvik {
namespace {

namespace Properties = zq_PhotonExtensions;

constexpr char kScene[] = "ProvingGround";
constexpr char kWalker[] = "Walker";

/// The networked hunter on other legs, with his origin in his middle.
void BuildWalker(SceneObject& root) {
  Resources::LoadTemplate(kNetworkPlayer).build(root);
  zq_PlayerCar& seat = root.Get<zq_PlayerCar>();
  for (Component& legs :
       std::vector<Ref<Component>>{root.Get<CharacterMotor>(), root.Get<Footsteps>()}) {
    // The old legs are also taken off PlayerScripts, so that nothing that works through that list
    // reaches them; the walker and the look take their place in it below.
    legs.SetEnabled(false);
    std::erase(seat.PlayerScripts, Ref<Component>(legs));
  }
  // Two metres centred on the origin put the feet 1 metre below it. That is why RemoteObjects
  // moves down by kUp and why StandAt lifts its argument.
  root.Get<CapsuleController>()->SetHeight(2);
  root.Get<CapsuleController>()->SetCenter(kZero);
  seat.RemoteObjects->SetLocalPosition(-kUp);

  zq_PlayerMovement& walker = root.Add<zq_PlayerMovement>();
  walker.cameraHolder =
      root.Get<FPSController>()->FPSmain->SetLocalPosition(kUp * walker.normalHeight);
  walker.BobObject = walker.cameraHolder->FindChild("Gun");
  walker.StepSource = root.Get<AudioSource>();
  walker.Footsteps = {{"Untagged", {Sounds::Load(Sounds::kStepGrass)}},
                      {"Wood", {Sounds::Load(Sounds::kStepWood)}}};
  walker.SuperJumpSound = Sounds::Load(Sounds::kJump);
  zq_MouseLook& look = root.Add<zq_MouseLook>();
  look.axes = zq_MouseLook::RotationAxes::MouseX;
  seat.PlayerScripts.insert(seat.PlayerScripts.end(), {walker, look});
  root.Get<zq_PlayerPhoton>()->Remote_DisabledScripts.push_back(look);

  SceneObject& body = seat.RemoteObjects;
  body.Get<zq_PlayerAnimator>()->FootStepSource = body.Add<AudioSource>();
  body.Add<zq_PlayerFootStep>();
}

}  // namespace

ProvingGroundTest::ProvingGroundTest() {
  RegisterGame();
  Resources::AddTemplate(kWalker, BuildWalker);
  GameData::SetIsOnline(true);
  roomOptions.properties = {{Properties::kLevelName, NetValue(std::string(kScene))}};
  roomOptions.listedKeys = {Properties::kLevelName};
  Scenes::Add({kScene, [this] {
                 AddFloor().SetLayer(Layer::Ground);
                 // Runs at load time, so setting furnish after Host or Join has no effect on the
                 // level.
                 furnish();
                 BuildHunt({.scene = kScene,
                            .onlineStarts = {{{}, {-100, 0, -100}}},
                            .unloadPlace = {100, 0, -100}});
                 // The SpawnManager can be found once BuildHunt has run. With this template Ann
                 // spawns as the same walker that SpawnWalker gives the others.
                 Find<SpawnManager>()->PlayerTemplate = Resources::LoadTemplate(kWalker);
               }});
}

void ProvingGroundTest::Load() {
  Net().SetNickname("Ann");
  Net().Connect(kVersion);
  Step();
  Scenes::Load(kScene);
  Step(8);
}

void ProvingGroundTest::Host() {
  Load();
  // Rather than wait for the controller to give up looking for a room.
  zq_OnlineController::Instance()->CancelAllCalls();
  Net().JoinOrCreateRoom(kRoomName, roomOptions);
  WaitForAnn();
}

ScriptedPlayer& ProvingGroundTest::AddHost(const std::string& nickname) {
  // Goes into the options before AddPlayer creates the room with them, because a scripted host has
  // no scene that would set it.
  roomOptions.properties[Properties::kMasterHasSpawned] = NetValue(true);
  return AddPlayer(nickname);
}

void ProvingGroundTest::Join() {
  Load();
  WaitForAnn();
}

void ProvingGroundTest::WaitForAnn() {
  const bool stands = StepUntil([this] {
    // Both are read again at each check, since m_Player stays null until she has spawned. She must
    // also be grounded, so that a test does not begin while she is still falling.
    ann = zq_OnlineController::Instance()->m_Player;
    walker = ann ? ann->Get<zq_PlayerMovement>() : nullptr;
    return walker && walker->grounded;
  });
  if (!stands) throw std::runtime_error("Ann did not arrive on the proving ground");
  Step(2);
}

SceneObject& ProvingGroundTest::SpawnWalker(ScriptedPlayer& player, Vec3 position) {
  player.SetLocalProperties(
      {{Properties::kModelNumber, NetValue(CharacterSettings::Instance().characters.front().id)},
       {Properties::kGunID, NetValue(GunHanddle::ChosenGun().id)}});
  const int view = player.Spawn(kWalker, {position});
  Settle();
  return Net().FindView(view)->Object();
}

void ProvingGroundTest::StandAt(Vec3 feet) {
  // The capsule reaches 1 metre below its origin, so 1.05 leaves 5 centimetres of air under the
  // feet, and the steps that follow let her drop onto the ground.
  ann->SetPosition(feet + kUp * 1.05f);
  Step(6);
}

}  // namespace tarvik
