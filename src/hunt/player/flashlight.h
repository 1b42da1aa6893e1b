#pragma once

#include "platform/render/light.h"

namespace tarvik {

inline constexpr float MaxFlashlightIntencity = 8;
inline constexpr float LightInterpolationSpeed = 20;  ///< share of the gap closed in a second

/// Takes a flashlight one frame further towards on or off.
inline void FadeFlashlight(Light& light, bool on) {
  light.intensity = Lerp(light.intensity, on ? MaxFlashlightIntencity : 0,
                         LightInterpolationSpeed * Time::Delta());
  // A dark lamp would still cost every pixel its share of the lighting.
  light.SetEnabled(light.intensity > 0.01f);
}

}  // namespace tarvik
