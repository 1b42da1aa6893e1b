/*
 * Keeps the tree of objects and takes their components through life: created, enabled, started,
 * run each step, disabled, destroyed. A change of activity is first spread down the tree as flags;
 * the components it touched then go to `Wake` or `Sleep`. Enabled components get turns in one list
 * per step, which `Run` walks, and a turn that has lapsed is dropped there later. Destruction is
 * queued and carried out by `DestroyDoomed`. Component steps may change the scene while any of
 * this runs, so lists are taken out before they are walked, and flags are set before a step is
 * called.
 */
#include "platform/scene/detail/scene_graph.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/scene/detail/guard.h"

namespace tarvik {

// Frees without calling any step; components get their last steps from `DestroyScene`.
SceneGraph::~SceneGraph() {
  for (SceneObject* root : std::exchange(roots, {})) Free(*root);
}

SceneObject& SceneGraph::Create(std::string name, SceneObject* parent) {
  auto* object = new SceneObject(std::move(name));
  Link(*object, parent);
  if (parent) {
    // A plain copy will do, as the new object has no components to wake yet.
    object->active = parent->active;
    object->layer = parent->layer;
  }
  return *object;
}

// Does not take the object off an earlier list; that needs `Unlink` first, while `parent` is still
// the old one. The order number only grows, so a new child comes last.
void SceneGraph::Link(SceneObject& object, SceneObject* parent) {
  object.parent = parent;
  if (parent) parent->childrenMoved = false;
  object.siblingOrder = ++lastOrder;
  SiblingsOf(object).push_back(&object);
}

void SceneGraph::Unlink(SceneObject& object) { std::erase(SiblingsOf(object), &object); }

std::vector<SceneObject*>& SceneGraph::SiblingsOf(const SceneObject& object) {
  return object.parent ? object.parent->children : roots;
}

void SceneGraph::Reorder(SceneObject& object, int index) {
  Unlink(object);
  std::vector<SceneObject*>& siblings = SiblingsOf(object);
  // Measured without the object itself; an index below 0 puts it first, one too large puts it
  // last.
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), &object);
  // All are numbered anew, because `Precedes` compares these numbers and they must agree with the
  // list.
  for (SceneObject* sibling : siblings) sibling->siblingOrder = ++lastOrder;
}

// Files the component under its concrete type. Its slot is remembered so that `Free` can take it
// out without a search.
void SceneGraph::Adopt(Component& component) {
  std::vector<Component*>& peers = byType[typeid(component)];
  component.indexSlot = peers.size();
  peers.push_back(&component);
  Wake({component});
}

// Hierarchy order, a parent before everything below it. Both sides are raised to the same depth
// and then climb together until they share a parent; roots share the null one.
bool SceneGraph::Precedes(const SceneObject* a, const SceneObject* b) {
  const auto depthOf = [](const SceneObject* object) {
    int depth = 0;
    while ((object = object->parent)) ++depth;
    return depth;
  };
  const int deeper = depthOf(a) - depthOf(b);
  for (int i = 0; i < deeper; ++i) a = a->parent;
  for (int i = 0; i > deeper; --i) b = b->parent;
  // They met, so one is above the other or they are the same. The higher one comes first, and an
  // object does not precede itself, as sorting requires.
  if (a == b) return deeper < 0;
  while (a->parent != b->parent) {
    a = a->parent;
    b = b->parent;
  }
  return a->siblingOrder < b->siblingOrder;
}

bool SceneGraph::Precedes(const Component* a, const Component* b) {
  if (a->object != b->object) return Precedes(a->object, b->object);
  for (const SceneObject::Attached& attached : a->object->components) {
    // Testing `b` first makes a component not precede itself.
    if (attached.component == b) return false;
    if (attached.component == a) return true;
  }
  return false;
}

std::vector<Component*> SceneGraph::Find(const std::function<bool(Component&)>& matches) const {
  std::vector<Component*> found;
  for (const auto& [type, components] : byType) {
    if (components.empty() || !matches(*components.front())) continue;
    std::ranges::copy_if(components, std::back_inserter(found),
                         [](const Component* component) { return component->object->active; });
  }
  // Found grouped by type, so the hierarchy order has to be restored.
  std::ranges::sort(found, [](const Component* a, const Component* b) { return Precedes(a, b); });
  return found;
}

void SceneGraph::Gather(const SceneObject& top, Components& found) {
  for (const SceneObject::Attached& attached : top.components) found.push_back(attached.component);
  for (const SceneObject* child : top.children) Gather(*child, found);
}

