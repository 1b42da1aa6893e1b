/*
 * Builds Bullet shapes from collider settings and tells the physics world when they change.
 * Setters and scene callbacks only mark the fixture, or add it to the world and remove it. Each
 * `MakeGeometry` bakes the scale into a new shape, except for terrain, which ignores it. What a
 * mesh or terrain becomes also depends on `Body()`, so a new parent counts as a change of shape.
 */
#include "platform/physics/collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/physics/capsule_controller.h"
#include "platform/physics/detail/fixture.h"
#include "platform/physics/detail/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "platform/render/mesh.h"

namespace tarvik {

using namespace detail;

namespace {

constexpr float kThinnest = 1e-3f;  // metres

Geometry Nothing() { return {.shape = std::make_unique<btEmptyShape>()}; }

Geometry HullOf(const Mesh& mesh, Vec3 scale) {
  // About its own middle, which is then the natural centre of mass.
  const Vec3 middle = mesh.LocalBounds().Center() * scale;
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vertex& vertex : mesh.vertices) {
    // False puts off the bounds until `recalcLocalAabb`, which must follow `setMargin` because
    // they include the margin.
    hull->addPoint(ToBullet(vertex.position * scale - middle), false);
  }
  hull->optimizeConvexHull();
  hull->setMargin(kShapeMargin);
  hull->recalcLocalAabb();
  return {.shape = std::move(hull), .offset = middle};
}

Geometry TrianglesOf(const Mesh& mesh, Vec3 scale) {
  auto triangles = std::make_shared<btTriangleMesh>();
  const auto corner = [&](size_t index) {
    return ToBullet(mesh.vertices.at(mesh.indices[index]).position * scale);
  };
  // Leaves out an incomplete last triangle: 8 indices give two triangles. Adding to `i` instead of
  // subtracting from the unsigned size keeps an empty mesh from wrapping round.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  // Bullet's shape only points at the triangles, so the geometry has to hold them as well.
  return {triangles, std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true)};
}

}  // namespace

Collider::Collider(Vec3 center) : center(center), fixture(std::make_unique<Fixture>(*this)) {}
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool value) {
  Reshape(trigger, value);
  return *this;
}

Collider& Collider::SetCenter(Vec3 value) {
  Reshape(center, value);
  return *this;
}

Collider& Collider::SetFriction(float value) {
  Reshape(friction, std::max(value, 0.f));
  return *this;
}

// The nearest active body wins, and a switched-off one is passed over. A controller ends the
// search before any body on its own object is looked at.
Ref<Rigidbody> Collider::Body() const {
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    if (object->Get<CapsuleController>()) break;
    const Ref<Rigidbody> body = object->Get<Rigidbody>();
    if (body && body->IsActiveAndEnabled()) return body;
  }
  return {};
}

Bounds Collider::WorldBounds() const {
  TheWorld().Sync();
  return fixture->cluster ? fixture->Placed().WorldBounds() : Bounds();
}

void Collider::Reshape() { fixture->NoteChanged(); }
void Collider::OnCreate() { WatchPose(); }
void Collider::OnEnable() { TheWorld().Add(*fixture); }
void Collider::OnDisable() { TheWorld().Remove(*fixture); }
void Collider::OnMoved() { fixture->NoteMoved(); }
void Collider::OnParentChanged() { Reshape(); }
// `MeshCollider` picks hull or triangles partly by layer.
void Collider::OnLayerChanged() { Reshape(); }

Geometry BoxCollider::MakeGeometry(Vec3 scale) const {
  const Vec3 half = glm::max(glm::abs(size * scale) / 2.f, kThinnest);
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  // Bullet takes the margin out of the half extents, so it may not exceed the thinnest of them.
  box->setMargin(std::min({kShapeMargin, half.x, half.y, half.z}));
  return {.shape = std::move(box)};
}

Geometry SphereCollider::MakeGeometry(Vec3 scale) const {
  // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 2, 3) gives
  // 1.5.
  const Vec3 radii = glm::abs(scale * radius);
  return {.shape =
              std::make_unique<btSphereShape>(std::max({radii.x, radii.y, radii.z, kThinnest}))};
}

Geometry CapsuleCollider::MakeGeometry(Vec3 scale) const {
  const int along = static_cast<int>(axis);
  const Vec3 radii = glm::abs(scale * radius);
  const float round = std::max({radii[(along + 1) % 3], radii[(along + 2) % 3], kThinnest});
  // Bullet counts the height without the round ends: height 2 and radius 0.5 leave 1. A height
  // below the diameter leaves 0, which is a sphere.
  const float straight = std::max(std::abs(height * scale[along]) - 2 * round, 0.f);
  if (axis == CapsuleAxis::X) return {.shape = std::make_unique<btCapsuleShapeX>(round, straight)};
  if (axis == CapsuleAxis::Z) return {.shape = std::make_unique<btCapsuleShapeZ>(round, straight)};
  return {.shape = std::make_unique<btCapsuleShape>(round, straight)};
}

Geometry MeshCollider::MakeGeometry(Vec3 scale) const {
  if (!mesh || mesh->TriangleCount() == 0) return Nothing();
  // Bullet's triangle mesh shape is for static geometry, so a tangible part of a body gets a hull.
  const bool solidPart = Body() && TheWorld().Rules().IsTangible(Object().Layer());
  return convex || IsTrigger() || solidPart ? HullOf(*mesh, scale) : TrianglesOf(*mesh, scale);
}

Geometry TerrainCollider::MakeGeometry(Vec3) const {
  if (!data || Body()) return Nothing();
  const auto [low, high] = std::ranges::minmax(data->Heights());
  auto field = std::make_unique<btHeightfieldTerrainShape>(
      data->CellsX() + 1, data->CellsZ() + 1, data->Heights().data(), low, high, 1, false);
  field->setLocalScaling({data->CellSize(), 1, data->CellSize()});
  // Bullet centres a height field between its lowest and highest points, so heights from 2 to 10
  // need an offset of 6.
  const Vec3 middle(data->Size().x / 2, (low + high) / 2, data->Size().y / 2);
  return {data, std::move(field), middle, data.get()};
}

}  // namespace tarvik
