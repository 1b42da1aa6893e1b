/*
 * Turns touch controls, tilt and keys into the pedals of one car, and shows its speed, gear and
 * engine speed. In each frame the controls that suit the chosen steering are shown, then the
 * pedals are written afresh for the car to read in its physics steps. The steering wheel keeps its
 * own angle, which dragging changes and letting go returns to the middle.
 */
#include "platform/vehicle/dashboard.h"

#include "platform/core/format.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_settings.h"

namespace tarvik {
namespace {

constexpr float kHub = 0.15f;     // share of a steering wheel's width round its middle that is dead
constexpr float kSteadyHand = 2;  // degrees of tilt that do not steer

enum class SteerBy { Keys, Buttons, Wheel, Tilt };

SteerBy ChosenSteering() {
  const VehicleSettings& settings = VehicleSettings::Instance();
  if (settings.inputMode == VehicleSettings::InputMode::Keyboard) return SteerBy::Keys;
  if (settings.steerByWheel) return SteerBy::Wheel;
  // A tilt reading of zero gives no direction to steer by, so the buttons take over.
  return settings.steerByTilt && Input::Tilt() != kZero ? SteerBy::Tilt : SteerBy::Buttons;
}

float Held(const Ref<HoldButton>& button) { return button && button->IsPressed() ? 1 : 0; }

void Show(const Ref<Component>& control, bool visible) {
  if (control && control->Object().IsActiveSelf() != visible) control->Object().SetActive(visible);
}

}  // namespace

void SteeringWheel::OnCreate() {
  area = Object().GetOrAdd<DragArea>();
  area->onDrag.Add(this, &SteeringWheel::Turn);
}

void SteeringWheel::OnFrame() {
  if (!area->IsPressed()) angle = MoveTowards(angle, 0, returnSpeed * Time::RealDelta());
  if (picture) picture->SetLocalRotation(Euler(0, 0, -angle));
}

void SteeringWheel::Turn(const PointerEvent& finger) {
  const Rect rect = area->Box().ScreenRect();
  const Vec2 to = finger.position - rect.Center();
  const Vec2 from = to - finger.delta;
  // Close to the hub a tiny movement would be a huge turn, so both ends of the drag must lie
  // outside it.
  if (std::min(Length(from), Length(to)) < rect.width * kHub) return;
  // With x before y the angle runs clockwise from the top, so a drag from top to right is +90.
  // `DeltaAngle` keeps a step from 170 to -170 at 20.
  const float turn =
      DeltaAngle(Degrees(std::atan2(from.x, from.y)), Degrees(std::atan2(to.x, to.y)));
  angle = Clamp(angle + turn, -fullLock, fullLock);
}

void Dashboard::SetCar(Ref<CarController> newCar) {
  // This has to come before the change, or the old car would keep its last pedals.
  LetGo();
  car = newCar;
}

void Dashboard::LetGo() {
  if (car) car->pedals = {};
}

void Dashboard::OnFrame() {
  ShowControls();
  if (!car) return;
  const float keys = Input::Value(Axis::Vertical);
  const bool handbrakeKey =
      !Input::IsTyping() && Input::IsHeld(VehicleSettings::Instance().handbrakeKey);
  // One axis serves both pedals: at -1 the gas gets 0 from it and the brake 1. The stronger of
  // touch and key counts.
  car->pedals = {.gas = std::max(Held(gasPedal), keys),
                 .brake = std::max(Held(brakePedal), -keys),
                 .steer = Clamp(Steering() + Input::Value(Axis::Horizontal), -1, 1),
                 .handbrake = Held(handbrake) > 0 || handbrakeKey};
  ShowGauges();
}

float Dashboard::Steering() const {
  switch (ChosenSteering()) {
    case SteerBy::Wheel:
      return steeringWheel ? steeringWheel->Value() : 0;
    case SteerBy::Tilt: {
      const float degrees = Degrees(std::asin(Clamp(Normalized(Input::Tilt()).x, -1, 1)));
      const float full = VehicleSettings::Instance().fullTilt;
      // The dead zone is taken off first, so steering starts from 0 without a jump. With a full
      // tilt of 30, 17 degrees steer by half and 32 fully.
      return std::copysign(Clamp01((std::abs(degrees) - kSteadyHand) / full), degrees);
    }
    default:
      return Held(rightButton) - Held(leftButton);
  }
}

void Dashboard::ShowControls() {
  const SteerBy steering = ChosenSteering();
  for (const auto& pedal : {gasPedal, brakePedal, handbrake})
    Show(pedal, steering != SteerBy::Keys);
  for (const auto& arrow : {leftButton, rightButton}) Show(arrow, steering == SteerBy::Buttons);
  Show(steeringWheel, steering == SteerBy::Wheel);
}

void Dashboard::ShowGauges() {
  // Metres a second become kilometres an hour, so 10 shows as 36, without a sign in reverse.
  if (speedText) speedText->SetText(Format("{0:0}", std::abs(car->ForwardSpeed()) * 3.6f));
  if (gearText) gearText->SetText(car->direction < 0 ? "R" : Format("{0}", car->Gear()));
  if (rpmGauge) rpmGauge->fillAmount = car->rpm;
}

}  // namespace tarvik
