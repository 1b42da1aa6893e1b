/*
 * Samples the ground's texture weights, re-bakes a skinned mesh for its collider each physics step
 * and recolours a material each frame.
 */
#include "hunt/utility/surface_helpers.h"

#include <algorithm>
#include <cmath>

#include "platform/math/curve.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain.h"
#include "platform/render/renderer.h"

namespace tarvik {

std::vector<float> TerrainSurface::GetTextureMix(Vec3 position) {
  const Ref<Terrain> terrain = Terrain::Active();
  return terrain ? terrain->WeightsAt(position) : std::vector<float>();
}

int TerrainSurface::GetMainTexture(Vec3 position) {
  const std::vector<float> mix = GetTextureMix(position);
  // With no terrain the mix is empty and this gives 0, the same as for the first texture.
  return std::ranges::max_element(mix) - mix.begin();
}

void SkinnedMeshCollider::OnEnable() { mesh = std::make_shared<Mesh>(); }

void SkinnedMeshCollider::OnPhysicsStep() {
  MeshCollider& collider = Object().Get<MeshCollider>();
  collider.SetMesh(nullptr);
  Object().Get<SkinnedRenderer>()->Bake(*mesh);
  collider.SetMesh(mesh);
}

void MaterialUpdateExample::OnFrame() {
  constexpr float kTurnsPerSecond = 0.12f;
  static const Gradient kHues{{0, kRed},  {1, {1, 1, 0}}, {2, kGreen}, {3, {0, 1, 1}},
                              {4, kBlue}, {5, {1, 0, 1}}, {6, kRed}};
  // Full for the second in which the sine is positive, then down to 0 and back in the next.
  const float pulse = std::pow(Clamp01(std::sin(kPi * Time::Now()) + 1), 7.5f);
  float turns = Time::Now() * kTurnsPerSecond;
  for (const char* property : {"_RedColor", "_GreenColor", "_BlueColor", "_AlphaColor"}) {
    // At time 0 the four properties read the gradient at 0, 1.5, 3 and 4.5.
    material->SetColor(property, kHues.Evaluate(6 * Repeat(turns, 1)).Shaded(pulse));
    turns += 0.25f;
  }
}

}  // namespace tarvik
