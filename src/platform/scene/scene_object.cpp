/*
 * Implements the scene tree's objects: names, layers, activity, lookup and placement. Changes to
 * the tree's structure and life go through the scene graph, which holds the roots and does the
 * destroying. Local position, rotation and scale are the source of truth; the world placement is a
 * cache that `MarkMoved` invalidates downwards and `Place` rebuilds from the parent. World setters
 * therefore convert into the parent's space and end in the local setters.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/service.h"
#include "platform/scene/detail/scene_graph.h"
#include "platform/scene/detail/scheduler.h"

namespace tarvik {
namespace {

SceneGraph& Graph() { return Service<SceneGraph>(); }

/// An axis scaled to nothing keeps no trace of where a point was.
Vec3 Divide(Vec3 v, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
  return v;
}

void GatherActive(SceneObject& object, const auto& matches, std::vector<Ref<SceneObject>>& found) {
  // An inactive object hides its whole subtree from the search. Those found come parents first,
  // then children in sibling order.
  if (!object.IsActive()) return;
  if (matches(object)) found.push_back(object);
  for (int i = 0; i < object.ChildCount(); ++i) GatherActive(object.Child(i), matches, found);
}

std::vector<Ref<SceneObject>> FindActive(std::string SceneObject::*field, std::string_view wanted) {
  std::vector<Ref<SceneObject>> found;
  for (SceneObject* root : Graph().Roots()) {
    GatherActive(
        *root, [&](const SceneObject& object) { return object.*field == wanted; }, found);
  }
  return found;
}

Ref<SceneObject> First(const std::vector<Ref<SceneObject>>& objects) {
  return objects.empty() ? nullptr : objects.front();
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
  return Graph().Create(std::move(name), nullptr);
}

std::string SceneObject::Path() const { return parent ? parent->Path() + '/' + name : name; }

SceneObject& SceneObject::SetLayer(int newLayer) {
  if (newLayer < 0 || newLayer >= kLayerCount) throw std::out_of_range("no such layer");
  // Setting the same layer again sends no notice.
  if (layer == newLayer) return *this;
  layer = newLayer;
  Notify(&Component::OnLayerChanged);
  return *this;
}

SceneObject& SceneObject::SetLayerWithChildren(int newLayer) {
  // Children go first, so a layer out of range throws at the deepest first child, before anything
  // has changed.
  for (SceneObject& child : Children()) child.SetLayerWithChildren(newLayer);
  return SetLayer(newLayer);
}

SceneObject& SceneObject::SetActive(bool value) {
  if (activeSelf == value) return *this;
  activeSelf = value;
  Graph().RefreshActivity(*this);
  return *this;
}

void SceneObject::Destroy(float delay) {
  if (delay > 0) {
    // The call belongs to this object, and the scheduler drops a call whose owner is gone, so the
    // captured `this` is not used after destruction.
    Service<Scheduler>().CallAfter(*this, *this, delay, [this] { Destroy(); });
  } else {
    Graph().Doom(*this);
  }
}

// Doom counts for everything below a doomed object, though only the object itself carries the
// flag.
bool SceneObject::IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
// The mark goes on the root whichever object is asked, so a child cannot be kept without its tree.
void SceneObject::KeepAcrossScenes() { Root().persistent = true; }

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position, Quat rotation) {
  return Graph()
      .Create(std::move(childName), this)
      .SetLocalPosition(position)
      .SetLocalRotation(rotation);
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

// A copy, so callers may add, move or remove children while they walk it.
std::vector<Ref<SceneObject>> SceneObject::Children() const {
  return {children.begin(), children.end()};
}

// Follows "wing/tip" one name at a time and takes the first child of each name. If two children
// are called "wing" and only the second has a "tip", nothing is found.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
  if (child == children.end()) return {};
  return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

// Depth first: a match deep under the first child wins over a direct second child of that name.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
  for (SceneObject* child : children) {
    if (child->name == wanted) return child;
    if (const Ref<SceneObject> found = child->FindDescendant(wanted)) return found;
  }
  return {};
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPose) {
  if (newParent.Get() == parent) return;
  // `IsUnder` also holds for the object itself, so this rejects both itself and its descendants,
  // either of which would close the tree into a loop.
  if (newParent && newParent->IsUnder(*this)) {
    throw std::logic_error(Path() + " cannot be put under itself");
  }
  // Read before the unlinking, while the old parent still determines them.
  const Pose pose = WorldPose();
  const Vec3 scale = Scale();
  Graph().Unlink(*this);
  Graph().Link(*this, newParent.Get());
  // The local values may stay the same, and their setters then return early, so the cached world
  // placement has to be invalidated here.
  MarkMoved();
  // Scale is divided by the new parent's: a world scale of 6 under a parent scaled by 2 becomes a
  // local 3.
  if (keepWorldPose)
    SetWorldPose(pose).SetLocalScale(parent ? Divide(scale, parent->Scale()) : scale);
  Graph().RefreshActivity(*this);
  SceneGraph::NotifyTree(*this, Inactive::Include, &Component::OnParentChanged);
}

int SceneObject::SiblingIndex() const {
  const std::vector<SceneObject*>& siblings = Graph().SiblingsOf(*this);
  return std::ranges::find(siblings, this) - siblings.begin();
}

void SceneObject::SetSiblingIndex(int index) { Graph().Reorder(*this, index); }

void SceneObject::DestroyChildren() {
  // Walks the live list, which relies on dooming a child without unlinking it at once.
  for (SceneObject* child : children) child->Destroy();
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
  if (localPosition == position) return *this;
  localPosition = position;
  MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
  if (localRotation == rotation) return *this;
  // Brought back to unit length, so that rounding in repeated turns does not build up.
  localRotation = glm::normalize(rotation);
  MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
  if (localScale == scale) return *this;
  localScale = scale;
  MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
  return SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
  return SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

SceneObject& SceneObject::SetWorldPose(const Pose& pose) {
  return SetPosition(pose.position).SetRotation(pose.rotation);
}

void SceneObject::SetForward(Vec3 direction, Vec3 up) {
  // A zero direction gives no heading, so the rotation stays as it is.
  if (Normalized(direction) != kZero) SetRotation(LookRotation(direction, up));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  // Turns the offset from the point as well as the object. Half a turn about the y axis through
  // (5, 0, 0) takes an object from (7, 0, 0) to (3, 0, 0).
  SetWorldPose({point + turn * (Position() - point), turn * Rotation()});
}

// Undoes the placements from the root down, each in the reverse order: position, rotation, scale.
// Under an unturned root at (10, 0, 0) with scale 2, the point (14, 0, 0) becomes (2, 0, 0).
Vec3 SceneObject::PointToLocal(Vec3 point) const {
  const Vec3 inParent = parent ? parent->PointToLocal(point) : point;
  return Divide(Inverse(localRotation) * (inParent - localPosition), localScale);
}

void SceneObject::Place() const {
  world = {Compose(localPosition, localRotation, localScale), localRotation, localScale};
  if (parent) {
    const WorldPlacement& above = parent->World();
    world = {above.matrix * world.matrix, above.rotation * localRotation, above.scale * localScale};
    // This child is now up to date, so the parent's next move must walk its children again.
    // Without this, `MarkMoved` would skip them and leave a stale placement.
    parent->childrenMoved = false;
  }
  moved = false;
}

// Everything below an object that has moved has moved too, so the walk can stop there. A bird is
// moved twice a frame, to its place and then round, and nothing below it is placed in between.
void SceneObject::MarkMoved() {
  // A watched object thus gets one `OnMoved` for any number of moves until it is placed again.
  if (moved) return;
  moved = true;
  // Still true if no child has been placed since the last walk; they are all marked already.
  if (!std::exchange(childrenMoved, true)) {
    for (SceneObject* child : children) child->MarkMoved();
  }
  if (poseWatched) {
    for (const Attached& attached : components) attached.component->OnMoved();
  }
}

void SceneObject::Adopt(Component* component) {
  // Set before the graph is told, so that the component can already reach its object there.
  component->object = this;
  components.push_back({component, component});
  Graph().Adopt(*component);
}

void SceneObject::Notify(const std::function<void(Component&)>& notice) {
  // By index, since a notice may add a component.
  for (size_t i = 0, count = components.size(); i < count && active; ++i) {
    Component& component = *components[i].component;
    if (component.created) Guarded(*this, [&] { notice(component); });
  }
}

void BuildWhole(const std::function<void()>& build) { Graph().BuildWhole(build); }

SceneObject& Instantiate(const Template& recipe, Ref<SceneObject> parent) {
  // Copied into shared ownership, so that the graph may hold the recipe longer than the caller's
  // reference lives.
  return Graph().Instantiate(std::make_shared<Template>(recipe), parent.Get(), [](SceneObject&) {});
}

SceneObject& Instantiate(const Template& recipe, const Pose& pose, Ref<SceneObject> parent) {
  return Graph().Instantiate(std::make_shared<Template>(recipe), parent.Get(),
                             [pose](SceneObject& object) { object.SetWorldPose(pose); });
}

SceneObject& Copy(const SceneObject& original, Ref<SceneObject> parent) {
  return Graph().Copy(original, parent.Get());
}

std::vector<Ref<SceneObject>> RootObjects() {
  return {Graph().Roots().begin(), Graph().Roots().end()};
}

Ref<SceneObject> FindByName(std::string_view name) {
  return First(FindActive(&SceneObject::name, name));
}
Ref<SceneObject> FindByTag(std::string_view tag) { return First(FindAllByTag(tag)); }
std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag) {
  return FindActive(&SceneObject::tag, tag);
}

}  // namespace tarvik
