#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// Flies the body on its object, nose along z, by inputs that hold until they are set again. Its
/// colliders must slide easily, for the run along the ground.
class SimplePlane : public Component {
 public:
  struct Inputs {
    float roll = 0;      ///< -1..1; positive banks right
    float pitch = 0;     ///< -1..1; positive lowers the nose
    float yaw = 0;       ///< -1..1; positive turns right
    float throttle = 0;  ///< 0..1
    bool airBrakes = false;
  };

  float thrust = 14;    ///< metres a second squared
  float topSpeed = 70;  ///< metres a second
  float flyingSpeed =
      30;  ///< from which the wings carry it and the controls have their full effect
  Vec3 turnRates{35, 20, 80};  ///< degrees a second of pitch, yaw and roll

  /// Keeps each input to its range.
  void Fly(const Inputs& wanted);
  const Inputs& CurrentInputs() const { return inputs; }
  /// Cuts the engine and the controls until `Reset`.
  void Immobilize();
  void Reset() { immobilized = false; }

 private:
  void OnPhysicsStep() override;

  Inputs inputs;
  bool immobilized = false;
};

/// Flies the plane beside it at full throttle: the axes pitch and bank, and Space brakes.
class SimplePlaneKeys : public Component {
  void OnPhysicsStep() override;
};

}  // namespace tarvik
