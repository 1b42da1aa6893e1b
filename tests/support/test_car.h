/*
 * Builds a plain car and trailer in code instead of taking shipped templates. AddTestTrailer hangs
 * a ball on an existing car and makes the trailer at that ball, so the trailer's origin is its
 * hitch.
 */
#pragma once

#include "platform/physics/collider.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/trailer.h"

namespace tarvik {

/// A bare car of 1,600 kg, standing on `pose`.
inline CarController& AddTestCar(const Pose& pose = {}) {
  const Template recipe{"Car", [](SceneObject& root) {
                          root.Add<Rigidbody>(1600);
                          // The box spans heights 0.45 to 1.75 (1.1 plus or minus 0.65), clear of
                          // the ground, so the wheels carry the car.
                          root.Add<BoxCollider>(Vec3(1.8f, 1.3f, 4.2f), kUp * 1.1f);
                          CarController& car = root.Add<CarController>();
                          for (const float z : {1.35f, -1.35f}) {
                            for (const float x : {-0.8f, 0.8f}) {
                              SceneObject& model = root.AddChild("Wheel", {x, 0.4f, z});
                              car.wheels.push_back(model.Add<Wheel>(0.4f, z > 0));
                            }
                          }
                        }};
  return *Instantiate(recipe, pose).Get<CarController>();
}

/// Hitches a bare trailer to a test car, as a child of it.
inline Trailer& AddTestTrailer(CarController& car, float mass = 500) {
  const Template recipe{"Trailer", [mass](SceneObject& root) {
                          root.Add<Rigidbody>(mass);
                          root.Add<BoxCollider>(Vec3(1.6f, 0.6f, 2.6f), Vec3(0, 0.3f, -2.4f));
                          root.Add<ConfigurableJoint>().shape = Trailer::HitchShape();
                          Trailer& trailer = root.Add<Trailer>();
                          for (const float x : {-0.9f, 0.9f}) {
                            // With the ball 0.55 up, these centres lie at 0.55 - 0.2 = 0.35, which
                            // is the wheel's radius, so the trailer stands level.
                            SceneObject& model = root.AddChild("Wheel", {x, -0.2f, -2.6f});
                            trailer.wheels.push_back(model.Add<Wheel>(0.35f));
                          }
                        }};
  SceneObject& ball = car.Object().AddChild("Hitch", {0, 0.55f, -2.3f});
  SceneObject& trailer = Instantiate(recipe, ball);
  ConfigurableJoint& hitch = *trailer.Get<ConfigurableJoint>();
  hitch.connectedBody = car.Body();
  // Must be off for the anchor set below to count. The ball is a child of the car, so its local
  // position is already in the car's space.
  hitch.automaticConnectedAnchor = false;
  hitch.connectedAnchor = ball.LocalPosition();
  return *trailer.Get<Trailer>();
}

}  // namespace tarvik
