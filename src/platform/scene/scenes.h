#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"

namespace tarvik {

/// One entry of the scene list.
struct SceneRecipe {
  std::string name;
  /// Makes the scene's objects with `SceneObject::Create`; none wakes before it returns.
  std::function<void()> build;
  /// Slow work that fills resources ahead of `build`. A background load runs one each frame, so
  /// the scene before it keeps moving.
  std::vector<std::function<void()>> preparations = {};
};

/// How a load is getting on.
struct SceneLoad {
  float progress = 0;
  bool isDone = false;
};

/// The scene list. A load happens between frames and spares persistent objects; of several asked
/// for meanwhile the last holds. An unknown index or name throws.
namespace Scenes {

void Add(SceneRecipe recipe);
int Count();
std::vector<std::string> Names();
/// -1 when no scene has that name.
int IndexOf(std::string_view name);
/// -1 and the empty name before the first load.
int ActiveIndex();
std::string ActiveName();

void Load(int index);
void Load(std::string_view name);
std::shared_ptr<const SceneLoad> LoadInBackground(int index);
std::shared_ptr<const SceneLoad> LoadInBackground(std::string_view name);

/// Raised when the old scene is gone, before the next is built.
Event<>& OnUnloaded();
/// Raised when the new scene is built and enabled, before its start steps.
Event<>& OnLoaded();

/// Moves a pending load on; the engine calls it between frames.
void Advance();

}  // namespace Scenes
}  // namespace tarvik