// The components are gathered before the first notice, so a notice may rearrange the tree without
// upsetting the walk.
void SceneGraph::NotifyTree(SceneObject& top, Inactive inactive,
                            const std::function<void(Component&)>& notice) {
  Components components;
  Gather(top, components);
  for (Component& component : components) {
    if (component.created && (component.object->active || inactive == Inactive::Include)) {
      Guarded(*component.object, [&] { notice(component); });
    }
  }
}

void SceneGraph::Call(Component& component, void (Component::*step)()) {
  Guard([&] { return component.object->Path(); }, [&] { (component.*step)(); });
}

// While a build runs, `Wake` only collects components. If a template instantiates another, the
// inner call returns at depth 1, and the outermost wakes everything together, so no component is
// created in a half-built tree.
void SceneGraph::BuildWhole(const std::function<void()>& build) {
  ++buildDepth;
  try {
    build();
  } catch (...) {
    // A builder may catch the failure of an inner build and go on, so only the outermost one drops
    // the list.
    if (--buildDepth == 0) built.clear();
    throw;
  }
  if (--buildDepth > 0) return;
  // Taken out first, since a component woken below may start a build of its own. A component may
  // be listed twice; its flags keep the steps from running twice.
  Components components = std::exchange(built, {});
  std::ranges::sort(components, [](const Ref<Component>& a, const Ref<Component>& b) {
    return Precedes(a.Get(), b.Get());
  });
  Wake(components);
}

SceneObject& SceneGraph::Instantiate(std::shared_ptr<const Template> recipe, SceneObject* parent,
                                     const std::function<void(SceneObject&)>& place) {
  if (!*recipe) throw std::logic_error("an empty template cannot be instantiated");
  SceneObject& object = Create(recipe->name, parent);
  object.origin = recipe;
  try {
    BuildWhole([&] {
      // Before, for a builder that looks where it stands; after, over any pose it has set.
      place(object);
      recipe->build(object);
      place(object);
    });
  } catch (...) {
    // Switched off so that components of the failed object that still wait in an outer build are
    // passed over by `Wake`.
    object.SetActive(false).Destroy();
    throw;
  }
  return object;
}

// Runs the template again instead of copying state: of the original, only the top object's name,
// local pose and own active flag carry over.
SceneObject& SceneGraph::Copy(const SceneObject& original, SceneObject* parent) {
  if (!original.origin) throw std::logic_error(original.Path() + " was not made from a template");
  return Instantiate(original.origin, parent, [&](SceneObject& copy) {
    copy.name = original.name;
    copy.SetLocalPosition(original.localPosition)
        .SetLocalRotation(original.localRotation)
        .SetLocalScale(original.localScale)
        .SetActive(original.activeSelf);
  });
}

// Changes all flags before any component step runs. Where an object's state stays as it was, as
// with a child switched off by itself, nothing below can change and the walk stops.
void SceneGraph::SpreadActivity(SceneObject& object, Components& touched) {
  const bool active =
      object.activeSelf && !object.ending && (!object.parent || object.parent->active);
  if (active == object.active) return;
  object.active = active;
  for (const SceneObject::Attached& attached : object.components)
    touched.push_back(attached.component);
  for (SceneObject* child : object.children) SpreadActivity(*child, touched);
}

void SceneGraph::RefreshActivity(SceneObject& object) {
  Components touched;
  SpreadActivity(object, touched);
  object.active ? Wake(touched) : Sleep(touched);
}

void SceneGraph::RefreshEnabled(Component& component) {
  if (!component.enabled) {
    Disable(component);
  } else if (component.created) {
    // Through `Wake` and not `Enable`, so that it waits for a build in progress.
    Wake({component});
  }
}

// Any step may toggle any object, so each component's state is read again when its turn comes.
void SceneGraph::Wake(const Components& components) {
  if (buildDepth > 0) {
    built.insert(built.end(), components.begin(), components.end());
    return;
  }
  for (Component& component : components) {
    if (component.created || component.dying || !component.object->active) continue;
    component.created = true;
    Call(component, &Component::OnCreate);
  }
  // A second pass, so that every `OnCreate` of the group comes before the first `OnEnable`, and
  // components can rely on each other there.
  for (Component& component : components) Enable(component);
}

void SceneGraph::Sleep(const Components& components) {
  for (Component& component : components) {
    if (component.object->active) continue;
    Disable(component);
    // A component may switch its object on again as it is disabled, and keep its routines.
    if (!component.object->active) component.StopAllRoutines();
  }
}

// May be called freely: a component that is live, dying, not created, or switched off is left
// alone.
void SceneGraph::Enable(Component& component) {
  if (component.live || component.dying || !component.created) return;
  if (!component.enabled || !component.object->active) return;
  component.live = true;
  // A component that has yet to start gets its turns from `RunStarts`, just before `OnStart`.
  if (component.started) {
    Enlist(component);
  } else {
    starting.push_back(component);
  }
  Call(component, &Component::OnEnable);
}

