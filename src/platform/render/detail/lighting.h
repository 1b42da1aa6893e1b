#pragma once

#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/detail/view.h"

namespace tarvik {

inline Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

/// The ball ahead of a camera in which the sun casts shadows.
struct Shadow {
  static constexpr int kMapSize = 1024;  ///< pixels

  View fromSun;
  Vec3 center;
  float radius;
  float depth;  ///< metres that the map spans along the sun's rays
  float strength;
};

/// A spot or point light.
struct Lamp {
  static constexpr size_t kMaxCount = 4;

  Vec3 position;
  float range;
  Vec3 direction;
  float edgeCosine;  ///< of the cone's half angle; below -1 for a point light
  Vec3 light;
  /// A ball round all that it lights.
  Vec3 center;
  float radius;
};

/// All the light in one pass.
struct Lighting {
  Vec3 sunInSky = Normalized(Vec3(0, 1, -1));
  Vec3 toSun = kUp;  ///< at night, to the moon
  Vec3 sunlight = kZero;
  Vec3 ambient = kOne;
  Color fogColor;
  float fogDensity = 0;
  float reflection = 0;
  std::optional<Shadow> shadow;
  std::vector<Lamp> lamps;

  static Lighting For(const Camera& camera, const View& view);

  bool IsShadowed(const Bounds& box) const;
  /// Whether shadows reach that many metres from the camera.
  bool IsShadowed(float distance) const;
  bool IsLamplit(const Bounds& box) const;
};

}  // namespace tarvik
