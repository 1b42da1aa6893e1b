/*
 * Turns input that arrives at any moment into a picture that holds still for a whole frame.
 * `InputFeed` writes the fed half of `InputState`, and `BeginFrame`, run in the engine's input
 * phase, carries it over to the half that `Input` reads. Keys and fingers queue their changes and
 * show one a frame, while motion, wheel and text add up and start again from nothing. Capture and
 * typing belong to neither half and take effect at once.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <utility>
#include <vector>

#include "platform/core/service.h"
#include "platform/input/input_feed.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"

namespace tarvik {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

using Keys = std::bitset<size_t(Key::Count)>;

/// One press of one finger. Its changes queue up, and each frame shows the next of them.
struct Finger {
  struct Change {
    TouchPhase phase;
    Vec2 position;
  };

  int id;
  // The position that `Next` gave out last, from which the next delta is measured.
  Vec2 shown;
  std::deque<Change> changes;
  bool lifted = false;

  Vec2 Latest() const { return changes.empty() ? shown : changes.back().position; }

  void Move(Vec2 position) {
    if (position == Latest()) return;
    // Moves between two frames merge into one, but a `Began` is kept. Began at (5, 5), then moves
    // to (6, 5) and (9, 5), leave two changes: begun at (5, 5) and moved to (9, 5).
    if (!changes.empty() && changes.back().phase == TouchPhase::Moved) changes.pop_back();
    changes.push_back({TouchPhase::Moved, position});
  }

  // Ends the finger where it was last fed. It stays in `fingers` until its queue has been shown,
  // but `FingerDown` no longer finds it.
  void Lift(TouchPhase how) {
    changes.push_back({how, Latest()});
    lifted = true;
  }

  Touch Next() {
    if (changes.empty()) return {id, TouchPhase::Still, shown};
    const Change change = changes.front();
    changes.pop_front();
    // `exchange` gives the old `shown` while storing the new one, so the delta spans exactly what
    // this change moves.
    return {id, change.phase, change.position,
            change.position - std::exchange(shown, change.position)};
  }
};

/// What adds up over a frame.
struct Sums {
  std::string text;
  Vec2 motion;
  Vec2 capturedMotion;
  float wheel = 0;
};

struct InputState : Tracked {
  InputState() {
    Engine::On(Phase::Input).Add(this, &InputState::BeginFrame);
    Scenes::OnUnloaded().Add(this, [this] { captured = false; });
  }

  void BeginFrame() {
    sums = std::exchange(fedSums, {});
    mouse = fedMouse;
    tilt = fedTilt;
    usesKeys = fedUsesKeys;
    // Must be copied before the flips below, since `WasPressed` and `WasReleased` compare the two.
    heldBefore = held;
    for (size_t key = 0; key < held.size(); ++key) {
      if (keyFlips[key] == 0) continue;
      // One flip a frame: a key pressed and let go between two frames has 2 flips, so it is held
      // in the first frame and released in the second.
      --keyFlips[key];
      held.flip(key);
    }
    touches.clear();
    for (Finger& finger : fingers) {
      // A second tap under the same id waits until the first has been seen to end.
      if (std::ranges::count(touches, finger.id, &Touch::id) == 0) touches.push_back(finger.Next());
    }
    // Comes after the touches are copied, so the frame that shows the last change still lists the
    // finger.
    std::erase_if(fingers, [](const Finger& f) { return f.lifted && f.changes.empty(); });
  }

  // At most one finger per id is down, because `TouchDown` lifts the earlier one first. The
  // pointer holds only until `fingers` next grows or shrinks.
  Finger* FingerDown(int id) {
    for (Finger& finger : fingers) {
      if (finger.id == id && !finger.lifted) return &finger;
    }
    return nullptr;
  }

  void Lift(int id, TouchPhase how) {
    if (Finger* finger = FingerDown(id)) finger->Lift(how);
  }

  /// False when the key was that way already.
  bool SetKey(Key key, bool down) {
    if (fedKeys[size_t(key)] == down) return false;
    fedKeys[size_t(key)] = down;
    // Keeps the rule that `fedKeys` differs from `held` just where the count of flips is odd, so
    // `held` catches up once they are all shown.
    ++keyFlips[size_t(key)];
    return true;
  }

  // As fed.
  std::vector<Finger> fingers;
  Keys fedKeys;
  std::array<int, size_t(Key::Count)> keyFlips{};  ///< changes that no frame has shown yet
  Sums fedSums;
  Vec2 fedMouse;
  Vec3 fedTilt;
  bool fedUsesKeys = true;

  // As this frame sees it.
  std::vector<Touch> touches;
  Keys held;
  Keys heldBefore;
  Sums sums;
  Vec2 mouse;
  Vec3 tilt;
  bool usesKeys = true;

  bool captured = false;
  bool typing = false;
};

InputState& State() { return Service<InputState>(); }

// Gives 1 even when both keys are held, so an axis stays within -1 to 1 and opposite keys cancel
// out to 0.
float EitherHeld(Key letter, Key arrow) {
  return !Input::IsTyping() && (Input::IsHeld(letter) || Input::IsHeld(arrow)) ? 1 : 0;
}

}  // namespace

namespace Input {

std::span<const Touch> Touches() { return State().touches; }

bool IsHeld(Key key) { return State().held[size_t(key)]; }
bool WasPressed(Key key) { return IsHeld(key) && !State().heldBefore[size_t(key)]; }
bool WasReleased(Key key) { return !IsHeld(key) && State().heldBefore[size_t(key)]; }

float Value(Axis axis) {
  switch (axis) {
    case Axis::Horizontal:
      return EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left);
    case Axis::Vertical:
      return EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down);
    case Axis::MouseX:
      return MouseMotion().x * kAxisPerPixel;
    case Axis::MouseY:
      return MouseMotion().y * kAxisPerPixel;
    case Axis::Wheel:
      return State().sums.wheel * kAxisPerNotch;
  }
  return 0;
}

const std::string& TypedText() { return State().sums.text; }
void SetTyping(bool typing) { State().typing = typing; }
bool IsTyping() { return State().typing; }

Vec2 MousePosition() { return State().mouse; }
Vec2 MouseMotion() { return State().sums.motion; }
Vec2 CapturedMotion() { return State().sums.capturedMotion; }

void CapturePointer(bool captured) {
  State().captured = captured;
  // Ends a touch that the button has already begun, as a captured pointer makes none.
  if (captured) State().Lift(kMouseFinger, TouchPhase::Cancelled);
}

bool IsPointerCaptured() { return State().captured; }

bool UsesKeys() { return State().usesKeys; }

Vec3 Tilt() { return State().tilt; }

}  // namespace Input

namespace InputFeed {

void TouchDown(int id, Vec2 position) {
  State().fedUsesKeys = id == Input::kMouseFinger;
  // A second press without a lift between them cancels the first, which keeps one finger down per
  // id.
  State().Lift(id, TouchPhase::Cancelled);
  // `shown` starts at the same position, so the touch begins with a delta of zero.
  State().fingers.push_back({id, position, {{TouchPhase::Began, position}}});
}

void TouchMove(int id, Vec2 position) {
  if (Finger* finger = State().FingerDown(id)) finger->Move(position);
}

void TouchUp(int id, Vec2 position) {
  // Moves first, since `Lift` ends the touch at the latest position it knows.
  TouchMove(id, position);
  State().Lift(id, TouchPhase::Ended);
}

void KeyDown(Key key) {
  if (key != Key::Back && !State().typing) State().fedUsesKeys = true;
  // Typing comes before `SetKey`, so a key that repeats while down types again but counts no new
  // press.
  if (key == Key::Backspace) Type("\b");
  if (key == Key::Return) Type("\n");
  // `SetKey` stands first so that the press is recorded even while the pointer is captured; only
  // the touch is left out.
  if (State().SetKey(key, true) && key == Key::MouseLeft && !State().captured) {
    TouchDown(Input::kMouseFinger, State().fedMouse);
  }
}

void KeyUp(Key key) {
  State().SetKey(key, false);
  // Does nothing if capturing the pointer has already cancelled the touch.
  if (key == Key::MouseLeft) State().Lift(Input::kMouseFinger, TouchPhase::Ended);
}

void Type(std::string_view text) { State().fedSums.text += text; }

void MouseMove(Vec2 position, Vec2 motion) {
  State().fedMouse = position;
  State().fedSums.motion += motion;
  // Decided as the motion arrives, not when the frame begins, so motion from before the capture
  // stays out even within the same frame.
  if (State().captured) State().fedSums.capturedMotion += motion;
  if (motion != Vec2(0, 0)) State().fedUsesKeys = true;
  TouchMove(Input::kMouseFinger, position);
}

void Wheel(float notches) {
  State().fedSums.wheel += notches;
  State().fedUsesKeys = true;
}
void Tilt(Vec3 gravity) { State().fedTilt = gravity; }

void Pause(bool paused) {
  Engine::Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Focus(bool focused) {
  if (!focused) {
    InputState& state = State();
    // `Lift` changes the fingers but not the vector, so the loop may go on; fingers lifted already
    // are passed over.
    for (const Finger& finger : state.fingers) state.Lift(finger.id, TouchPhase::Cancelled);
    // Goes through `SetKey` rather than clearing the bits, so the frames still show each held key
    // as released.
    for (int key = 0; key < int(Key::Count); ++key) state.SetKey(Key(key), false);
    state.captured = false;
  }
  Engine::Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

}  // namespace InputFeed
}  // namespace tarvik
