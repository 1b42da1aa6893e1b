#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace tarvik::Bench {

/// The baseline of the simulation: Bullet alone, with a copy of the loaded level's ground and
/// trunks, and a ball that walks about for each of its animals. It must not outlive the level.
class BarePhysics {
 public:
  BarePhysics();

  void Step();

 private:
  btRigidBody& Add(std::unique_ptr<btCollisionShape> shape, const btVector3& position,
                   float mass = 0);
  void AddGround();

  // The world refers to the bodies until its own end.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btRigidBody*> walkers;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  int steps = 0;
};

}  // namespace tarvik::Bench
