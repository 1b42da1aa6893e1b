/*
 * Passes a component's requests on to the two services that do the work: the scene graph for
 * enabling, removal and search, the scheduler for routines and delayed calls.
 */
#include "platform/scene/component.h"

#include "platform/core/service.h"
#include "platform/scene/detail/guard.h"
#include "platform/scene/detail/scene_graph.h"
#include "platform/scene/detail/scheduler.h"

namespace tarvik {

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  // Set first, because `RefreshEnabled` reads the flag to choose between waking and disabling.
  enabled = value;
  Service<SceneGraph>().RefreshEnabled(*this);
}

void Component::DestroyComponent() { Service<SceneGraph>().Doom(*this); }

Routine Component::StartRoutine(Routine routine) {
  Service<Scheduler>().Start(*this, routine);
  return routine;
}

void Component::StopRoutine(const Routine& routine) { Service<Scheduler>().Stop(routine); }

// Ends only because stopping a routine takes it off this list.
void Component::StopAllRoutines() {
  while (!routines.empty()) StopRoutine(routines.back());
}

CallId Component::CallAfter(float seconds, std::function<void()> call) {
  return Service<Scheduler>().CallAfter(*this, *object, seconds, std::move(call));
}

void Component::CancelCall(CallId call) { Service<Scheduler>().Cancel(*this, call); }
// The empty id, `CallId::None`, stands for all calls of this component.
void Component::CancelAllCalls() { Service<Scheduler>().Cancel(*this, {}); }

void Component::WatchPose() {
  object->poseWatched = true;
  // Reading the pose arms the next notice.
  object->World();
}

std::vector<Component*> FindComponents(const std::function<bool(Component&)>& matches) {
  return Service<SceneGraph>().Find(matches);
}

// The path is put together only if the callback throws.
void Guarded(const SceneObject& object, const std::function<void()>& callback) {
  Guard([&] { return object.Path(); }, callback);
}

}  // namespace tarvik
