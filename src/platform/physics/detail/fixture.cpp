/*
 * Ties a collider to the simulation, either as a part of a body's cluster or alone in its own,
 * with a static obstacle if it blocks. Notes of changes only queue the fixture; `Update` then
 * detaches and attaches it again if its settings or scale changed, and otherwise just moves it.
 * The shape's user pointer leads back to the fixture, which is how contacts find it. `Detach`
 * calls into the body, so it has to run while that body still exists.
 */
#include "platform/physics/detail/fixture.h"

#include "platform/physics/capsule_controller.h"
#include "platform/physics/detail/body.h"
#include "platform/physics/detail/world.h"

namespace tarvik::detail {
namespace {

/// Far from the origin, poses are only this exact.
bool AreAlike(const Pose& a, const Pose& b) {
  // The limits are 2 mm, squared, and about 0.004 radians. The sign of the dot product is dropped
  // because q and -q are the same rotation.
  return LengthSquared(a.position - b.position) < 4e-6f &&
         std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 2e-6f;
}

}  // namespace

void Fixture::Enqueue() {
  if (queued || !collider.IsActiveAndEnabled()) return;
  queued = true;
  TheWorld().Enqueue(collider);
}

void Fixture::NoteMoved() {
  // An intangible part of a body is placed only when a query or a trigger reaches it.
  if (!body || solid || trigger) Enqueue();
}

void Fixture::NoteChanged() {
  // Set even while the collider is switched off and cannot be queued, so the change is taken in
  // later.
  changed = true;
  Enqueue();
}

void Fixture::Update() {
  queued = false;
  if (!collider.IsActiveAndEnabled() || !IsSane(collider.Object().WorldPose())) return;
  if (changed || !cluster || IsRescaled()) {
    // This goes first because `Release` goes by the old value of `solid`, which `Attach`
    // overwrites.
    Detach();
    Attach();
  } else {
    mobile = true;
  }
  if (body) {
    FollowBody();
  } else {
    MoveAlone();
  }
}

void Fixture::Attach() {
  World& world = TheWorld();
  SceneObject& object = collider.Object();
  const Ref<Rigidbody> rigidbody = collider.Body();
  const Ref<CapsuleController> controller = object.GetInParents<CapsuleController>();
  changed = false;
  layer = object.Layer();
  trigger = collider.IsTrigger();
  carrier = (rigidbody ? rigidbody->Object() : controller ? controller->Object() : object).Id();
  mobile = mobile || rigidbody || controller;
  solid = !trigger && world.Rules().IsTangible(layer);
  feeler = !trigger && world.Rules().intangible.Contains(layer);
  Rebuild();
  // Only the finished shape tells whether there is anything to hit, and `Adopt` below already
  // relies on the answer.
  solid = solid && geometry.shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE;

  if (rigidbody) {
    body = &Body::Of(*rigidbody);
    cluster = &body->cluster;
    body->Adopt(*this);
    return;
  }
  cluster = &alone;
  alone.members = {this};
  alone.layers = {layer};
  alone.sensed = Sensed();
  alone.inert = !world.Rules().Meets(layer).Bits();
  // A passenger must not push the body that carries him.
  const bool rides = controller && object.GetInParents<Rigidbody>();
  if (solid && !rides) {
    obstacle = std::make_unique<btCollisionObject>();
    obstacle->setCollisionShape(geometry.shape.get());
    obstacle->setFriction(std::sqrt(collider.Friction()));
  }
}

void Fixture::Detach() {
  if (!cluster) return;
  World& world = TheWorld();
  if (body) body->Release(*this);
  world.Index().Remove(alone);
  if (obstacle) world.RemoveObstacle(*obstacle);
  obstacle.reset();
  body = nullptr;
  cluster = nullptr;
}

bool Fixture::IsRescaled() const {
  return LengthSquared(collider.Object().Scale() - scale) > 1e-8f;
}

void Fixture::Rebuild() {
  scale = collider.Object().Scale();
  // Nothing in Bullet's world may still use the old shape here. `Attach` runs after `Detach`, and
  // `Placed` rebuilds only parts that are not solid.
  geometry.shape.reset();
  geometry = collider.MakeGeometry(scale);
  geometry.shape->setUserPointer(this);
  origin = collider.Center() * scale + geometry.offset;
}

Pose Fixture::ShapePose() const {
  const Pose pose = collider.Object().WorldPose();
  return {pose.position + pose.rotation * origin, pose.rotation};
}

void Fixture::FollowBody() {
  TheWorld().Index().Stir(*cluster);
  const SceneObject& owner = body->Object();
  Pose relative{origin};
  if (&owner != &collider.Object()) {
    const Pose pose = ShapePose();
    relative = {owner.DirectionToLocal(pose.position - owner.Position()),
                Inverse(owner.Rotation()) * pose.rotation};
  }
  // Compared with the last pose taken in, not the last one seen, so rounding does not rebuild the
  // body, yet a slow creep adds up until it counts.
  if (AreAlike(relative, inBody)) return;
  inBody = relative;
  body->NoteReshaped(solid);
}

void Fixture::MoveAlone() {
  const PlacedShape placed = Placed();
  TheWorld().Index().Place(alone, placed.WorldBounds());
  if (obstacle) TheWorld().PlaceObstacle(*obstacle, placed.transform);
}

Ref<Rigidbody> Fixture::Owner() const { return body ? &body->Owner() : nullptr; }

Vec3 Fixture::VelocityBeforeStep(Vec3 point) const {
  return body ? body->VelocityBeforeStep(point) : kZero;
}

PlacedShape Fixture::Placed() {
  if (body && !solid && IsRescaled()) Rebuild();
  return {geometry.shape.get(), ToBullet(ShapePose())};
}

float Fixture::Reach() {
  // The farthest corner of the bounds, plus the length of each link up to the body's object, holds
  // for any turn of the links. A unit box centred 2 m out has its corner at 2.6; links of 1 and
  // 0.5 make it 4.1.
  const Bounds bounds = PlacedShape{Placed().shape, ToBullet(Pose{origin})}.WorldBounds();
  float reach = Length(glm::max(glm::abs(bounds.min), glm::abs(bounds.max)));
  for (const SceneObject* link = &collider.Object(); link != &body->Object() && link->Parent();
       link = link->Parent().Get()) {
    reach += Distance(link->Position(), link->Parent()->Position());
  }
  return reach;
}

LayerMask Fixture::Sensed() const {
  const LayerRules& rules = TheWorld().Rules();
  if (trigger) return rules.Meets(layer);
  return solid ? rules.Meets(layer) & rules.intangible : LayerMask();
}

void NotifyOwners(Collider& collider, const std::function<void(Component&)>& notice) {
  const Body* body = Fixture::Of(collider).body;
  SceneObject& object = collider.Object();
  // Looked up before the first notice goes out, because that notice may detach the collider from
  // its body.
  SceneObject& bodyObject = body ? body->Object() : object;
  object.Notify(notice);
  if (&bodyObject != &object) bodyObject.Notify(notice);
}

}  // namespace tarvik::detail
