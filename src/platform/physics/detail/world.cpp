#include "platform/physics/detail/world.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "platform/physics/detail/body.h"
#include "platform/physics/detail/fixture.h"
#include "platform/physics/detail/link.h"
#include "platform/physics/terrain.h"
#include "platform/scene/engine.h"

namespace tarvik::detail {
namespace {

/// How far a moving body's box in the broad phase reaches ahead of it, in halves of the way that it
/// went since the box was last filed.
constexpr float kBoxLead = 1;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
  return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

/// The colliders of one body may lie on different layers.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const Fixture* one = Fixture::Of(*a);
  const Fixture* other = Fixture::Of(*b);
  return !one || !other || TheWorld().Rules().Meets(one->layer).Contains(other->layer);
}

/// Gives a contact with the terrain its triangle's normal, or sliding bodies trip over the seams.
bool SmoothGround(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                  const btCollisionObjectWrapper* b, int, int) {
  for (const btCollisionObjectWrapper* side : {a, b}) {
    if (side->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) continue;
    btVector3 normal;
    static_cast<const btTriangleShape*>(side->getCollisionShape())->calcNormal(normal);
    point.m_normalWorldOnB = (normal.y() > 0) == (side == b) ? normal : -normal;
  }
  return true;
}

int DepthInScene(const Body* body) {
  int depth = 0;
  for (Ref<SceneObject> above = body->Object().Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

/// The nearest impact among the candidates; `cast` is given each with the length still of interest.
std::optional<RayHit> FirstHit(const std::vector<Fixture*>& candidates, float length,
                               const World::Filter& accepts, const auto& cast) {
  std::optional<RayHit> first;
  for (Fixture* fixture : candidates) {
    if (!accepts(*fixture)) continue;
    if (const auto impact = cast(fixture->Placed(), first ? first->distance : length)) {
      first = {fixture->collider, impact->point, impact->normal, impact->travel};
    }
  }
  return first;
}

}  // namespace

bool World::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
         !(ObjectOf(*a).isStaticOrKinematicObject() && ObjectOf(*b).isStaticOrKinematicObject());
}

World::World()
    : configuration(SmallPools()),
      dispatcher(&configuration),
      dynamics(&dispatcher, &broadphase, &solver, &configuration) {
  gCompoundChildShapePairCallback = ShapesMeet;
  gCompoundCompoundChildShapePairCallback = ShapesMeet;
  gContactAddedCallback = SmoothGround;
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
  // So that the broad phase files a walking body again every few dozen steps rather than every
  // other one, and seeks its neighbours anew only as often.
  broadphase.setVelocityPrediction(kBoxLead);
  dynamics.setForceUpdateAllAabbs(false);
  // A body that is written into a wall comes out within a step or two, and gains no speed by it.
  dynamics.getSolverInfo().m_erp2 = 0.8f;
  dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;

  // The steps see the true poses; frames see the blended ones.
  Engine::On(Phase::Pointers).Add(this, [](World& world) { world.ShowBodies(1); });
  Engine::On(Phase::Simulation).Add(this, &World::Step);
  Engine::On(Phase::Interpolation).Add(this, [](World& world) {
    world.ShowBodies(Time::StepFraction());
  });
}

void World::SetRules(const LayerRules& newRules) {
  rules = newRules;
  for (const Ref<Collider>& collider : FindAll<Collider>()) Fixture::Of(*collider).NoteChanged();
}

void World::Sync() {
  // Colliders first, since they make up the bodies. Lifting a body moves its colliders in turn.
  while (!changedColliders.empty() || !changedBodies.empty()) {
    for (size_t i = 0; i < changedColliders.size(); ++i) {
      if (Collider* collider = changedColliders[i].Get()) Fixture::Of(*collider).Update();
    }
    changedColliders.clear();
    for (size_t i = 0; i < changedBodies.size(); ++i) {
      if (Rigidbody* body = changedBodies[i].Get()) Body::Of(*body).Update();
    }
    changedBodies.clear();
  }
  // Bullet moves new obstacles to its tree of resting things two steps later.
  if (index.Rebalance()) rebalanceStep = steps + 4;
}

void World::Step() {
  ++steps;
  // Bones that stretch rather than turn are noticed in time: one body is measured in each step.
  if (!bodies.empty()) bodies[steps % bodies.size()]->NoteReshaped(false);
  Sync();
  if (steps == rebalanceStep) Rebalance(broadphase.m_sets[btDbvtBroadphase::FIXED_SET]);
  for (Link* link : links) link->Update();

  for (Body* body : bodies) body->BeginStep();
  onBeforeSolving.Raise();
  dynamics.stepSimulation(Time::kPhysicsStep, 0);
  onAfterSolving.Raise();
  contacts.Gather(dispatcher);
  for (Body* body : bodies) body->EndStep();
  ShowBodies(1);

  contacts.Report();
  Sync();
  overlaps.Report(index);
}

void World::ShowBodies(float fraction) {
  Sync();
  if (!bodiesInOrder) std::ranges::stable_sort(bodies, {}, DepthInScene);
  bodiesInOrder = true;
  for (Body* body : bodies) body->Show(fraction);
}

void World::Add(Fixture& fixture) {
  if (!fixture.serial) fixture.serial = ++lastSerial;
  fixture.mobile = false;
  fixture.NoteChanged();
}

void World::Remove(Fixture& fixture) {
  fixture.Detach();
  overlaps.Forget(fixture);
}

void World::Add(Body& body) {
  bodies.push_back(&body);
  bodiesInOrder = false;
  body.NoteReshaped();
}

void World::Remove(Body& body) {
  while (!body.cluster.members.empty()) {
    Fixture& member = *body.cluster.members.back();
    member.Detach();
    member.NoteChanged();
  }
  body.Withdraw();
  index.Remove(body.cluster);
  std::erase(bodies, &body);
}

void World::Remove(Link& link) {
  link.Release();
  std::erase(links, &link);
}

void World::AddRigid(btRigidBody& rigid, LayerMask layers, LayerMask meets) {
  dynamics.addRigidBody(&rigid, static_cast<int>(layers.Bits()), static_cast<int>(meets.Bits()));
}

void World::RemoveRigid(btRigidBody& rigid) {
  for (Link* link : links) {
    if (link->Holds(rigid)) link->Release();
  }
  WakeAround(*rigid.getBroadphaseHandle());
  dynamics.removeRigidBody(&rigid);
}

// An obstacle is known to the broad phase alone. Bullet walks the list of a world's objects several
// times a step, and a forest has thousands.
void World::PlaceObstacle(btCollisionObject& obstacle, const btTransform& transform) {
  const btCollisionShape& shape = *obstacle.getCollisionShape();
  btVector3 low, high;
  shape.getAabb(transform, low, high);
  if (btBroadphaseProxy* proxy = obstacle.getBroadphaseHandle()) {
    if (transform == obstacle.getWorldTransform()) return;
    WakeAround(*proxy);
    broadphase.setAabb(proxy, low, high, &dispatcher);
  } else {
    const Fixture& fixture = *Fixture::Of(shape);
    obstacle.forceActivationState(ISLAND_SLEEPING);
    if (fixture.geometry.terrain) {
      obstacle.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
      grounds.push_back(&obstacle);
    }
    obstacle.setBroadphaseHandle(broadphase.createProxy(
        low, high, shape.getShapeType(), &obstacle, static_cast<int>(1u << fixture.layer),
        static_cast<int>(rules.Meets(fixture.layer).Bits()), &dispatcher));
  }
  obstacle.setWorldTransform(transform);
}

void World::RemoveObstacle(btCollisionObject& obstacle) {
  std::erase(grounds, &obstacle);
  WakeAround(*obstacle.getBroadphaseHandle());
  broadphase.destroyProxy(obstacle.getBroadphaseHandle(), &dispatcher);
}

void World::WakeAround(const btBroadphaseProxy& proxy) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* found) override {
      ObjectOf(*found).activate();
      return true;
    }
  } waker;
  broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

