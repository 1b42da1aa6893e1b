#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class CarController;
class Terrain;

/// How the chase camera frames the car on whose object this is.
class ChaseCameraSettings : public Component {
 public:
  float distance = 6.5f;        ///< metres behind the car; a trailer adds to it
  float height = 3.2f;          ///< metres above the car's origin
  float aimHeight = 1.7f;       ///< metres above the origin at which it looks
  Vec3 bonnet{0, 1.55f, 1.1f};  ///< the eye of the bonnet view, in the car's space
};

/// Moves its object, which carries a `Camera`, after the player's car. It swings round softly,
/// follows the lie of the land and stays above it.
class ChaseCamera : public Component {
 public:
  enum class View { Chase, Bonnet };

  /// Counts the changes of view. Past the last view it starts again with the first.
  int switchCount = 0;
  float fieldOfView = 58;   ///< degrees, standing
  float speedWidening = 9;  ///< degrees more at the top speed

  /// Starts straight behind it.
  void SetCar(Ref<CarController> newCar);
  Ref<CarController> Car() const { return car; }
  void ChangeCamera();
  /// Looks round the car by that many degrees to the right. Driving brings the view back.
  void Swivel(float degrees);

 private:
  void OnLateFrame() override;
  void Chase(const ChaseCameraSettings& framing);
  /// How far to go towards a goal in this frame; all the way when starting afresh.
  float Ease(float rate) const;

  Ref<CarController> car;
  Ref<Terrain> terrain;
  View view = View::Chase;
  bool fresh = true;
  float towedLength = 0;  ///< metres
  float pace = 0;         ///< 0..1 of the top speed
  float yaw = 0;
  float pitch = 0;
  float level = 0;      ///< the car's height, without its bumps
  float clearance = 0;  ///< metres it is raised to see over the ground
  float swivel = 0;
  float swivelledAt = 0;
};

}  // namespace tarvik
