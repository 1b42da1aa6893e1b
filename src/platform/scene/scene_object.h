#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/math/math.h"
#include "platform/scene/layers.h"

namespace tarvik {

class Component;
class SceneObject;

/// The recipe of an object: a function that fills a fresh root with components and children.
/// An empty template reads as none.
struct Template {
  std::string name;
  std::function<void(SceneObject&)> build;

  explicit operator bool() const { return build != nullptr; }
};

/// Whether a search goes through inactive objects.
enum class Inactive { Skip, Include };

/// A thing in the scene: a name, a pose, children and the components that give it behaviour. It is
/// its own transform. Hold it by `Ref`; a reference is good only until the frame ends.
class SceneObject final : public Tracked {
 public:
  std::string name;
  std::string tag;

  /// A new object at the top of the scene.
  static SceneObject& Create(std::string name);
  ~SceneObject() override;

  /// The names from the top down, joined by '/'.
  std::string Path() const;
  int Layer() const { return layer; }
  SceneObject& SetLayer(int newLayer);
  SceneObject& SetLayerWithChildren(int newLayer);

  bool IsActiveSelf() const { return activeSelf; }
  /// Active, and so is every parent.
  bool IsActive() const { return active; }
  SceneObject& SetActive(bool value);
  /// Destroys this with its children at the end of the frame, or `delay` seconds later.
  void Destroy(float delay = 0);
  /// Will be destroyed at the end of this frame.
  bool IsDoomed() const;
  /// Keeps the top object above this, with all under it, across scene loads.
  void KeepAcrossScenes();

  // Hierarchy.
  /// A new child at this object's origin and on its layer.
  SceneObject& AddChild(std::string childName, Vec3 position = kZero, Quat rotation = kIdentity);
  Ref<SceneObject> Parent() const { return parent; }
  SceneObject& Root();
  /// A copy of the list, safe to walk while it changes.
  std::vector<Ref<SceneObject>> Children() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }
  /// The object at a path of names below this one, inactive ones included.
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// The first object of that name at any depth below this one, inactive ones included.
  Ref<SceneObject> FindDescendant(std::string_view wanted) const;
  /// True for `ancestor` itself too.
  bool IsUnder(const SceneObject& ancestor) const;
  /// None moves it to the top. Without `keepWorldPose` it keeps its local pose instead.
  void SetParent(Ref<SceneObject> newParent, bool keepWorldPose = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void DestroyChildren();

  // Pose, relative to the parent.
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEulerAngles() const { return tarvik::EulerAngles(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  SceneObject& SetLocalPosition(Vec3 position);
  SceneObject& SetLocalRotation(Quat rotation);
  SceneObject& SetLocalScale(Vec3 scale);

  // Pose in the world.
  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return tarvik::EulerAngles(Rotation()); }
  /// The product of the scales from the top down.
  Vec3 Scale() const { return World().scale; }
  Pose WorldPose() const { return {Position(), Rotation()}; }
  /// From local space to the world.
  const Mat4& Matrix() const { return World().matrix; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  SceneObject& SetPosition(Vec3 position);
  SceneObject& SetRotation(Quat rotation);
  SceneObject& SetWorldPose(const Pose& pose);
  /// Faces along `direction`; a zero direction changes nothing.
  void SetForward(Vec3 direction, Vec3 up = kUp);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetForward(point - Position(), up); }
  /// Moves by a world offset.
  void Move(Vec3 offset) { SetPosition(Position() + offset); }
  /// Turns about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  Vec3 PointToWorld(Vec3 point) const { return MultiplyPoint(Matrix(), point); }
  Vec3 PointToLocal(Vec3 point) const;
  Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
  Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

  // Components. A search may ask for a base class or an interface.
  /// On a living object the component is created and enabled before this returns; inside a
  /// scene's or a template's builder, or `BuildWhole`, that waits until the building ends.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return *component;
  }
  template <class T>
  Ref<T> Get() const;
  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const;
  /// Looks on this object first, then above it.
  template <class T>
  Ref<T> GetInParents() const;
  /// Looks on this object first, then below it in hierarchy order.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;

  /// Hands a notice to each created component of an active object, disabled ones too. What one of
  /// them throws is logged.
  void Notify(const std::function<void(Component&)>& notice);

 private:
  friend class Component;
  friend class SceneGraph;

  struct WorldPlacement {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
  };
  struct Attached {
    Component* component;
    Tracked* tracked;  ///< the same, for searches that cannot see `Component` yet
  };

  explicit SceneObject(std::string name);
  void Adopt(Component* component);
  const WorldPlacement& World() const {
    if (moved) Place();
    return world;
  }
  void Place() const;
  void MarkMoved();
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const;
  template <class T>
  void CollectBelow(std::vector<Ref<T>>& found, Inactive inactive) const;

  Vec3 localPosition = kZero;
  Quat localRotation = kIdentity;
  Vec3 localScale = kOne;
  mutable WorldPlacement world;
  mutable bool moved = true;
  /// Every child has moved since it was last placed, so that marking this one need not visit them.
  mutable bool childrenMoved = false;
  bool poseWatched = false;
  bool activeSelf = true;
  bool active = true;
  bool doomed = false;
  bool ending = false;  ///< its destruction has begun, and nothing can activate it again
  bool persistent = false;
  int layer = 0;
  uint64_t siblingOrder = 0;
  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  std::vector<Attached> components;
  std::shared_ptr<const Template> origin;
};

template <class T>
Ref<T> SceneObject::Get() const {
  for (const Attached& attached : components) {
    if (T* match = dynamic_cast<T*>(attached.tracked)) return {match, attached.tracked->Id()};
  }
  return {};
}

template <class T>
void SceneObject::Collect(std::vector<Ref<T>>& found) const {
  for (const Attached& attached : components) {
    if (T* match = dynamic_cast<T*>(attached.tracked)) {
      found.emplace_back(match, attached.tracked->Id());
    }
  }
}

template <class T>
void SceneObject::CollectBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
  Collect(found);
  for (const SceneObject* child : children) {
    if (child->activeSelf || inactive == Inactive::Include) child->CollectBelow(found, inactive);
  }
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
  std::vector<Ref<T>> found;
  Collect(found);
  return found;
}

