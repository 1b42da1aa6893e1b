/*
 * Keeps a car in step between the clients of a room. The owner writes pose, velocity, rpm and gas
 * to the stream; on the other clients OnReadStream stores them, and FollowOwner moves the car
 * towards them in each physics step. It also sets a newly spawned car up from the data sent with
 * it, makes a local spawn the game's current car if there is none, and gives that car up when
 * another player claims it.
 */
#include "vehicles/sync/kova_photon_network.h"

#include "hunt/game_controller.h"
#include "hunt/player/player_controller.h"
#include "online/network/zq_photon_extensions.h"
#include "online/remote_calls.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/car/vehicle_manager.h"
#include "vehicles/haulage/car_trunk.h"
#include "vehicles/haulage/trailer_spawner.h"
#include "vehicles/sync/network_car_parts.h"

namespace tarvik {

void Kova_PhotonNetwork::OnCreate() {
  car = Object().Get<VehicleManager>()->Car;
  View()->Observe(*this, kBodySection);
  View()->On(Calls::NewOwner, this, &Kova_PhotonNetwork::NewOwner);
  car->controller->aiDriven = true;
  car->controller->SetPlayerControl(false);
  // Until the first message arrives FollowOwner aims at these, so the car stays where it was
  // spawned.
  networkPosition = Object().Position();
  networkRotation = Object().Rotation();
  if (isConnected()) Object().name += std::to_string(View()->ViewId());
}

void Kova_PhotonNetwork::OnEnable() { SetEnabled(isConnected()); }

void Kova_PhotonNetwork::OnNetworkInstantiate(const NetValues& data) {
  const int owner = ValueAt<int>(data, 0).value_or(-1);
  car->vehicleManager->OriginalOwnerID = owner;
  if (!car->trunk->CarState)
    car->trunk->CarState = CarsSettings::Instance().FindById(ValueAt<std::string>(data, 1));
  car->rigidbody->SetKinematic(!isMine());
  Object().GetOrAdd<NetworkConditionManager>();
  Object().GetOrAdd<NetworkWheels>();
  // His trailer is a property of his, which is gone with him, and so the car carries it too.
  const RoomPlayerPtr player = Net().FindPlayer(owner);
  const std::string trailer = player ? zq_PhotonExtensions::GetTrailerID(player)
                                     : ValueAt<std::string>(data, 2).value_or("");
  if (!trailer.empty()) car->trailerSpawner->SpawnTrailer(true, trailer);
  CheckAndSetAsCurrent();
}

void Kova_PhotonNetwork::AddTrailer(SceneObject& trailer, const CarsSettings::TrailerState& state) {
  Object().Get<NetworkTrailer>()->Tow(trailer);
  car->trunk->TrailerState = &state;
  CheckAndSetAsCurrent();
}

void Kova_PhotonNetwork::CheckAndSetAsCurrent() {
  const Ref<GameController> game = Find<GameController>();
  if (game && !game->CurrentCar() && car->vehicleManager->IsLocalSpawn()) game->SetCurrentCar(car);
}

void Kova_PhotonNetwork::NewOwner(int newOwnerID, const MessageInfo& info) {
  // A player can claim the car only for himself: the number sent must be that of the sender. A
  // claim of one's own leaves the current car as it is.
  if (newOwnerID != info.senderActor || newOwnerID == Net().LocalPlayer()->actor) return;
  const Ref<GameController> game = Find<GameController>();
  if (game && game->CurrentCar() == car) game->SetCurrentCar(nullptr);
}

void Kova_PhotonNetwork::OnWriteStream(StreamWriter& stream) {
  // Also its own last word, in case the car passes to a player who has not spoken yet.
  networkPosition = car->rigidbody->Position();
  networkRotation = Object().Rotation();
  stream.Write(networkPosition, networkRotation, car->rigidbody->Velocity(), car->controller->rpm,
               car->controller->gas);
}

void Kova_PhotonNetwork::OnReadStream(StreamReader& stream, const MessageInfo& /*info*/) {
  stream.Read(networkPosition, networkRotation, networkVelocity, rpmDot, gas);
  const float tolerance = IsFast() ? HighSpeedDistanceThrashold : LowSpeedDistanceThrashold;
  // A gap beyond the tolerance is closed in one jump; smaller ones are left to FollowOwner.
  if (Distance(car->rigidbody->Position(), networkPosition) > tolerance)
    Object().SetPosition(networkPosition);
  updateTime = Time::Now();
}

void Kova_PhotonNetwork::OnPhysicsStep() {
  if (!isConnected()) return;
  // Elsewhere its wheels carry nothing, so it must neither fall nor, when parked, be pushed about.
  Rigidbody& body = car->rigidbody;
  body.SetUseGravity(isMine());
  body.SetKinematic(!isMine() && !car->vehicleManager->Player);
  if (!isMine()) FollowOwner();
}

void Kova_PhotonNetwork::FollowOwner() {
  Rigidbody& body = car->rigidbody;
  const float step = Time::Delta();
  const float elapsed = Time::Now() - updateTime;
  // Only the fast branch below sets a velocity again, so in the others an old one does not carry
  // the car on while its position is being set.
  body.SetVelocity(kZero);
  body.SetAngularVelocity(kZero);
  if (!car->vehicleManager->Player) {
    Object().SetPosition(Lerp(body.Position(), networkPosition, step * ChassisMaxSpeed));
  } else if (elapsed > ExpectTimeRate / RoomClient::kSendRate) {
    // The last message is too old to go on guessing from: the car halts, and its rotation, rpm and
    // gas keep their last values.
    return;
  } else if (IsFast()) {
    body.SetVelocity(networkVelocity);
  } else {
    const float interpolationSpeed =
        Clamp(Length(networkVelocity), ChassisMinSpeed, ChassisMaxSpeed);
    // Aims ahead of the last known position by the time passed: at 10 m/s and 0.1 s after the
    // message, 1 m further on. With a step of 0.02 s and an interpolationSpeed of 10, a fifth of
    // the gap closes in each step.
    Object().SetPosition(Lerp(body.Position(), networkPosition + networkVelocity * elapsed,
                              step * interpolationSpeed));
  }
  Object().SetRotation(Lerp(Object().Rotation(), networkRotation, step * ChassisRotationSpeed));

  CarController& controller = car->controller;
  controller.rpm = Lerp(controller.rpm, Clamp01(rpmDot), step * 10);
  controller.gas = Lerp(controller.gas, Clamp01(gas), step * 10);
  controller.PlayEngineSound(controller.rpm, controller.gas);
}

}  // namespace tarvik
