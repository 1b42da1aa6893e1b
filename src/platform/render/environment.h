#pragma once

#include <memory>
#include <string_view>

#include "platform/render/material.h"

namespace tarvik {

/// The properties of a sky material. The sky darkens, and shows its stars and moon, as the sun
/// sets; at the horizon it takes the fog's colour.
namespace Sky {

inline constexpr std::string_view kZenithColor = "_ZenithColor";
inline constexpr std::string_view kNightColor = "_NightColor";
/// About 0.4 for a clear day; more lifts the haze and widens the glow round the sun.
inline constexpr std::string_view kAtmosphereThickness = "_AtmosphereThickness";
/// Degrees that the clouds have turned about the vertical.
inline constexpr std::string_view kRotation = "_Rotation";
/// The part of the clouds that is shown, in 0..1.
inline constexpr std::string_view kCloudCover = "_CloudCover";

}  // namespace Sky

/// The light and air of the scene. Every scene starts from these defaults.
struct Environment {
  /// Multiplied together. Faces that look up get it cooler and brighter than those that look down.
  Color ambientColor = kWhite;
  float ambientIntensity = 0.55f;
  Color fogColor = Color::Hex(0xcfe0e6);
  /// Per metre: at 1 / density metres a thing has lost two thirds of its colour. 0 for no fog.
  float fogDensity = 0;
  /// How much of the sky the water mirrors.
  float reflectionIntensity = 1;
  float shadowDistance = 70;  ///< metres ahead of the camera
  std::shared_ptr<Material> sky = std::make_shared<Material>();

  static Environment& Current();
};

}  // namespace tarvik
