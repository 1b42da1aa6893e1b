#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace tarvik {

/// A light at its object, shining along its forward direction. The brightest directional light is
/// the sun: it alone casts shadows and shows in the sky. Of the others a camera takes the four
/// nearest that reach into its view.
class Light : public Component {
 public:
  enum class Kind { Directional, Spot, Point };

  Kind kind;
  Color color = kWhite;
  /// With the ambient light it should add up to about 1.2 by day; more burns colours out.
  float intensity = 1;
  float range = 10;             ///< metres
  float spotAngle = 45;         ///< degrees across the cone
  float shadowStrength = 0.9f;  ///< the part of the sun's light that a shadow takes; 0 for none

  explicit Light(Kind kind = Kind::Point) : kind(kind) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tarvik
