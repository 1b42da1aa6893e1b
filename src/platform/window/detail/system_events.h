#pragma once

#include <SDL.h>

#include <utility>
#include <vector>

#include "platform/math/math.h"

namespace tarvik {

/// Turns SDL's events into `InputFeed` calls, and keeps `Screen` at the window's size.
class SystemEvents {
 public:
  explicit SystemEvents(SDL_Window& window) : window(window) {}

  void Pump();
  bool IsHidden() const { return hidden; }

 private:
  using FingerName = std::pair<SDL_TouchID, SDL_FingerID>;

  void Measure();
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleButton(const SDL_MouseButtonEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandleTilt(const SDL_SensorEvent& event);
  void SetHidden(bool value);
  Vec2 ToScreen(int x, int y) const;

  SDL_Window& window;
  float pixelsPerPoint = 1;
  bool hidden = false;
  std::vector<FingerName> fingers;  ///< a touch's id is its place here; a free place is `kNoFinger`
};

}  // namespace tarvik
