/*
 * Gathers small, independent car parts: brake lights that follow the car's inputs, an origin that
 * the master shares with the room, and a starter that hands the player a car at once.
 */
#include "vehicles/kit/vehicle_helpers.h"

#include "online/remote_calls.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/simple_car.h"

namespace tarvik {

void BrakeLight::OnPhysicsStep() {
  // A car that is driven elsewhere is given the streamed inputs, so this holds for both.
  const bool braking = car->CurrentInputs().footBrake > 0;
  Object().Get<Renderer>()->SetEnabled(braking);
  // The light fades instead of jumping: at a step of 0.02 seconds it covers 4 percent of the
  // remaining gap each time.
  LightIntensity = Lerp(LightIntensity, braking ? MaxBreakIntensity : 0, 2 * Time::Delta());
  for (Light& light : m_LightsBreaks) light.intensity = LightIntensity;
}

void zq_AeroPositionFix::OnCreate() {
  // Recording its own place first gives each client an origin even before the master's call
  // arrives.
  GetOriginTransform(Object().Position(), Object().Rotation());
  View()->On(Calls::GetOriginTransform, this, &zq_AeroPositionFix::GetOriginTransform);
}

void zq_AeroPositionFix::OnStart() {
  if (IsMaster()) ResetPosition();
}

void zq_AeroPositionFix::ResetPosition() {
  View()->Call(Calls::GetOriginTransform, CallTarget::OthersBuffered, OriginPosition,
               OriginRotation);
}

void zq_AeroPositionFix::GetOriginTransform(Vec3 position, Quat rotation) {
  OriginPosition = position;
  OriginRotation = rotation;
}

void SimpleController::OnStart() {
  CarController& car = Find<CarController>();
  // The camera is optional, but a CarController must exist in the scene.
  if (const auto camera = Find<ChaseCamera>()) camera->SetCar(car);
  car.SetPlayerControl(true);
  car.StartEngine();
}

}  // namespace tarvik
