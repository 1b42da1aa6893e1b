#pragma once

#include "platform/math/math.h"

/// Smooth noise for generated shapes and textures. It is the same on every machine, lies in about
/// -1..1, and has features about one unit wide.
namespace tarvik {

/// Only the low eight bits of `seed` count.
float Noise(Vec3 point, int seed = 0);
inline float Noise(Vec2 point, int seed = 0) { return Noise({point.x, 0.37f, point.y}, seed); }

/// Layers of noise, each twice as fine and half as strong as the one before.
float FractalNoise(Vec3 point, int octaves, int seed = 0);
inline float FractalNoise(Vec2 point, int octaves, int seed = 0) {
  return FractalNoise({point.x, 0.37f, point.y}, octaves, seed);
}

/// Noise for a texture that tiles: `cells` features (powers of two, up to 256) across each unit.
float TilingNoise(Vec2 uv, int cellsAcross, int cellsUp, int seed = 0);

}  // namespace tarvik
