/*
 * Works out where a wheel rests on its vehicle, and poses its model between the two latest states
 * that the chassis wrote.
 */
#include "platform/vehicle/wheel.h"

namespace tarvik {

Vec3 Wheel::RestingPlace(const SceneObject& vehicle) const {
  // Starts from the stored rest, because OnFrame shifts the model's own position with the spring.
  Vec3 place = rest;
  for (Ref<SceneObject> link = Object().Parent(); link && link.Get() != &vehicle;
       link = link->Parent()) {
    place = link->LocalPosition() + link->LocalRotation() * (place * link->LocalScale());
  }
  return place * vehicle.Scale();
}

void Wheel::OnFrame() {
  const float t = Time::StepFraction();
  const State blend{Lerp(previous.lift, current.lift, t), Lerp(previous.spin, current.spin, t),
                    Lerp(previous.steer, current.steer, t)};
  // A wheel whose pose has not changed skips the transform writes.
  if (std::exchange(shown, blend) == blend) return;
  Object().SetLocalPosition(rest + kUp * blend.lift);
  Object().SetLocalRotation(Euler(blend.spin, blend.steer, 0));
}

}  // namespace tarvik
