#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/application.h"

namespace tarvik {

/// The two programs that run the game.
enum class Program { Game, Pilot };

/// A checked command line.
struct Launch {
  LaunchOptions options;  ///< the data folder is empty when none was named
  std::string scene;      ///< empty for the first
  bool fullscreen = false;
  std::optional<int64_t> utcSeconds;
};

/// A main function: reads the command line and calls `run`. A bad option or an exception becomes a
/// message on standard error and a status other than 0.
int RunProgram(Program program, int argc, char** argv, const std::function<void(Launch)>& run);

/// On a fresh engine: opens the store, registers the game and asks for the opening scene.
void StartGame(const Launch& launch);

}  // namespace tarvik
