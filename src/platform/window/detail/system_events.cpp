/*
 * Empties SDL's event queue and passes the events on as input, pause, quit and screen size.
 * Positions leave here in pixels with y counted upward, while SDL counts from the top. The window
 * is measured after the queue is drained, so mouse events are converted with the scale from the
 * previous measurement.
 */
#include "platform/window/detail/system_events.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/input/input_feed.h"

namespace tarvik {
namespace {

// Marks a slot in `fingers` whose finger has lifted, free for the next one.
constexpr std::pair<SDL_TouchID, SDL_FingerID> kNoFinger{-1, -1};

void FeedKey(std::optional<Key> key, Uint8 state) {
  if (!key) return;
  if (state == SDL_PRESSED) {
    InputFeed::KeyDown(*key);
  } else {
    InputFeed::KeyUp(*key);
  }
}

// Goes by the key's place on the keyboard, not the letter that the user's layout gives it. A key
// whose name KeyNamed does not know yields nothing, and FeedKey drops it.
std::optional<Key> KeyAt(SDL_Scancode place) {
  if (place == SDL_SCANCODE_AC_BACK) return Key::Back;
  if (place == SDL_SCANCODE_KP_ENTER) return Key::Return;
  return KeyNamed(SDL_GetScancodeName(place));
}

}  // namespace

void SystemEvents::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  Measure();
}

void SystemEvents::Measure() {
  int width = 0, height = 0, points = 0;
  SDL_GL_GetDrawableSize(&window, &width, &height);
  SDL_GetWindowSize(&window, &points, nullptr);
  // Without a usable size the last one stands, which also keeps the division below off zero.
  if (width <= 0 || height <= 0 || points <= 0) return;
  // Above 1 on dense displays: 1600 pixels across 800 points give 2.
  pixelsPerPoint = static_cast<float>(width) / points;
  if (width != Screen::Width() || height != Screen::Height()) Screen::Resize(width, height);
}

void SystemEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return SetHidden(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(KeyAt(event.key.keysym.scancode), event.key.state);
    case SDL_TEXTINPUT:
      return InputFeed::Type(event.text.text);
    case SDL_MOUSEMOTION:
      // SDL's y grows downward, so the movement is negated to match ToScreen.
      return InputFeed::MouseMove(ToScreen(event.motion.x, event.motion.y),
                                  Vec2(event.motion.xrel, -event.motion.yrel));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleButton(event.button);
    case SDL_MOUSEWHEEL:
      return InputFeed::Wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_SENSORUPDATE:
      return HandleTilt(event.sensor);
  }
}

void SystemEvents::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Losing focus is not hiding: a window can stay in view without it, so this does not go
      // through SetHidden.
      return InputFeed::Focus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetHidden(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return SetHidden(false);
  }
}

void SystemEvents::HandleButton(const SDL_MouseButtonEvent& event) {
  // The pointer moves first, so that the press or release happens at the place the event gives.
  InputFeed::MouseMove(ToScreen(event.x, event.y), {});
  if (event.button == SDL_BUTTON_LEFT) FeedKey(Key::MouseLeft, event.state);
  if (event.button == SDL_BUTTON_RIGHT) FeedKey(Key::MouseRight, event.state);
  if (event.button == SDL_BUTTON_MIDDLE) FeedKey(Key::MouseMiddle, event.state);
}

void SystemEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
  // A touch pad has fingers too, but they belong to the mouse pointer.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  const FingerName name{event.touchId, event.fingerId};
  // Looks for the finger's own slot, then a freed one, then adds one at the end. Slots are never
  // erased, so the index serves as a steady id: with fingers 0 and 1 down, lifting 0 leaves the
  // other as 1, and the next finger to land becomes 0.
  auto place = std::ranges::find(fingers, name);
  if (place == fingers.end()) place = std::ranges::find(fingers, kNoFinger);
  if (place == fingers.end()) place = fingers.insert(place, name);
  *place = event.type == SDL_FINGERUP ? kNoFinger : name;

  const int id = static_cast<int>(place - fingers.begin());
  // SDL gives fingers as shares of the window from its top left: (0.25, 0.25) on an 800 by 600
  // screen becomes (200, 450).
  const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
  if (event.type == SDL_FINGERDOWN) InputFeed::TouchDown(id, position);
  if (event.type == SDL_FINGERMOTION) InputFeed::TouchMove(id, position);
  if (event.type == SDL_FINGERUP) InputFeed::TouchUp(id, position);
}

void SystemEvents::HandleTilt(const SDL_SensorEvent& event) {
  // The sensor reports the push against gravity, in the axes of the upright device.
  const Vec3 g = Vec3(event.data[0], event.data[1], event.data[2]) / -SDL_STANDARD_GRAVITY;
  // The sensor's axes stay with the device while the picture turns, so gravity is turned to match.
  // In landscape, a pull of (-1, 0, 0) becomes (0, -1, 0), straight down the screen.
  switch (SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(&window))) {
    case SDL_ORIENTATION_LANDSCAPE:
      return InputFeed::Tilt({-g.y, g.x, g.z});
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return InputFeed::Tilt({g.y, -g.x, g.z});
    default:
      return InputFeed::Tilt(g);
  }
}

void SystemEvents::SetHidden(bool value) {
  // Minimizing and going to the background can both report the same change, so only a real change
  // is passed on.
  if (std::exchange(hidden, value) != value) InputFeed::Pause(value);
}

Vec2 SystemEvents::ToScreen(int x, int y) const {
  // Scales points to pixels, then flips y: 100 points down at scale 2 on a screen 1200 pixels high
  // is 1000.
  return {x * pixelsPerPoint, Screen::Height() - y * pixelsPerPoint};
}

}  // namespace tarvik