template <class T>
Ref<T> SceneObject::GetInParents() const {
  const Ref<T> own = Get<T>();
  return own || !parent ? own : parent->GetInParents<T>();
}

template <class T>
Ref<T> SceneObject::GetInChildren(Inactive inactive) const {
  if (const Ref<T> own = Get<T>()) return own;
  for (const SceneObject* child : children) {
    if (!child->activeSelf && inactive == Inactive::Skip) continue;
    if (const Ref<T> found = child->GetInChildren<T>(inactive)) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Inactive inactive) const {
  std::vector<Ref<T>> found;
  CollectBelow(found, inactive);
  return found;
}

/// Runs `build` and only then wakes what it made: first every create step, then every enable step,
/// in hierarchy order. Calls may nest; the outermost one wakes.
void BuildWhole(const std::function<void()>& build);

/// Builds a template at its parent's origin (or where the template puts itself) and wakes it.
SceneObject& Instantiate(const Template& recipe, Ref<SceneObject> parent = {});
/// The same at a world pose.
SceneObject& Instantiate(const Template& recipe, const Pose& pose, Ref<SceneObject> parent = {});
/// Another tree like `original`, with its local pose and active state, under `parent`. It is built
/// afresh by the template that `original` was instantiated from, so that its wiring points into
/// the copy.
SceneObject& Copy(const SceneObject& original, Ref<SceneObject> parent);

/// The objects at the top of the scene, in order.
std::vector<Ref<SceneObject>> RootObjects();
// Active objects only, in hierarchy order. These walk the scene: keep what they find.
Ref<SceneObject> FindByName(std::string_view name);
Ref<SceneObject> FindByTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag);

}  // namespace tarvik
