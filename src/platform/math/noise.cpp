/*
 * Wraps stb_perlin's gradient noise as single, layered and tiling noise.
 */
#include "platform/math/noise.h"

#include <stb_perlin.h>

namespace tarvik {

float Noise(Vec3 point, int seed) {
  return stb_perlin_noise3_seed(point.x, point.y, point.z, 0, 0, 0, seed);
}

float FractalNoise(Vec3 point, int octaves, int seed) {
  float sum = 0, total = 0, strength = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    // Dividing by the halved strength doubles the frequency, and the changed seed keeps the layers
    // from repeating one pattern.
    sum += strength * Noise(point / strength, seed ^ octave * 37);
    total += strength;
    strength /= 2;
  }
  // Three octaves weigh 1 + 0.5 + 0.25, so the sum is divided by 1.75.
  return total > 0 ? sum / total : 0;
}

float TilingNoise(Vec2 uv, int cellsAcross, int cellsUp, int seed) {
  return stb_perlin_noise3_seed(uv.x * cellsAcross, uv.y * cellsUp, 0.37f, cellsAcross, cellsUp, 0,
                                seed);
}

}  // namespace tarvik
