#pragma once

#include <functional>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/time.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace tarvik {

class Collider;
struct Collision;
struct ControllerHit;

/// Names a delayed call, so that it can be cancelled.
enum class CallId : uint64_t { None };

/// Behaviour on a scene object. A subclass overrides the steps it needs; one that is itself
/// derived from declares them protected.
class Component : public Tracked {
 public:
  /// Not yet available in the constructor.
  SceneObject& Object() const { return *object; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Between its enable step and its disable step.
  bool IsActiveAndEnabled() const { return live; }
  /// Removes this component alone, at the end of the frame.
  void DestroyComponent();

  /// Runs the routine at once up to its next wait; one that was stopped goes on from where it
  /// stood. Nothing happens when it is running already, or on an inactive object. Deactivating the
  /// object stops its routines; disabling the component does not.
  Routine StartRoutine(Routine routine);
  /// From inside its own pass, the routine still reaches its next wait.
  void StopRoutine(const Routine& routine);
  void StopAllRoutines();

  /// Calls after that much scaled time, on an inactive object too, unless this is destroyed.
  CallId CallAfter(float seconds, std::function<void()> call);
  void CancelCall(CallId call);
  void CancelAllCalls();

  // Notices from the platform; see `SceneObject::Notify`.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnControllerHit(const ControllerHit&) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  /// The animator of this object has posed it, and hands and head may now be placed.
  virtual void OnInverseKinematics() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  /// This object or one above it has a new parent.
  virtual void OnParentChanged() {}
  virtual void OnLayerChanged() {}

 protected:
  /// Once, when the object is first active, enabled or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the component's first step or frame.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`.
  virtual void OnDestroy() {}

  /// Asks for `OnMoved`.
  void WatchPose();

 private:
  friend class SceneGraph;
  friend class SceneObject;
  friend class Scheduler;

  enum Step : uint8_t { kPhysicsStep, kFrame, kLateFrame, kInterfacePass, kStepCount };

  // Components run in the order they were enabled. These defaults take the component off the
  // step's list, so that a step costs nothing where it is not overridden.
  virtual void OnPhysicsStep() { Decline(kPhysicsStep); }
  virtual void OnFrame() { Decline(kFrame); }
  virtual void OnLateFrame() { Decline(kLateFrame); }
  virtual void OnInterfacePass() { Decline(kInterfacePass); }
  /// The world pose has changed since it was last read. It may only take note, not touch the scene.
  virtual void OnMoved() {}

  void Decline(Step step) { declinedSteps |= 1 << step; }

  SceneObject* object = nullptr;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool dying = false;
  uint8_t declinedSteps = 0;
  uint32_t enableCount = 0;
  uint32_t indexSlot = 0;
  std::vector<Routine> routines;
};

/// The components on active objects that `matches` accepts, in hierarchy order. It is asked about
/// one component of each concrete type.
std::vector<Component*> FindComponents(const std::function<bool(Component&)>& matches);

/// Every `T` on an active object, enabled or not, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> found;
  for (Component* component : FindComponents([](Component& c) { return !!dynamic_cast<T*>(&c); })) {
    found.emplace_back(dynamic_cast<T*>(component), component->Id());
  }
  return found;
}

/// The first of them, or none.
template <class T>
Ref<T> Find() {
  const std::vector<Ref<T>> all = FindAll<T>();
  return all.empty() ? Ref<T>() : all.front();
}

/// Runs a callback of `object`. What it throws is logged with the object's path, and the caller
/// goes on; only a `FatalError` passes.
void Guarded(const SceneObject& object, const std::function<void()>& callback);

}  // namespace tarvik
