#pragma once

#include <vector>

#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

namespace tarvik {

enum class CarKind { Offroader, Pickup, Suv, Truck };
enum class TrailerKind { Cart, Flatbed, Hauler };

/// What cars and trailers share. They face along z, and places are in the space of the object
/// that they were built under.
struct VehicleModel {
  Ref<SceneObject> body;
  /// Left before right, front before rear, each a child of that object at its resting place. A
  /// wheel rolls about its x and steers about its y.
  std::vector<Ref<SceneObject>> wheels;
  float wheelRadius = 0;
  float wheelWidth = 0;
  std::vector<Bounds> colliders;  ///< boxes that stay clear of the ground
  Bounds cargo;                   ///< the room for a load

  // The lamps' glows: inactive, to be activated while the lamp is lit.
  Ref<SceneObject> brakeGlow;
  Ref<SceneObject> leftIndicatorGlow;
  Ref<SceneObject> rightIndicatorGlow;
};

/// A car's origin is on the ground, midway between its axles.
struct CarModel : VehicleModel {
  Ref<SceneObject> headGlow;  ///< with the dim tail lamps
  Ref<SceneObject> reverseGlow;
  Ref<SceneObject> seat;           ///< the parent for a seated character, at no offset
  Ref<SceneObject> steeringWheel;  ///< tilted about x; it turns about its z
  float handSpace = 0;             ///< from the wheel's centre to each hand
  Vec3 exit;                       ///< on the ground beside the driver's door
  Vec3 hitch;                      ///< the tow ball, `kHitchHeight` above the ground
  Vec3 headLamp;                   ///< the right one; the left is its mirror image
  Vec3 exhaust;
};

inline constexpr float kHitchHeight = 0.55f;  ///< metres, the same on every car

CarModel BuildCarModel(SceneObject& parent, CarKind kind);
/// A trailer has two wheels. Its origin is its coupling, so the ground is at -`kHitchHeight`.
VehicleModel BuildTrailerModel(SceneObject& parent, TrailerKind kind);

}  // namespace tarvik
