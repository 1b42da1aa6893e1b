#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>

#include "platform/physics/detail/space.h"
#include "platform/physics/rigidbody.h"

namespace tarvik::detail {

/// The simulation's side of a `Rigidbody`. It keeps the poses of the last two steps and the one it
/// last showed; whatever the object's pose differs from that was written by the game.
class Body {
 public:
  // Call `NoteReshaped` after changing any of these.
  float mass;
  bool kinematic = false;
  bool useGravity = true;
  FrozenAxes frozen;
  std::optional<Vec3> chosenCenter;

  Cluster cluster;

  Body(Rigidbody& owner, float mass);
  static Body& Of(const Rigidbody& rigidbody) { return *rigidbody.body; }

  Rigidbody& Owner() const { return owner; }
  SceneObject& Object() const { return owner.Object(); }
  /// Bullet's body, whose origin is the centre of mass.
  btRigidBody& Rigid() { return rigid; }
  /// Metres from the object, along its axes.
  Vec3 CenterOfMass() const { return center; }
  const Pose& CurrentPose() const { return current; }
  /// The velocity that a point had as the last step began.
  Vec3 VelocityBeforeStep(Vec3 point) const;

  void Adopt(Fixture& fixture);
  void Release(Fixture& fixture);
  void NoteMoved();
  /// With `solidly`, Bullet's body is made anew; without, only its room in the index.
  void NoteReshaped(bool solidly = true);
  void Update();
  /// Leaves the simulation, until the next `Update`.
  void Withdraw();
  void ApplyMass();

  void BeginStep();
  void EndStep();
  /// Writes the pose that lies `fraction` of the way through the last step to the object.
  void Show(float fraction);

 private:
  void Assemble();
  btCollisionShape& CombineShapes();
  void Measure();
  void TakeWrittenPose();
  void PlaceRigid(bool jump);
  bool LiftOutOfGround(float allowedDepth);
  void Write(const Pose& pose);
  void File();

  Rigidbody& owner;
  btEmptyShape noShape;
  std::unique_ptr<btCompoundShape> compound;
  btRigidBody rigid;
  std::vector<Fixture*> solids;
  Vec3 center = kZero;
  Vec3 unitInertia = kOne;
  float reach = 0;

  Pose previous, current, shown;
  Vec3 velocityBefore, spinBefore;
  bool placed = false;
  bool queued = false;
  bool measured = false;
  bool moving = false;
  float shownFraction = 1;  ///< negative when the object's pose is out of date
};

}  // namespace tarvik::detail
