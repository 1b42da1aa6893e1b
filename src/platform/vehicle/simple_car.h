#pragma once

#include "platform/vehicle/vehicle.h"

namespace tarvik {

/// A car without gears, engine or lights, worked by four inputs that hold until they are set again.
class SimpleCar : public Vehicle {
 public:
  struct Inputs {
    float steering = 0;      ///< -1 is left, 1 is right
    float acceleration = 0;  ///< 0..1
    float footBrake = 0;     ///< 0..1; reverses a car that stands
    float handBrake = 0;     ///< 0..1
  };

  float topSpeed = 20;      ///< metres a second
  float pull = 6;           ///< metres a second squared
  float turningRadius = 6;  ///< metres

  /// Keeps each input to its range.
  void Drive(const Inputs& wanted);
  const Inputs& CurrentInputs() const { return inputs; }
  /// Pushes it from outside, by `force` metres a second squared, until it is called without
  /// `apply`.
  void SetExternalForce(bool apply, Vec3 direction, float force) {
    push = apply ? direction * force : kZero;
  }

 private:
  void OnPhysicsStep() override;

  Inputs inputs;
  Vec3 push = kZero;
};

/// Drives the car beside it by the two axes, with Space for the hand brake.
class SimpleCarKeys : public Component {
  void OnPhysicsStep() override;
};

}  // namespace tarvik
