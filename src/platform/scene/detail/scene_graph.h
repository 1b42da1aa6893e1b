#pragma once

#include <array>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"

namespace tarvik {

/// Owns every scene object and component, and takes them through their lives.
class SceneGraph {
 public:
  SceneGraph() = default;
  SceneGraph(const SceneGraph&) = delete;
  ~SceneGraph();

  SceneObject& Create(std::string name, SceneObject* parent);
  void Link(SceneObject& object, SceneObject* parent);
  void Unlink(SceneObject& object);
  std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);
  const std::vector<SceneObject*>& Roots() const { return roots; }
  void Reorder(SceneObject& object, int index);
  void Adopt(Component& component);

  void BuildWhole(const std::function<void()>& build);
  SceneObject& Instantiate(std::shared_ptr<const Template> recipe, SceneObject* parent,
                           const std::function<void(SceneObject&)>& place);
  SceneObject& Copy(const SceneObject& original, SceneObject* parent);

  /// Wakes or puts to sleep what a change of the object's flag or parent has touched.
  void RefreshActivity(SceneObject& object);
  void RefreshEnabled(Component& component);

  void RunStarts();
  void RunPhysicsSteps() { Run(Component::kPhysicsStep, &Component::OnPhysicsStep); }
  void RunFrameSteps() { Run(Component::kFrame, &Component::OnFrame); }
  void RunLateSteps() { Run(Component::kLateFrame, &Component::OnLateFrame); }
  void RunInterfacePass() { Run(Component::kInterfacePass, &Component::OnInterfacePass); }

  void Doom(SceneObject& object);
  void Doom(Component& component) { doomedComponents.push_back(component); }
  void DestroyDoomed();
  void DestroyScene(bool withPersistent);

  std::vector<Component*> Find(const std::function<bool(Component&)>& matches) const;
  /// Hands a notice to the created components of a whole tree.
  static void NotifyTree(SceneObject& top, Inactive inactive,
                         const std::function<void(Component&)>& notice);

 private:
  using Components = std::vector<Ref<Component>>;

  /// A component's place on a step's list, which lapses when it is disabled.
  struct Turn {
    Ref<Component> component;
    uint32_t enableCount;
  };

  static bool Precedes(const SceneObject* a, const SceneObject* b);
  static bool Precedes(const Component* a, const Component* b);
  static void Gather(const SceneObject& top, Components& found);
  static void SpreadActivity(SceneObject& object, Components& touched);
  static void Call(Component& component, void (Component::*step)());

  void Wake(const Components& components);
  void Sleep(const Components& components);
  void Enable(Component& component);
  void Disable(Component& component);
  void Enlist(Component& component);
  void Run(Component::Step step, void (Component::*operation)());
  void Destroy(const std::vector<Ref<SceneObject>>& objects);
  void Finish(Component& component);
  void Free(SceneObject& object);
  void Free(Component& component);

  std::vector<SceneObject*> roots;
  uint64_t lastOrder = 0;
  std::unordered_map<std::type_index, std::vector<Component*>> byType;

  int buildDepth = 0;
  Components built;  ///< waiting for the building to end
  Components starting;
  std::array<std::vector<Turn>, Component::kStepCount> turns;
  std::vector<Ref<SceneObject>> doomedObjects;
  Components doomedComponents;
};

}  // namespace tarvik
