#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <array>

#include "platform/core/service.h"
#include "platform/physics/detail/contacts.h"
#include "platform/physics/detail/geometry.h"
#include "platform/physics/detail/overlaps.h"
#include "platform/physics/detail/space.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace tarvik::detail {

class Body;
class Link;

/// Which layers have to do with each other.
struct LayerRules {
  std::array<LayerMask, kLayerCount> apart{};
  LayerMask intangible;

  LayerMask Meets(int layer) const { return ~apart[layer]; }
  bool IsTangible(int layer) const { return !intangible.Contains(layer) && Meets(layer).Bits(); }
};

/// The simulation. Bullet moves the bodies and sees only what is solid; queries and triggers use an
/// index of their own, in which every collider keeps its identity.
class World : public Tracked {
 public:
  using Filter = std::function<bool(Fixture&)>;

  /// Round Bullet's step, for wheels. Their handlers must not touch the scene.
  Event<> onBeforeSolving;
  Event<> onAfterSolving;

  World();

  btDiscreteDynamicsWorld& Dynamics() { return dynamics; }
  Space& Index() { return index; }
  const LayerRules& Rules() const { return rules; }
  void SetRules(const LayerRules& newRules);

  void Enqueue(Collider& collider) { changedColliders.emplace_back(collider); }
  void Enqueue(Rigidbody& body) { changedBodies.emplace_back(body); }
  /// Takes in what has changed in the scene. Whatever reads the simulation calls this first.
  void Sync();

  void Add(Fixture& fixture);
  void Remove(Fixture& fixture);
  void Add(Body& body);
  void Remove(Body& body);
  void NoteHierarchyChanged() { bodiesInOrder = false; }
  void Add(Link& link) { links.push_back(&link); }
  void Remove(Link& link);

  void AddRigid(btRigidBody& rigid, LayerMask layers, LayerMask meets);
  void RemoveRigid(btRigidBody& rigid);
  /// Adds or moves a solid collider that has no body.
  void PlaceObstacle(btCollisionObject& obstacle, const btTransform& transform);
  void RemoveObstacle(btCollisionObject& obstacle);

  /// How far a convex shape on that layer must rise to be clear of the terrain.
  float DepthInGround(const PlacedShape& shape, int layer) const;
  /// The first of the colliders that `accepts` lets through, on a ray with a unit direction.
  std::optional<RayHit> Trace(const Ray& ray, float length, LayerMask layers,
                              const Filter& accepts);
  /// The same for a moving convex shape.
  std::optional<RayHit> Sweep(const PlacedShape& probe, Vec3 direction, float length,
                              float clearance, LayerMask layers, const Filter& accepts);

 private:
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  void Step();
  void ShowBodies(float fraction);
  void WakeAround(const btBroadphaseProxy& proxy);

  PairFilter pairFilter;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics;

  LayerRules rules;
  Space index;
  Overlaps overlaps;
  Contacts contacts;
  std::vector<Ref<Collider>> changedColliders;
  std::vector<Ref<Rigidbody>> changedBodies;
  std::vector<Body*> bodies;  ///< each before those under it
  bool bodiesInOrder = true;
  std::vector<Link*> links;
  std::vector<const btCollisionObject*> grounds;
  uint64_t lastSerial = 0;
  uint64_t steps = 0;
  uint64_t rebalanceStep = 0;
};

inline World& TheWorld() { return Service<World>(); }

}  // namespace tarvik::detail
