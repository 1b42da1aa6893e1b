/*
 * Shows a car's wheels, trailer and lamps to the clients that don't own it. The owner writes wheel
 * and trailer poses into the car's stream; the others store what arrives and blend their models
 * towards it in their own step, so between packets the last pose stays the target. Lamp changes go
 * by remote calls instead. Ownership is asked afresh in each step, so a car that changes hands
 * swaps roles without further setup. Each write must match its read in the number, types and order
 * of values.
 */
#include "vehicles/sync/network_car_parts.h"

#include "online/remote_calls.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/trailer.h"

namespace tarvik {
namespace {

// The turn slows as it nears its end, since the share is taken of what is left: at rate 10, a step
// of 0.02 s closes a fifth.
void TurnTowards(SceneObject& object, Quat localRotation, float rate) {
  object.SetLocalRotation(Lerp(object.LocalRotation(), localRotation, Time::Delta() * rate));
}

}  // namespace

// An override must call this, as NetworkWheels does, or its section is never observed and
// attachedTo stays empty.
void NetworkComponent::OnCreate() {
  attachedTo = Object().GetInParents<NetworkView>();
  attachedTo->Observe(*this, place);
}

void NetworkWheels::OnCreate() {
  NetworkComponent::OnCreate();
  carController = Object().Get<CarController>();
  // The resting heights serve as targets until the first packet, so a remote car's wheels don't
  // drop to zero.
  frontY = carController->wheels.front()->Object().LocalPosition().y;
  rearY = carController->wheels.back()->Object().LocalPosition().y;
}

void NetworkWheels::OnFrame() {
  const bool mine = attachedTo->IsMine();
  for (size_t i = 0; i < carController->wheels.size(); ++i) {
    Wheel& wheel = carController->wheels[i];
    wheel.SetEnabled(mine);
    if (mine) continue;
    // A third axle shows what the second does.
    const bool front = i < 2;
    SceneObject& model = wheel.Object();
    // Four rotations serve longer cars too: wheel 5 reads 2 + 5 % 2 = 3, the rear right.
    TurnTowards(model, rotations[(front ? 0 : 2) + i % 2], WHEEL_ROTATION_SPEED);
    // Only the height is streamed, and it is set at once; x and z stay as modelled.
    model.SetLocalPosition(
        {model.LocalPosition().x, front ? frontY : rearY, model.LocalPosition().z});
  }
}

void NetworkWheels::OnWriteStream(StreamWriter& stream) {
  const auto& wheels = carController->wheels;
  for (int i = 0; i < 4; ++i) stream.Write(wheels[i]->Object().LocalRotation());
  // The left wheel speaks for its axle, so both sides show its height.
  stream.Write(wheels[0]->Object().LocalPosition().y, wheels[2]->Object().LocalPosition().y);
}

void NetworkWheels::OnReadStream(StreamReader& stream, const MessageInfo& /*info*/) {
  for (Quat& rotation : rotations) stream.Read(rotation);
  stream.Read(frontY, rearY);
}

void NetworkTrailer::OnCreate() { View()->Observe(*this, kTrailerSection); }

void NetworkTrailer::Tow(SceneObject& hitched) { trailer = hitched.Get<Trailer>(); }

SceneObject& NetworkTrailer::WheelModel(int side) const {
  return trailer->wheels.at(side)->Object();
}

void NetworkTrailer::OnPhysicsStep() {
  if (!trailer || !isConnected()) return;
  SceneObject& object = trailer->Object();
  ConfigurableJoint& joint = object.Get<ConfigurableJoint>();
  const bool mine = isMine();
  // The joint's limits count from the pose in which it is made, so it is made in line.
  if (mine && !joint.IsEnabled()) object.SetLocalPosition(kZero).SetLocalRotation(kIdentity);
  // A kinematic body stays where the blend below puts it, whatever forces act on it.
  trailer->Body().SetKinematic(!mine);
  trailer->SetEnabled(mine);
  joint.SetEnabled(mine);
  for (Wheel& wheel : trailer->wheels) wheel.SetEnabled(mine);
  if (mine) return;

  TurnTowards(object, networkRotation, RotationSpeed);
  object.SetLocalPosition(
      Lerp(object.LocalPosition(), networkPosition, Time::Delta() * ChassisSpeed));
  for (const int side : {0, 1}) TurnTowards(WheelModel(side), wheelRotations[side], RotationSpeed);
}

void NetworkTrailer::OnWriteStream(StreamWriter& stream) {
  if (!trailer) return stream.Write(kIdentity, kIdentity, kIdentity, kZero);
  const SceneObject& object = trailer->Object();
  stream.Write(object.LocalRotation(), WheelModel(0).LocalRotation(), WheelModel(1).LocalRotation(),
               object.LocalPosition());
}

void NetworkTrailer::OnReadStream(StreamReader& stream, const MessageInfo& /*info*/) {
  stream.Read(networkRotation, wheelRotations[0], wheelRotations[1], networkPosition);
}

void NetworkConditionManager::OnCreate() {
  using enum tarvik::Indicators;
  carController = Object().Get<CarController>();
  NetworkView& view = View();
  view.On(Calls::Brake, this, [this](bool on) { BrakeLight = BrakeSound = on; });
  view.On(Calls::BackLights, this, [this](bool on) { BackLight = on; });
  view.On(Calls::Lights, this, [this](bool on) { HeadLight = on; });
  // One field holds the blinkers, so a later call replaces an earlier one: Right on after Left on
  // leaves Right.
  view.On(Calls::LeftBlinker, this, [this](bool on) { Indicators = on ? Left : Off; });
  view.On(Calls::RightBlinker, this, [this](bool on) { Indicators = on ? Right : Off; });
  view.On(Calls::EmergencyLights, this, [this](bool on) { Indicators = on ? All : Off; });
  view.On(Calls::HornSounds, this, [this](bool on) { HornSound = on; });
}

void NetworkConditionManager::OnFrame() {
  if (!Net().IsConnected()) return;
  CarController& car = carController;
  if (!View()->IsMine()) {
    car.cutGas = false;
    // The call carries only on or off, so a pedal pressed to 0.3 by the owner arrives here as 1.
    car.brakeInput = BrakeLight ? 1 : 0;
    car.direction = BackLight ? -1 : 1;
    car.indicators = Indicators;
    return;
  }
  if (const bool braking = car.brakeInput > 0.1f; braking != BrakeLight) {
    // The call goes to the others only, so the owner sets his own flags. They also hold back
    // repeats: going from 0.3 to 0.6 sends nothing, falling to 0.05 sends one call.
    BrakeLight = BrakeSound = braking;
    View()->Call(Calls::Brake, CallTarget::Others, braking);
  }
  if (const bool reversing = car.direction == -1; reversing != BackLight) {
    BackLight = reversing;
    View()->Call(Calls::BackLights, CallTarget::Others, reversing);
  }
}

}  // namespace tarvik
