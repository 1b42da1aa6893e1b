#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/collider.h"
#include "platform/physics/detail/geometry.h"
#include "platform/physics/detail/space.h"

namespace tarvik::detail {

class Body;

/// The simulation's side of a collider. Changes are only noted as they happen, and taken in by
/// `Update` before the next step or query.
struct Fixture {
  Collider& collider;
  uint64_t serial = 0;  ///< orders colliders by age
  int layer = 0;
  bool trigger = false;
  bool solid = false;   ///< it blocks others
  bool feeler = false;  ///< intangible, yet told of the solid colliders that it touches
  bool mobile = false;  ///< it has a carrier, or has moved since it was switched on
  Identity carrier;     ///< the object of its body or controller, or else its own
  Body* body = nullptr;
  Cluster* cluster = nullptr;  ///< none until it is attached
  Geometry geometry;
  Pose inBody;  ///< of a body's solid shape, from the body's object, in metres

  explicit Fixture(Collider& collider) : collider(collider) {}
  static Fixture& Of(const Collider& collider) { return *collider.fixture; }
  /// The fixture that a shape belongs to, or null.
  static Fixture* Of(const btCollisionShape& shape) {
    return static_cast<Fixture*>(shape.getUserPointer());
  }

  void NoteMoved();
  /// Its settings, layer or place in the hierarchy have changed.
  void NoteChanged();
  void Update();
  /// Takes it out of its body or the world at once.
  void Detach();

  /// The body it moves with, or none.
  Ref<Rigidbody> Owner() const;
  /// That of a point of it as the last step began.
  Vec3 VelocityBeforeStep(Vec3 point) const;
  /// The shape where its object is now.
  PlacedShape Placed();
  /// How far it can lie from its body's object, however the objects between them turn.
  float Reach();
  /// The layers of the colliders whose meeting with it its cluster looks for. Of a feeler and a
  /// solid collider, the solid one looks, since there are fewer of them that meet the intangible
  /// layers than there are feelers: cars look for the animals' hit zones, not each zone for cars.
  LayerMask Sensed() const;

 private:
  void Enqueue();
  void Attach();
  bool IsRescaled() const;
  void Rebuild();
  Pose ShapePose() const;
  void FollowBody();
  void MoveAlone();

  bool queued = false;
  bool changed = false;
  Vec3 scale = kOne;
  Vec3 origin = kZero;  ///< metres from the object to the shape, along the object's axes
  Cluster alone;
  std::unique_ptr<btCollisionObject> obstacle;
};

/// Hands a notice to a collider's object, and to its body's if that is another.
void NotifyOwners(Collider& collider, const std::function<void(Component&)>& notice);

}  // namespace tarvik::detail
