#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace tarvik {

/// What a routine waits for, as in `co_await Seconds(2)`.
struct Wait {
  enum class Kind { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame };

  Kind kind = Kind::Frame;
  float seconds = 0;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
/// Scaled time, and never less than one frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// Goes on after this frame is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Timed work, written as a coroutine and run by `Component::StartRoutine`. Copies share the one
/// coroutine, so a holder can stop it and later start it again where it stood. A routine may
/// `co_await` another, which runs as a part of it.
///
/// A routine outlives the call that made it: give it values and `Ref`s, never references, and
/// write it as a member function rather than as a lambda that captures.
class Routine {
 public:
  struct State;
  struct promise_type;

  Routine() = default;

  explicit operator bool() const { return state != nullptr; }
  /// Started, and neither stopped nor at its end.
  bool IsRunning() const;
  bool IsDone() const;

 private:
  friend class Scheduler;

  std::shared_ptr<State> state;
};

struct Routine::promise_type {
  Wait wait;
  Routine inner;
  std::exception_ptr failure;

  Routine get_return_object();
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  std::suspend_always await_transform(Wait next);
  std::suspend_always await_transform(Routine routine);
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }
};

/// Ends on the first frame in which `condition` holds; at once when it already does.
Routine Until(std::function<bool()> condition);

}  // namespace tarvik
