/*
 * Builds a Bullet world from the loaded scene and advances it by one fixed step at a time. The
 * constructor lays the ground, then a fixed capsule for each trunk named Solid and a moving sphere
 * for each animal. All of them pass through Add, which keeps shape and body alive for the world.
 * Step steers the spheres and runs the solver.
 */
#include "bare_physics.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "hunt/wildlife/animal.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/convert.h"
#include "platform/physics/terrain.h"

namespace tarvik::Bench {
namespace {

using detail::ToBullet;

constexpr float kWalkerMass = 400;     ///< kilograms
constexpr float kWalkingSpeed = 1.5f;  ///< metres a second
constexpr float kTurnRate = 0.2f;      ///< radians a second

}  // namespace

BarePhysics::BarePhysics() {
  // Or Bullet would measure every tree afresh in every step, which would flatter the game.
  world.setForceUpdateAllAabbs(false);
  AddGround();
  for (const CapsuleCollider& trunk : FindAll<CapsuleCollider>()) {
    if (trunk.Object().name != "Solid") continue;
    // Bullet's capsule height leaves out the two round caps: a trunk 5 high with radius 0.5 passes
    // 4.
    Add(std::make_unique<btCapsuleShape>(trunk.Radius(), trunk.Height() - 2 * trunk.Radius()),
        ToBullet(trunk.WorldBounds().Center()));
  }
  for (const Animal& animal : FindAll<Animal>()) {
    const float radius = animal.Object().Get<SphereCollider>()->Radius();
    const Vec3 feet = Terrain::Active()->OnGround(animal.Object().Position());
    btRigidBody& walker =
        Add(std::make_unique<btSphereShape>(radius), ToBullet(feet + kUp * radius), kWalkerMass);
    walker.setAngularFactor(0);
    // Setting a velocity does not wake a sleeping body, so a walker must not fall asleep.
    walker.setActivationState(DISABLE_DEACTIVATION);
    walkers.push_back(&walker);
  }
  broadphase.optimize();
}

void BarePhysics::AddGround() {
  const Terrain& terrain = Terrain::Active();
  const TerrainData& data = *terrain.data;
  const auto [low, high] = std::ranges::minmax(data.Heights());
  // Bullet reads the heights in place instead of copying them, so the terrain data has to stay
  // alive.
  auto field = std::make_unique<btHeightfieldTerrainShape>(
      data.CellsX() + 1, data.CellsZ() + 1, data.Heights().data(), low, high, 1, false);
  field->setLocalScaling({data.CellSize(), 1, data.CellSize()});
  // Bullet centres a height field on its bounds, so heights from 2 to 10 put the body 6 above the
  // terrain's origin.
  Add(std::move(field),
      ToBullet(terrain.Object().Position() + Vec3(data.Size().x, low + high, data.Size().y) / 2.f));
}

btRigidBody& BarePhysics::Add(std::unique_ptr<btCollisionShape> shape, const btVector3& position,
                              float mass) {
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get());
  info.m_startWorldTransform.setOrigin(position);
  shapes.push_back(std::move(shape));
  btRigidBody& body = *bodies.emplace_back(std::make_unique<btRigidBody>(info));
  world.addRigidBody(&body);
  return body;
}

void BarePhysics::Step() {
  float heading = ++steps * Time::kPhysicsStep * kTurnRate;
  for (btRigidBody* walker : walkers) {
    // Each walker heads one radian further round than the one before.
    heading += 1;
    walker->setLinearVelocity({std::sin(heading) * kWalkingSpeed, walker->getLinearVelocity().y(),
                               std::cos(heading) * kWalkingSpeed});
  }
  // With 0 substeps Bullet advances once, by exactly the time given.
  world.stepSimulation(Time::kPhysicsStep, 0);
}

}  // namespace tarvik::Bench
