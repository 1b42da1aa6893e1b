#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace tarvik {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;  ///< how far the ray, or the sphere's centre, went
};

/// Whether a query finds triggers.
enum class Triggers { Skip, Include };

/// The rules of the simulation, which last for the run, and questions about the scene's colliders.
/// Queries see every object where it is now, and go by their mask alone, not by the rules.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Whether colliders on `layer` and on each of `others` touch and set off each other's triggers.
/// At first all do.
void SetLayersMeet(int layer, LayerMask others, bool meet);
/// Colliders on these layers block nothing and weigh nothing; only queries and triggers find them.
/// Under a body they cost nothing until then, so they suit animated bones. A layer that meets no
/// other is treated alike. Such a collider still feels the solid ones that it meets: it is told of
/// each that it touches as of a collision, and that one is told nothing, since nothing struck it.
void SetIntangibleLayers(LayerMask layers);

/// The first collider on the way. One that holds the ray's origin is passed over.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = kInfinity,
                              LayerMask layers = LayerMask::All(),
                              Triggers triggers = Triggers::Skip);
/// The same for a moving sphere. Colliders that it touches at the start are passed over.
std::optional<RayHit> CastSphere(const Ray& ray, float radius, float maxDistance = kInfinity,
                                 LayerMask layers = LayerMask::All(),
                                 Triggers triggers = Triggers::Skip);
/// Every collider that reaches into the sphere, the oldest first. Name only the layers of
/// interest: each collider found is measured.
std::vector<Ref<Collider>> Overlap(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                   Triggers triggers = Triggers::Include);

}  // namespace Physics
}  // namespace tarvik
