/*
 * Keeps a Bullet rigid body, a scene object's pose and an index entry in step with one another.
 * Changes are only noted and queued; `Update` then builds the rigid body if it is out of the
 * world, takes in a pose that the game wrote, and files the cluster. Round a step, `BeginStep`
 * saves the velocities and applies drag, `EndStep` reads the result into `previous` and `current`,
 * and `Show` writes a blend of the two. A pose that differs from `shown` counts as the game's, so
 * the body's own writes must go through `Write`.
 */
#include "platform/physics/detail/body.h"

#include "platform/physics/detail/fixture.h"
#include "platform/physics/detail/world.h"
#include "platform/physics/physics.h"

namespace tarvik::detail {
namespace {

constexpr float kJump = 1;              // metres; a longer write puts a body there, with no blend
constexpr float kKinematicJump = 5;     // metres; a longer write gives a kinematic body no speed
constexpr float kSwing = 0.5f;          // metres that bones may shift beyond their measured reach
constexpr float kRestingSpeed = 0.08f;  // metres, and radians, a second
constexpr float kWrittenDepth = 0.01f;  // metres that a write may leave a body in the ground
constexpr float kFallenDepth = 0.15f;   // metres that a step may; contacts deal with less

}  // namespace

// Without the flag, Bullet would overwrite the gravity that `ApplyMass` sets as soon as the body
// is added to the world.
Body::Body(Rigidbody& owner, float mass) : mass(mass), owner(owner), rigid(1, nullptr, &noShape) {
  rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rigid.setSleepingThresholds(kRestingSpeed, kRestingSpeed);
  ApplyMass();
}

Vec3 Body::VelocityBeforeStep(Vec3 point) const {
  return velocityBefore + Cross(spinBefore, point - FromBullet(rigid.getCenterOfMassPosition()));
}

void Body::Adopt(Fixture& fixture) {
  cluster.members.push_back(&fixture);
  NoteReshaped(fixture.solid);
}

void Body::Release(Fixture& fixture) {
  std::erase(cluster.members, &fixture);
  NoteReshaped(fixture.solid);
}

void Body::NoteMoved() {
  if (queued || !owner.IsActiveAndEnabled()) return;
  queued = true;
  TheWorld().Enqueue(owner);
}

void Body::NoteReshaped(bool solidly) {
  if (solidly) Withdraw();
  measured = false;
  NoteMoved();
}

// The rigid body gets the empty shape before the compound is freed, so it is not left pointing at
// a dead one. `Update` finds it out of the world and assembles it again.
void Body::Withdraw() {
  if (rigid.isInWorld()) TheWorld().RemoveRigid(rigid);
  rigid.setCollisionShape(&noShape);
  compound.reset();
  solids.clear();
}

void Body::Update() {
  queued = false;
  if (!owner.IsActiveAndEnabled()) return;
  const Pose pose = Object().WorldPose();
  const bool written = pose.position != shown.position || pose.rotation != shown.rotation;
  const bool assembled = rigid.isInWorld();
  if (!assembled) Assemble();
  if (!measured) Measure();
  if (written || !assembled) TakeWrittenPose();
  File();
}

void Body::Assemble() {
  LayerMask layers, meets;
  Vec3 sum = kZero;
  for (Fixture* member : cluster.members) {
    if (!member->solid) continue;
    solids.push_back(member);
    layers = layers | LayerMask{member->layer};
    meets = meets | TheWorld().Rules().Meets(member->layer);
    sum += member->inBody.position;
  }
  // Without a chosen centre it is the plain average of the solid parts' origins, whatever their
  // sizes: parts at x = 0 and x = 3 give 1.5.
  center = chosenCenter ? *chosenCenter * Object().Scale()
                        : sum / std::max(1.f, static_cast<float>(solids.size()));
  btCollisionShape& shape = CombineShapes();
  btVector3 inertia(1, 1, 1);
  if (!solids.empty()) {
    shape.calculateLocalInertia(1, inertia);
    // Bullet by default multiplies the frictions of the two sides, so the root makes the result
    // their geometric mean: 0.6 on 0.6 gives 0.6.
    rigid.setFriction(std::sqrt(solids.front()->collider.Friction()));
  }
  unitInertia = FromBullet(inertia);
  rigid.setCollisionShape(&shape);
  ApplyMass();
  PlaceRigid(true);
  TheWorld().AddRigid(rigid, layers, meets);
}

btCollisionShape& Body::CombineShapes() {
  if (solids.empty()) return noShape;
  // The usual animal or crate is cheaper without a compound round its one shape.
  const Pose& first = solids.front()->inBody;
  // The lone shape serves only if it sits unturned at the centre of mass, because that is the
  // rigid body's origin. A w near -1 is no turn either.
  if (solids.size() == 1 && first.position == center && std::abs(first.rotation.w) > 1 - 1e-6f) {
    return *solids.front()->geometry.shape;
  }
  compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solids.size()));
  for (const Fixture* solid : solids) {
    compound->addChildShape(ToBullet(Pose{solid->inBody.position - center, solid->inBody.rotation}),
                            solid->geometry.shape.get());
  }
  return *compound;
}

void Body::ApplyMass() {
  const float moved = kinematic ? 0 : mass;
  // The order counts: a mass of 0 makes Bullet mark the body static, which the flags below
  // replace, and gravity becomes a force by way of the mass set here.
  rigid.setMassProps(moved, ToBullet(unitInertia * moved));
  rigid.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  rigid.setGravity(ToBullet(useGravity ? Physics::kGravity : kZero));
  rigid.setAngularFactor(btVector3(!frozen.x, !frozen.y, !frozen.z));
  rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
  rigid.updateInertiaTensor();
  rigid.activate(true);
}