void SceneGraph::Disable(Component& component) {
  if (!component.live) return;
  component.live = false;
  // Makes all turns handed out so far lapse, without searching the lists. A component enabled
  // again gets new turns at the end.
  ++component.enableCount;
  Call(component, &Component::OnDisable);
}

void SceneGraph::Enlist(Component& component) {
  for (int step = 0; step < Component::kStepCount; ++step) {
    // Bit n stands for step n: a value of 2 means that `kFrame`, step 1, is declined.
    if (!(component.declinedSteps >> step & 1))
      turns[step].push_back({component, component.enableCount});
  }
}

void SceneGraph::RunStarts() {
  // `OnStart` may enable further components, which then start in this same call.
  while (!starting.empty()) {
    for (const Ref<Component>& component : std::exchange(starting, {})) {
      // The entry may be out of date: the component is gone, disabled, or was listed twice and has
      // started.
      if (!component || !component->live || component->started) continue;
      component->started = true;
      Enlist(component);
      Call(component, &Component::OnStart);
    }
  }
}

// Starts come first, so no component gets a step before its `OnStart`.
void SceneGraph::Run(Component::Step step, void (Component::*operation)()) {
  RunStarts();
  const auto lapsed = [step](const Turn& turn) {
    const Component* component = turn.component.Get();
    return !component || component->enableCount != turn.enableCount ||
           component->declinedSteps >> step & 1;
  };
  std::vector<Turn>& list = turns[step];
  bool anyLapsed = false;
  // By index: whatever is enabled meanwhile joins the end, and waits for the next round.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (lapsed(list[i])) {
      anyLapsed = true;
    } else {
      Call(list[i].component, operation);
    }
  }
  // Only after the round, as erasing earlier would shift the indexes. A turn that lapses during
  // its own call is dropped in the next round at the latest.
  if (anyLapsed) std::erase_if(list, lapsed);
}

void SceneGraph::Doom(SceneObject& object) {
  if (!std::exchange(object.doomed, true)) doomedObjects.push_back(object);
}

void SceneGraph::DestroyDoomed() {
  // Last steps may doom more, so this goes on until both lists stay empty.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      Finish(component);
      // Detached only after its last step, in which it is still on its object.
      std::erase_if(component->object->components, [&](const SceneObject::Attached& attached) {
        return attached.component == component.Get();
      });
      Free(*component);
    }
    Destroy(std::exchange(doomedObjects, {}));
  }
}

void SceneGraph::DestroyScene(bool withPersistent) {
  // Again and again, for what the last steps of the old objects have made.
  do {
    DestroyDoomed();
    for (SceneObject* root : roots) {
      if (withPersistent || !root->persistent) Doom(*root);
    }
  } while (!doomedObjects.empty());
}

// All are disabled, then all take their last step, and only then is any of them gone.
void SceneGraph::Destroy(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) {
    if (!object) continue;
    // Keeps the object inactive even if a step switches it on again.
    object->ending = true;
    RefreshActivity(object);
  }
  // A last step may add components or children, so the tree is gathered again until a pass finds
  // no component that is not yet dying.
  for (bool more = true; more;) {
    Components components;
    for (const Ref<SceneObject>& object : objects) {
      if (object) Gather(object, components);
    }
    more = std::ranges::any_of(components, [](const Component& c) { return !c.dying; });
    for (Component& component : components) Finish(component);
  }
  for (const Ref<SceneObject>& object : objects) {
    // It may have gone already, below another object in this list.
    if (!object) continue;
    Unlink(object);
    Free(*object);
  }
}

// `dying` is set first: a second call does nothing, and no step can enable the component again.
// Routines are stopped last, to catch those that the last steps started.
void SceneGraph::Finish(Component& component) {
  if (std::exchange(component.dying, true)) return;
  Disable(component);
  if (component.created) Call(component, &Component::OnDestroy);
  component.StopAllRoutines();
}

// Leaves the parent's list alone, so a caller that keeps the parent must `Unlink` first.
void SceneGraph::Free(SceneObject& object) {
  object.Retire();
  for (SceneObject* child : std::exchange(object.children, {})) Free(*child);
  for (const SceneObject::Attached& attached : std::exchange(object.components, {}))
    Free(*attached.component);
  delete &object;
}

void SceneGraph::Free(Component& component) {
  std::vector<Component*>& peers = byType[typeid(component)];
  // The last peer moves into the gap: of A, B, C, freeing A puts C in slot 0. If the component is
  // itself the last, both assignments change nothing.
  peers[component.indexSlot] = peers.back();
  peers.back()->indexSlot = component.indexSlot;
  peers.pop_back();
  component.Retire();
  delete &component;
}

}  // namespace tarvik
