#pragma once

#include <string>
#include <string_view>

#include "platform/math/math.h"

namespace tarvik {

/// What a program tells the engine when it starts.
struct LaunchOptions {
  std::string dataFolder;    ///< where saves go; it must exist
  std::string assetsFolder;  ///< catalogs, texts and shaders
  std::string server;        ///< HOST:PORT of the room server; empty for the one on this machine
  int width = 1280;          ///< pixels
  int height = 720;
  uint64_t seed = 0;
};

/// The running program.
namespace Application {

std::string_view Version();
const LaunchOptions& Options();
void SetOptions(LaunchOptions options);
/// The full path of a file in the assets folder or in the data folder.
std::string AssetPath(std::string_view name);
std::string DataPath(std::string_view name);

/// Asks the program to end after this frame.
void Quit();
bool IsQuitting();

}  // namespace Application

/// The surface that is drawn on. Screen points count pixels from its bottom left.
namespace Screen {

int Width();
int Height();
inline Vec2 Size() { return Vec2(Width(), Height()); }
void Resize(int width, int height);

}  // namespace Screen
}  // namespace tarvik
