/*
 * Switches groups of lamps on and off in every late frame to match the state of the car found at
 * the start.
 */
#include "platform/vehicle/car_lights.h"

#include "platform/vehicle/car_controller.h"

namespace tarvik {
namespace {

void Switch(const CarLights::Lamps& lamps, bool on) {
  for (const Ref<SceneObject>& lamp : lamps) {
    if (lamp && lamp->IsActiveSelf() != on) lamp->SetActive(on);
  }
}

}  // namespace

void CarLights::OnStart() { car = Object().GetInParents<CarController>(); }

void CarLights::OnLateFrame() {
  if (!car) return;
  // With a period of 0.8 the lamps are lit for the first 0.4 seconds. The shared clock keeps both
  // sides in step.
  const bool lit = Repeat(Time::Now(), blinkPeriod) < blinkPeriod / 2;
  const auto blinks = [&](Indicators side) {
    return lit && (car->indicators == side || car->indicators == Indicators::All);
  };
  Switch(head, car->lowBeams);
  Switch(brake, car->brakeInput > 0.1f);
  Switch(reverse, car->direction < 0);
  Switch(leftIndicator, blinks(Indicators::Left));
  Switch(rightIndicator, blinks(Indicators::Right));
}

}  // namespace tarvik
