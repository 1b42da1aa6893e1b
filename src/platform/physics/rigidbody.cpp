/*
 * Passes a body component's settings, velocities and pushes to the Bullet rigid body inside its
 * Body. Settings are stored there and then applied to the mass or noted as a change of shape,
 * while velocities, forces and impulses must first get through Accepts. Reading the pose of an
 * enabled body syncs the world first, and so does whatever builds on that pose, such as
 * AddForceAt.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/detail/body.h"
#include "platform/physics/detail/fixture.h"
#include "platform/physics/detail/world.h"

namespace tarvik {

using namespace detail;

namespace {

// Bullet takes a mass of 0 for a static body, so zero and negative masses are raised to this.
constexpr float kLightest = 1e-4f;  // kilograms

/// Whether a push can do anything; if so, it wakes the body.
bool Accepts(Body& body, Vec3 push) {
  if (body.kinematic || !IsSane(push)) return false;
  // A zero vector is accepted too, so a velocity can be cleared, but it wakes nothing.
  if (push != kZero) body.Rigid().activate();
  return true;
}

void Stop(btRigidBody& rigid) {
  rigid.setLinearVelocity({0, 0, 0});
  rigid.setAngularVelocity({0, 0, 0});
  rigid.clearForces();
}

}  // namespace

Rigidbody::Rigidbody(float mass) : body(std::make_unique<Body>(*this, std::max(mass, kLightest))) {}
Rigidbody::~Rigidbody() = default;

float Rigidbody::Mass() const { return body->mass; }

Rigidbody& Rigidbody::SetMass(float mass) {
  body->mass = std::max(mass, kLightest);
  body->ApplyMass();
  return *this;
}

bool Rigidbody::IsKinematic() const { return body->kinematic; }

Rigidbody& Rigidbody::SetKinematic(bool value) {
  // Without this, setting the same value again would stop a moving body.
  if (value == body->kinematic) return *this;
  body->NoteReshaped();
  body->kinematic = value;
  body->ApplyMass();
  Stop(body->Rigid());
  return *this;
}

bool Rigidbody::UsesGravity() const { return body->useGravity; }

Rigidbody& Rigidbody::SetUseGravity(bool value) {
  if (std::exchange(body->useGravity, value) != value) body->ApplyMass();
  return *this;
}

Rigidbody& Rigidbody::FreezeRotation(FrozenAxes axes) {
  body->frozen = axes;
  body->ApplyMass();
  return *this;
}

Rigidbody& Rigidbody::SetCenterOfMass(Vec3 point) {
  body->chosenCenter = point;
  body->NoteReshaped();
  return *this;
}

Vec3 Rigidbody::WorldCenterOfMass() const {
  const Pose pose = SimulatedPose();
  return pose.position + pose.rotation * body->CenterOfMass();
}

Pose Rigidbody::SimulatedPose() const {
  // A body that is off is not in the world, so its object's own pose is the answer.
  if (!IsActiveAndEnabled()) return Object().WorldPose();
  TheWorld().Sync();
  return body->CurrentPose();
}

Vec3 Rigidbody::Velocity() const { return FromBullet(body->Rigid().getLinearVelocity()); }

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (Accepts(*body, velocity)) body->Rigid().setLinearVelocity(ToBullet(velocity));
}

Vec3 Rigidbody::AngularVelocity() const { return FromBullet(body->Rigid().getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  btRigidBody& rigid = body->Rigid();
  if (Accepts(*body, velocity)) {
    // Bullet applies the angular factor to torques but not to a velocity that is set, so it is
    // done here: (1, 2, 3) with a factor of (0, 1, 0) leaves (0, 2, 0).
    rigid.setAngularVelocity(ToBullet(velocity) * rigid.getAngularFactor());
  }
}

Vec3 Rigidbody::VelocityAt(Vec3 worldPoint) const {
  // A spin of (0, 1, 0) adds (0, 0, -2) at a point 2 m along x from the centre.
  return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void Rigidbody::AddForce(Vec3 force) {
  if (Accepts(*body, force)) body->Rigid().applyCentralForce(ToBullet(force));
}

void Rigidbody::AddForceAt(Vec3 force, Vec3 worldPoint) {
  AddForce(force);
  AddTorque(Cross(worldPoint - WorldCenterOfMass(), force));
}

void Rigidbody::AddTorque(Vec3 torque) {
  if (Accepts(*body, torque)) body->Rigid().applyTorque(ToBullet(torque));
}

void Rigidbody::AddImpulse(Vec3 impulse) {
  if (Accepts(*body, impulse)) body->Rigid().applyCentralImpulse(ToBullet(impulse));
}

bool Rigidbody::IsSleeping() const { return !body->Rigid().isActive(); }

void Rigidbody::Sleep() {
  Stop(body->Rigid());
  body->Rigid().forceActivationState(ISLAND_SLEEPING);
}

// Forced, because Bullet's plain activate() passes over kinematic bodies.
void Rigidbody::WakeUp() { body->Rigid().activate(true); }

void Rigidbody::OnCreate() { WatchPose(); }

void Rigidbody::OnEnable() {
  TheWorld().Add(*body);
  for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
    Fixture::Of(*collider).NoteChanged();
  }
}

void Rigidbody::OnDisable() { TheWorld().Remove(*body); }
void Rigidbody::OnMoved() { body->NoteMoved(); }
// The world keeps its bodies with parents first, and a new parent can break that order.
void Rigidbody::OnParentChanged() { TheWorld().NoteHierarchyChanged(); }

}  // namespace tarvik
