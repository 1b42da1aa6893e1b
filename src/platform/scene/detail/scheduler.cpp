/*
 * Runs coroutines and delayed calls against the clock. `Start` gives a routine its first pass at
 * once; a pass resumes it through `Advance` and, while it still runs, files its next wait in one
 * of three lists, from which `Wake` takes what is due. A stop raises the ticket in the routine's
 * shared state, so entries already filed lapse by themselves. Delayed calls have their own list
 * and fire after the frame's routines.
 */
#include "platform/scene/detail/scheduler.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/service.h"

namespace tarvik {
namespace {

/// Sixty frames of 1/60 s count as a second, whichever way the floats round.
constexpr double kSlack = 1e-6;

}  // namespace

void Scheduler::Start(Component& owner, const Routine& routine) {
  // During a pass the coroutine is already executing and must not be resumed again, so a routine
  // cannot restart itself from inside.
  if (!routine || routine.IsDone() || routine.IsRunning() || routine.state->inPass) return;
  if (!owner.Object().IsActive()) {
    Log::Warning("{0}: a routine cannot start on an inactive object", owner.Object().Path());
    return;
  }
  routine.state->owner = owner;
  routine.state->running = true;
  owner.routines.push_back(routine);
  Pass(routine);
}

// By value, since the erase below may destroy the very list entry that the caller passed.
void Scheduler::Stop(Routine routine) {
  if (!routine.IsRunning()) return;
  routine.state->running = false;
  ++routine.state->ticket;
  std::erase_if(routine.state->owner->routines,
                [&](const Routine& other) { return other.state == routine.state; });
}

std::optional<Wait> Scheduler::Advance(const Routine& routine) {
  Routine::promise_type& promise = routine.state->coroutine.promise();
  while (true) {
    // An awaited routine's wait becomes the outer one's. When it ends, the outer one resumes in
    // the same pass, without losing a frame.
    if (promise.inner && !promise.inner.IsDone()) {
      // One that was started by itself is only waited for.
      if (promise.inner.IsRunning()) return NextFrame();
      if (const auto wait = Advance(promise.inner)) return wait;
    }
    promise.inner = {};
    routine.state->coroutine.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (routine.IsDone()) return {};
    if (!promise.inner) return promise.wait;
  }
}

void Scheduler::Pass(Routine routine) {
  Routine::State& state = *routine.state;
  std::optional<Wait> wait;
  bool returned = false;
  state.inPass = true;
  Guarded(state.owner->Object(), [&] {
    wait = Advance(routine);
    returned = true;
  });
  state.inPass = false;
  // When an awaited routine throws, the outer coroutine is still suspended, so `done()` alone
  // would not show that it has ended.
  state.failed = !returned;

  if (!wait) {
    Stop(routine);
  } else if (state.running) {
    Sleep(routine, *wait);
  }
}

void Scheduler::Sleep(const Routine& routine, Wait wait) {
  const Clock& clock = Service<Clock>();
  Sleeper sleeper{routine, routine.state->ticket};
  if (wait.kind == Wait::Kind::PhysicsStep) return forStep.push_back(sleeper);
  if (wait.kind == Wait::Kind::EndOfFrame) return forEndOfFrame.push_back(sleeper);
  // Even `Seconds(0)` lasts until the next frame. At 2 s, `Seconds(1)` is due at 2.999999, so a
  // clock rounded just below 3 still wakes it.
  sleeper.firstFrame = clock.frame + 1;
  if (wait.kind == Wait::Kind::Seconds) sleeper.time = clock.now + wait.seconds - kSlack;
  if (wait.kind == Wait::Kind::RealSeconds)
    sleeper.realTime = clock.realNow + wait.seconds - kSlack;
  forFrame.push_back(sleeper);
}

void Scheduler::Wake(std::vector<Sleeper>& sleepers) {
  const Clock& clock = Service<Clock>();
  const auto isCurrent = [](const Sleeper& s) { return s.ticket == s.routine.state->ticket; };
  // Due entries leave the list before the first one runs, because a pass may file a new entry in
  // this same list.
  std::vector<Sleeper> due;
  std::erase_if(sleepers, [&](const Sleeper& sleeper) {
    if (!isCurrent(sleeper)) return true;
    if (clock.frame < sleeper.firstFrame || clock.now < sleeper.time ||
        clock.realNow < sleeper.realTime) {
      return false;
    }
    due.push_back(sleeper);
    return true;
  });
  for (const Sleeper& sleeper : due) {
    // An earlier pass in this loop may have stopped this routine.
    if (isCurrent(sleeper)) Pass(sleeper.routine);
  }
}

void Scheduler::AfterFrameStep() {
  Wake(forFrame);
  FireCalls();
}

CallId Scheduler::CallAfter(const Tracked& owner, SceneObject& object, float seconds,
                            std::function<void()> call) {
  const CallId id{++lastCall};
  const double time = Service<Clock>().now + std::max(0.f, seconds) - kSlack;
  // Upper bound puts a call behind others of equal time, so they fire in the order they were made.
  calls.insert(std::ranges::upper_bound(calls, time, {}, &Call::time),
               {id, owner.Id(), object, time, std::move(call)});
  return id;
}

void Scheduler::Cancel(const Tracked& owner, std::optional<CallId> call) {
  std::erase_if(calls,
                [&](const Call& c) { return c.owner == owner.Id() && (!call || c.id == *call); });
}

void Scheduler::FireCalls() {
  // A call made by one of these waits for the next frame, however short its delay.
  const CallId newest{lastCall};
  while (!calls.empty() && calls.front().time <= Service<Clock>().now &&
         calls.front().id <= newest) {
    // Taken out first, since the call may add or cancel others and so shift the list.
    const Call due = std::move(calls.front());
    calls.erase(calls.begin());
    if (due.owner.IsAlive()) Guarded(due.object, due.call);
  }
}

}  // namespace tarvik
