#pragma once

#include <memory>

namespace tarvik {

class Engine;

/// The window that the game is played in, at the size of `Screen`. It passes on what the player
/// does, and paces the frames by the wall clock.
class Window {
 public:
  /// The most that it shows; a faster game waits for the wall clock between frames.
  static constexpr int kMostFramesASecond = 60;

  /// Raises a `FatalError` when there is no display or no OpenGL ES 3.0.
  Window(const char* title, bool fullscreen);
  ~Window();

  /// Runs frames until the window is closed, the game quits or a signal asks the program to end.
  void Run(Engine& engine);
  /// Ends `Run` after the frame under way, and leaves the game running.
  void Close();

 private:
  struct Handles;

  void ApplyInputWishes();

  std::unique_ptr<Handles> handles;
};

}  // namespace tarvik
