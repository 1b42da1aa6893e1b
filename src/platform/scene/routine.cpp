/*
 * Connects the coroutine to the scheduler: awaiting stores a wait or an inner routine in the
 * promise and suspends, and the scheduler reads it there.
 */
#include "platform/scene/routine.h"

#include "platform/scene/detail/scheduler.h"

namespace tarvik {

bool Routine::IsRunning() const { return state && state->running; }
bool Routine::IsDone() const { return state && (state->failed || state->coroutine.done()); }

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine.state = std::make_shared<State>();
  routine.state->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
  return routine;
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
  wait = next;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
  // Used only if the awaited routine is empty: there is nothing to run, so it costs one frame.
  wait = NextFrame();
  inner = std::move(routine);
  return {};
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace tarvik
