/*
 * Moves small scenery on each client by itself: one class spins and bobs an object, the other
 * scrolls a texture.
 */
#include "online/world/decorations.h"

#include <cmath>

#include "platform/render/material.h"

namespace tarvik {

void zq_FloatingObject::OnFrame() {
  // At a frequency of 1 the height peaks at 0.5 seconds.
  Object().SetWorldPose(
      {posOffset + kUp * std::sin(physicsTime * kPi * frequency) * amplitude,
       glm::normalize(AngleAxis(Time::Delta() * degreesPerSecond, kUp) * Object().Rotation())});
}

void zq_TextureOffset::OnStart() {
  if (Panner) Offset = Panner->GetTextureOffset(Material::kMainTexture);
}

void zq_TextureOffset::OnFrame() {
  if (!Panner) return;
  Offset.x -= Time::Delta() * Speed;
  Panner->SetTextureOffset(Material::kMainTexture, Offset);
}

}  // namespace tarvik