float World::DepthInGround(const PlacedShape& shape, int layer) const {
  float depth = 0;
  for (const btCollisionObject* ground : grounds) {
    const Fixture& fixture = *Fixture::Of(*ground->getCollisionShape());
    const TerrainData& terrain = *fixture.geometry.terrain;
    const Vec3 corner =
        FromBullet(ground->getWorldTransform().getOrigin()) - fixture.geometry.offset;
    const Vec3 middle = FromBullet(shape.transform.getOrigin()) - corner;
    if (!rules.Meets(layer).Contains(fixture.layer) ||
        !Rect{0, 0, terrain.Size().x, terrain.Size().y}.Contains({middle.x, middle.z})) {
      continue;
    }
    const btMatrix3x3& axes = shape.transform.getBasis();
    const btVector3 down = ToBullet(-terrain.SampleNormal({middle.x, middle.z})) * axes;
    const auto& convex = static_cast<const btConvexShape&>(*shape.shape);
    const Vec3 lowest = middle + FromBullet(axes * convex.localGetSupportingVertex(down));
    depth = std::max(depth, terrain.SampleHeight({lowest.x, lowest.z}) - lowest.y);
  }
  return depth;
}

std::optional<RayHit> World::Trace(const Ray& ray, float length, LayerMask layers,
                                   const Filter& accepts) {
  return FirstHit(
      index.Along(ray, length, layers), length, accepts,
      [&](const PlacedShape& target, float limit) { return detail::Trace(ray, limit, target); });
}

std::optional<RayHit> World::Sweep(const PlacedShape& probe, Vec3 direction, float length,
                                   float clearance, LayerMask layers, const Filter& accepts) {
  Bounds region = Grown(probe.WorldBounds(), clearance);
  region.Include(Bounds{region.min + direction * length, region.max + direction * length});
  return FirstHit(index.Near(region, layers), length, accepts,
                  [&](const PlacedShape& target, float limit) {
                    return detail::Sweep(probe, direction, limit, clearance, target);
                  });
}

}  // namespace tarvik::detail
