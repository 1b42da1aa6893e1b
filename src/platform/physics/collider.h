#pragma once

#include <memory>

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace tarvik {

class Mesh;
class Rigidbody;
class TerrainData;
namespace detail {
struct Fixture;
struct Geometry;
}  // namespace detail

/// A shape that rays hit and bodies bump into or, as a trigger, that reports what is inside it.
/// It follows its object's pose and scale, and moves with the nearest `Rigidbody` on or above that
/// object. Notices go to its own object, and to that body's.
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return trigger; }
  Collider& SetTrigger(bool value = true);
  /// The shape's middle, in the object's space.
  Vec3 Center() const { return center; }
  Collider& SetCenter(Vec3 value);
  /// 0 is ice, 1 is rubber. A body takes that of its first solid collider.
  float Friction() const { return friction; }
  Collider& SetFriction(float value);

  /// The body it moves with, or none.
  Ref<Rigidbody> Body() const;
  /// Empty while it is switched off.
  Bounds WorldBounds() const;

 protected:
  explicit Collider(Vec3 center = kZero);

  /// Sets one of the shape's measures.
  template <class T>
  void Reshape(T& measure, T value) {
    measure = std::move(value);
    Reshape();
  }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct detail::Fixture;

  virtual detail::Geometry MakeGeometry(Vec3 scale) const = 0;
  void Reshape();
  void OnCreate() override;
  void OnMoved() override;
  void OnParentChanged() override;
  void OnLayerChanged() override;

  Vec3 center;
  bool trigger = false;
  float friction = 0.6f;
  std::unique_ptr<detail::Fixture> fixture;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(center), size(size) {}

  Vec3 Size() const { return size; }
  void SetSize(Vec3 value) { Reshape(size, value); }

 private:
  detail::Geometry MakeGeometry(Vec3 scale) const override;

  Vec3 size;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero)
      : Collider(center), radius(radius) {}

  float Radius() const { return radius; }
  void SetRadius(float value) { Reshape(radius, value); }

 private:
  detail::Geometry MakeGeometry(Vec3 scale) const override;

  float radius;
};

enum class CapsuleAxis { X, Y, Z };

/// Its height runs along `axis` and includes both round ends.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = kZero,
                           CapsuleAxis axis = CapsuleAxis::Y)
      : Collider(center), radius(radius), height(height), axis(axis) {}

  float Radius() const { return radius; }
  void SetRadius(float value) { Reshape(radius, value); }
  float Height() const { return height; }
  void SetHeight(float value) { Reshape(height, value); }

 private:
  detail::Geometry MakeGeometry(Vec3 scale) const override;

  float radius;
  float height;
  CapsuleAxis axis;
};

/// The triangles of a mesh, or the hull round them. It is always the hull as a trigger and as a
/// solid part of a body.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh = nullptr, bool convex = false)
      : mesh(std::move(mesh)), convex(convex) {}

  const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
  /// Set it again after changing the mesh.
  void SetMesh(std::shared_ptr<const Mesh> value) { Reshape(mesh, std::move(value)); }

 private:
  detail::Geometry MakeGeometry(Vec3 scale) const override;

  std::shared_ptr<const Mesh> mesh;
  bool convex;
};

/// Solid ground, placed like a `Terrain` with the same data. The heights must not change
/// afterwards.
class TerrainCollider : public Collider {
 public:
  explicit TerrainCollider(std::shared_ptr<const TerrainData> data) : data(std::move(data)) {}

 private:
  detail::Geometry MakeGeometry(Vec3 scale) const override;

  std::shared_ptr<const TerrainData> data;
};

/// A contact, as one of its two sides is told of it. An exit names only who took part.
struct Collision {
  Ref<Collider> collider;  ///< the other side
  Ref<Rigidbody> body;     ///< the other side's body, or none
  Ref<Collider> ownCollider;
  Vec3 point;
  Vec3 normal;            ///< from the other side towards this one
  Vec3 relativeVelocity;  ///< the other side's less this one's, before they met
};

}  // namespace tarvik
