/*
 * Runs the driver's seat and shares the driving with the room. The key calls OnEnter or OnExit,
 * and both go through SetDriven, which switches the vehicle's scripts and shows or removes the
 * driver's body on the other clients. In each physics step the driving client copies the inputs
 * out of the car or jet script, the stream carries them, and the other clients feed them into
 * their own script. LocalInVehicle and RemoteInVehicle tell whether someone sits in it here or
 * elsewhere, and ownership decides when both are set.
 */
#include "vehicles/kit/zq_vehicle_manager.h"

#include "hunt/events/event_manager.h"
#include "hunt/player/fps_controller.h"
#include "hunt/player/player_controller.h"
#include "online/network/zq_coop_utils.h"
#include "online/network/zq_photon_callbacks.h"
#include "online/remote_calls.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/vehicle/simple_car.h"
#include "platform/vehicle/simple_plane.h"
#include "vehicles/car/steering_wheel.h"
#include "vehicles/seats/zq_player_car.h"
#include "vehicles/ui/kit_cameras.h"

namespace tarvik {
namespace {

/// Seconds for the room to say whose the vehicle is, when two have got in at once.
constexpr float kDisputeTime = 1;
constexpr int kGearDown = 1;

}  // namespace

void zq_VehicleManager::OnCreate() {
  CarScript = Object().Get<SimpleCar>();
  JetScript = Object().Get<SimplePlane>();
  if (SteeringWheelPoint) wheelAngles = SteeringWheelPoint->LocalEulerAngles();
  for (Component& script : VehicleScripts) script.SetEnabled(false);
  View()->Observe(*this);
  View()->On(Calls::InAndOutEvent, this, &zq_VehicleManager::InAndOutEvent);
  View()->On(Calls::SyncHealth, this, &zq_VehicleManager::SyncHealth);
  View()->On(Calls::InitialSync, this, &zq_VehicleManager::InitialSync);
  // On every client, since a level is built before it is known who its master will be.
  InitialPosition = Object().Position();
  InitialRotation = Object().EulerAngles();
  InitialHealth = Health;
}

void zq_VehicleManager::OnStart() { zq_CoopUtils::TakeIfOwnerless(View()); }

void zq_VehicleManager::OnEnable() {
  EventManager::onLocalPlayerSpawn.Add(this, &zq_VehicleManager::OnLocalPlayerSpawn);
  if (const auto hub = zq_PhotonCallbacks::Instance()) {
    hub->OnPlayerEnter.Add(this, &zq_VehicleManager::OnPlayerJoined);
    hub->OnPlayerLeft.Add(this, &zq_VehicleManager::OnPlayerLeft);
  }
}

void zq_VehicleManager::OnDisable() {
  EventManager::onLocalPlayerSpawn.RemoveAll(this);
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
}

void zq_VehicleManager::OnLocalPlayerSpawn(PlayerController& player) {
  Player = player;
  LocalOnTrigger = false;
}

void zq_VehicleManager::OnFrame() {
  if (!Player || !Input::WasPressed(EnterKey) || Input::IsTyping()) return;
  if (LocalInVehicle) return OnExit(false);
  if (LocalOnTrigger && !RemoteInVehicle && Player->Object().Get<zq_PlayerCar>()->MayGetIn())
    OnEnter();
}

void zq_VehicleManager::OnPhysicsStep() {
  // An owner who is not driving must clear the inputs, or the last ones would go on being applied
  // and streamed. A driver who steps out with Vertical at 1 leaves a car that gets 0 from the next
  // step on.
  if (isMine() && !LocalInVehicle) LetGo();
  m_VehicleType == VehicleType::Car ? StepCar() : StepJet();
}

void zq_VehicleManager::LetGo() {
  Horizontal = Vertical = Input1 = Input2 = 0;
  AirBreak = false;
}

void zq_VehicleManager::StepCar() {
  if (isPlayerIn()) {
    // The car script has the driver's inputs already, so here they are only copied for the stream.
    // With nobody in, or on another client, the stored ones drive it instead.
    const SimpleCar::Inputs& inputs = CarScript->CurrentInputs();
    Horizontal = inputs.steering;
    Vertical = inputs.acceleration;
    Input1 = inputs.footBrake;
    Input2 = inputs.handBrake;
  } else {
    CarScript->Drive({Horizontal, Vertical, Input1, Input2});
  }
  if (SteeringWheelPoint)
    TurnSteeringWheel(*SteeringWheelPoint, wheelAngles, CarScript->CurrentInputs().steering,
                      SteeringWheelMaxAngle);
}

void zq_VehicleManager::StepJet() {
  // Only the owner simulates the jet's body. Elsewhere it is kinematic, and its pose comes from
  // outside this class.
  Object().Get<Rigidbody>()->SetKinematic(!isMine());
  if (isPlayerIn()) {
    const SimplePlane::Inputs& inputs = JetScript->CurrentInputs();
    Input1 = inputs.roll;
    Input2 = inputs.pitch;
    Horizontal = inputs.yaw;
    Vertical = inputs.throttle;
    AirBreak = inputs.airBrakes;
    return;
  }
  JetScript->Fly({Input1, Input2, Horizontal, Vertical, AirBreak});
  // Reached only without a local driver in control, so it is the owner of an empty jet who puts
  // the gear down.
  if (const auto animator = Object().Get<Animator>(); animator && isMine())
    animator->SetInt("GearState", kGearDown);
}

void zq_VehicleManager::OnWriteStream(StreamWriter& stream) {
  // The values carry no names, so OnReadStream must take them in this very order and for the same
  // type. A car leaves AirBreak out, which makes its record shorter than a jet's.
  if (m_VehicleType == VehicleType::Car) return stream.Write(Horizontal, Vertical, Input1, Input2);
  stream.Write(Input1, Input2, AirBreak, Horizontal, Vertical);
}

void zq_VehicleManager::OnReadStream(StreamReader& stream, const MessageInfo& /*info*/) {
  if (m_VehicleType == VehicleType::Car) return stream.Read(Horizontal, Vertical, Input1, Input2);
  stream.Read(Input1, Input2, AirBreak, Horizontal, Vertical);
}

void zq_VehicleManager::ShowDriver(bool enter, const auto& target) {
  Player->photonView->Call(Calls::NetworkKitCarEvent, target, enter, m_VehicleType,
                           View()->ViewId(), PlayerVisibleInside);
}

void zq_VehicleManager::SetDriven(bool driven) {
  LocalInVehicle = driven;
  // Cleared on getting in and on getting out alike, so the seat is offered again only after a new
  // OnEnterDetector.
  LocalOnTrigger = false;
  for (Component& script : VehicleScripts) script.SetEnabled(driven);
  if (JetScript) driven ? JetScript->Reset() : JetScript->Immobilize();
  if (Player) ShowDriver(driven, CallTarget::Others);
}

void zq_VehicleManager::OnEnter() {
  // As long as the vehicle is not his, isPlayerIn is false, and the steps go on applying the
  // stored inputs instead of reading the driver's.
  if (View()->Owner() != Net().LocalPlayer()) View()->RequestOwnership();
  if (const auto camera = zq_VehicleCamera::Instance()) {
    AnimatedEnter ? camera->SetCarTarget(Object(), Player->fpsController->FPSCamera->Object())
                  : camera->SetCarTarget(Object());
  }
  Player->Object().Get<zq_PlayerCar>()->OnEnterLocal(*this);
  Player->SetPosition(PlayerHolder, DriverPosition, DriverRotation);
  SetDriven(true);
  View()->Call(Calls::InAndOutEvent, CallTarget::OthersBuffered, true);
}

void zq_VehicleManager::OnExit(bool byDeath) {
  if (!LocalInVehicle) return;
  StepOut(byDeath);
  RemoteInVehicle = false;
  View()->Call(Calls::InAndOutEvent, CallTarget::OthersBuffered, false);
}

void zq_VehicleManager::StepOut(bool byDeath) {
  SetDriven(false);
  const auto camera = zq_VehicleCamera::Instance();
  const float heading = (camera ? camera->Object() : Object()).EulerAngles().y;
  if (camera) camera->Disable();
  if (!Player) return;
  // Upright, however the vehicle lies.
  Player->SetPosition(nullptr, ExitPoint->Position(), Euler(0, heading, 0));
  Player->Object().Get<zq_PlayerCar>()->OnExitLocal(true, byDeath);
}

void zq_VehicleManager::InAndOutEvent(bool GetIn) {
  RemoteInVehicle = GetIn;
  if (!GetIn || !LocalInVehicle) return;
  // Whoever does not own the vehicle after the wait gets out through StepOut rather than OnExit.
  // The other driver is still in it, so no InAndOutEvent may say that it is empty, while SetDriven
  // still tells the others to put this player's body out.
  CallAfter(kDisputeTime, [this] {
    if (LocalInVehicle && !isMine()) StepOut(false);
  });
}

void zq_VehicleManager::SyncHealth(int health, const MessageInfo& info) {
  if (zq_CoopUtils::IsFromMaster(info)) Health = health;
}

void zq_VehicleManager::InitialSync(Vec3 initPos, Vec3 initRot, int InitHealth,
                                    const MessageInfo& info) {
  if (!zq_CoopUtils::IsFromMaster(info)) return;
  InitialPosition = initPos;
  InitialRotation = initRot;
  InitialHealth = InitHealth;
}

void zq_VehicleManager::OnPlayerJoined(RoomPlayerPtr newcomer) {
  zq_CoopUtils::TakeIfOwnerless(View());
  // SetDriven shows the driver with an unbuffered call, which a newcomer has missed, so the
  // driver's client repeats it for him.
  if (LocalInVehicle && Player) ShowDriver(true, newcomer);
  if (!IsMaster()) return;
  View()->Call(Calls::SyncHealth, newcomer, Health);
  View()->Call(Calls::InitialSync, newcomer, InitialPosition, InitialRotation, InitialHealth);
}

// Frees a vehicle whose driver has gone without an OnExit. The exchange comes last in the test, so
// the flag is cleared only when the vehicle is ownerless and not driven here, and a client that
// already took it for empty sends nothing.
void zq_VehicleManager::OnPlayerLeft() {
  // The room has taken back what he owned. Those who come later must learn that he is out, too.
  if (View()->Owner() || LocalInVehicle || !std::exchange(RemoteInVehicle, false)) return;
  View()->Call(Calls::InAndOutEvent, CallTarget::OthersBuffered, false);
}

void zq_VehicleManager::SetFactor(bool apply, Vec3 direction, float Force) {
  if (CarScript) CarScript->SetExternalForce(apply, direction, Force);
}

Ref<SceneObject> zq_VehicleManager::HeatLook() const {
  const auto camera = zq_VehicleCamera::Instance();
  return camera && camera->Object().ChildCount() > 0 ? &camera->Object().Child(0) : nullptr;
}

Vec3 zq_VehicleManager::SteeringHandRight() const {
  return OnSteeringWheel(*SteeringWheelPoint, SteeringHandSpace);
}

Vec3 zq_VehicleManager::SteeringHandLeft() const {
  return OnSteeringWheel(*SteeringWheelPoint, -SteeringHandSpace);
}

}  // namespace tarvik
