/*
 * Keeps the launch options and the quit flag in one shared `Run`. The screen's size is part of
 * those options, so `Resize` changes what `Options` returns, and `SetOptions` replaces the size as
 * well.
 */
#include "platform/core/application.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/service.h"

namespace tarvik {
namespace {

struct Run {
  LaunchOptions options;
  bool quitting = false;
};

}  // namespace

namespace Application {

std::string_view Version() { return TARVIK_VERSION; }
const LaunchOptions& Options() { return Service<Run>().options; }
void SetOptions(LaunchOptions options) { Service<Run>().options = std::move(options); }
std::string AssetPath(std::string_view name) {
  return Format("{0}/{1}", Options().assetsFolder, name);
}
std::string DataPath(std::string_view name) {
  return Format("{0}/{1}", Options().dataFolder, name);
}
// Only raises a flag; the frame loop has to ask `IsQuitting`.
void Quit() { Service<Run>().quitting = true; }
bool IsQuitting() { return Service<Run>().quitting; }

}  // namespace Application

namespace Screen {

int Width() { return Application::Options().width; }
int Height() { return Application::Options().height; }

void Resize(int width, int height) {
  // A size of 0 by 0 becomes 1 by 1, so dividing by it stays defined.
  Service<Run>().options.width = std::max(width, 1);
  Service<Run>().options.height = std::max(height, 1);
}

}  // namespace Screen
}  // namespace tarvik