void Body::Measure() {
  measured = true;
  reach = 0;
  cluster.layers = cluster.sensed = {};
  for (Fixture* member : cluster.members) {
    reach = std::max(reach, member->Reach() + kSwing);
    cluster.layers = cluster.layers | LayerMask{member->layer};
    cluster.sensed = cluster.sensed | member->Sensed();
  }
}

void Body::TakeWrittenPose() {
  const Pose pose = Object().WorldPose();
  if (!IsSane(pose)) return Write(shown);
  // Measured from the shown pose, not from `current`: with 0.9 shown and `current` at 1.0, a write
  // to 1.4 moves `current` to 1.5.
  const Vec3 shift = pose.position - shown.position;
  const bool jump = !placed || Length(shift) > (kinematic ? kKinematicJump : kJump);
  if (jump || kinematic) {
    previous = current = pose;
  } else {
    // The game moved it from where it saw it, so both ends of the blend go along.
    const Quat turn = pose.rotation * Inverse(shown.rotation);
    for (Pose* end : {&previous, &current}) {
      end->position += shift;
      if (pose.rotation != shown.rotation) end->rotation = glm::normalize(turn * end->rotation);
    }
  }
  placed = true;
  shown = pose;
  const float height = current.position.y;
  if (LiftOutOfGround(kWrittenDepth)) {
    const Vec3 lift = kUp * (current.position.y - height);
    previous.position += lift;
    Write({pose.position + lift, pose.rotation});
  }
  PlaceRigid(jump);
  rigid.activate(true);
}

void Body::PlaceRigid(bool jump) {
  const btTransform transform =
      ToBullet(Pose{current.position + current.rotation * center, current.rotation});
  rigid.setWorldTransform(transform);
  // Bullet takes a kinematic body's speed from the way between these two.
  if (jump || !kinematic) rigid.setInterpolationWorldTransform(transform);
  rigid.updateInertiaTensor();
}

// Raises `current` by the depth of the deepest part, or not at all: parts 0.05 and 0.2 deep with
// 0.15 allowed go up by 0.2. Bullet's body stays behind until the caller runs `PlaceRigid`.
bool Body::LiftOutOfGround(float allowedDepth) {
  if (!owner.staysAboveGround) return false;
  float depth = 0;
  for (const Fixture* solid : solids) {
    const PlacedShape placedSolid{solid->geometry.shape.get(),
                                  ToBullet(current) * ToBullet(solid->inBody)};
    depth = std::max(depth, TheWorld().DepthInGround(placedSolid, solid->layer));
  }
  if (depth <= allowedDepth) return false;
  current.position.y += depth;
  return true;
}

void Body::BeginStep() {
  velocityBefore = FromBullet(rigid.getLinearVelocity());
  spinBefore = FromBullet(rigid.getAngularVelocity());
  if (kinematic || !rigid.isActive()) return;
  // Dividing cannot reverse the motion, however large the drag: a drag times step of 0.5 leaves
  // two thirds of the speed.
  rigid.setLinearVelocity(ToBullet(velocityBefore / (1 + owner.drag * Time::kPhysicsStep)));
  rigid.setAngularVelocity(ToBullet(spinBefore / (1 + owner.angularDrag * Time::kPhysicsStep)));
}

void Body::EndStep() {
  const bool wasMoving = moving;
  moving = !kinematic && rigid.isActive();
  // The step on which it comes to rest still passes, so that `previous` catches up with `current`
  // and `Show` writes the resting pose once.
  if (!moving && !wasMoving) return;
  previous = current;
  shownFraction = -1;
  if (!moving) return;
  current.rotation = FromBullet(rigid.getOrientation());
  current.position = FromBullet(rigid.getCenterOfMassPosition()) - current.rotation * center;
  // An unusable pose is dropped for the last one. The ground is looked for only when a single step
  // moved the body more than `kFallenDepth`.
  if (!IsSane(current)) {
    current = previous;
    owner.Sleep();
    PlaceRigid(true);
  } else if (Distance(current.position, previous.position) > kFallenDepth &&
             LiftOutOfGround(kFallenDepth)) {
    PlaceRigid(true);
  }
}

void Body::Show(float fraction) {
  if (kinematic) return;
  if (!moving || !owner.interpolate) fraction = 1;
  // When it is queued, a body above it has just been shown and dragged it along.
  if (fraction == shownFraction && !queued) return;
  shownFraction = fraction;
  Write(fraction == 1 ? current
                      : Pose{Lerp(previous.position, current.position, fraction),
                             Lerp(previous.rotation, current.rotation, fraction)});
  File();
}

void Body::Write(const Pose& pose) {
  queued = true;  // its own write is no news
  Object().SetWorldPose(pose);
  // Read back because the object may round the pose, and `Update` compares exactly: the difference
  // would pass for a write by the game.
  shown = Object().WorldPose();
  queued = false;
}

void Body::File() {
  Space& index = TheWorld().Index();
  if (cluster.members.empty()) {
    index.Remove(cluster);
  } else {
    // A cube round the object that holds however it turns: a reach of 2 at x = 10 covers 8 to 12.
    index.Place(cluster, Grown({shown.position, shown.position}, reach));
  }
}

}  // namespace tarvik::detail
