/*
 * Edits the layer rules and answers ray, sphere and overlap queries against the one physics world.
 * Each query turns away an unusable place or direction, syncs the world so that pending scene
 * changes count, and then filters the colliders by the trigger setting. Rule changes are made on a
 * copy and handed back whole.
 */
#include "platform/physics/physics.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/detail/fixture.h"
#include "platform/physics/detail/world.h"

namespace tarvik::Physics {
namespace {

using namespace detail;

// Stands in for the default infinite distance, so that a cast has a finite length.
constexpr float kFarthest = 1e5f;  // metres

World& SyncedWorld() {
  TheWorld().Sync();
  return TheWorld();
}

bool IsWanted(const Fixture& fixture, Triggers triggers) {
  return !fixture.trigger || triggers == Triggers::Include;
}

bool LeadsAnywhere(const Ray& ray, float maxDistance) {
  return IsSane(ray.origin) && IsSane(ray.direction) && Normalized(ray.direction) != kZero &&
         maxDistance > 0;
}

}  // namespace

void SetLayersMeet(int layer, LayerMask others, bool meet) {
  LayerRules rules = TheWorld().Rules();
  // `apart` holds the layers that do not meet, so meeting clears a bit.
  const auto set = [&](int row, int column) {
    LayerMask& apart = rules.apart.at(row);
    apart = meet ? apart & ~LayerMask{column} : apart | LayerMask{column};
  };
  // Both rows are written, which keeps the two layers in agreement: layer 3 with others {5}
  // changes bit 5 of row 3 and bit 3 of row 5.
  for (int other = 0; other < kLayerCount; ++other) {
    if (!others.Contains(other)) continue;
    set(layer, other);
    set(other, layer);
  }
  TheWorld().SetRules(rules);
}

void SetIntangibleLayers(LayerMask layers) {
  TheWorld().SetRules({TheWorld().Rules().apart, layers});
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers,
                              Triggers triggers) {
  if (!LeadsAnywhere(ray, maxDistance)) return {};
  return SyncedWorld().Trace({ray.origin, Normalized(ray.direction)},
                             std::min(maxDistance, kFarthest), layers,
                             [&](const Fixture& fixture) { return IsWanted(fixture, triggers); });
}

std::optional<RayHit> CastSphere(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                 Triggers triggers) {
  if (!LeadsAnywhere(ray, maxDistance)) return {};
  const btSphereShape sphere(radius);
  const PlacedShape probe{&sphere, ToBullet(Pose{ray.origin})};
  return SyncedWorld().Sweep(probe, Normalized(ray.direction), std::min(maxDistance, kFarthest), 0,
                             layers, [&](Fixture& fixture) {
                               // The probe stays at its start here, so a collider touched there is
                               // refused and one behind it can still be hit.
                               return IsWanted(fixture, triggers) &&
                                      !Touch(probe, fixture.Placed());
                             });
}

std::vector<Ref<Collider>> Overlap(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
  if (!IsSane(center)) return {};
  const btSphereShape sphere(radius);
  const PlacedShape probe{&sphere, ToBullet(Pose{center})};
  // The index is asked by box, and a box reaches beyond its sphere, so Touch decides below.
  std::vector<Fixture*> near = SyncedWorld().Index().Near(probe.WorldBounds(), layers);
  std::ranges::sort(near, {}, &Fixture::serial);
  std::vector<Ref<Collider>> found;
  for (Fixture* fixture : near) {
    if (IsWanted(*fixture, triggers) && Touch(probe, fixture->Placed())) {
      found.emplace_back(fixture->collider);
    }
  }
  return found;
}

}  // namespace tarvik::Physics
