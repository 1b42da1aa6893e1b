#include "content/game.h"

#include "platform/scene/scenes.h"

namespace tarvik {
namespace {

void RegisterResources() {}

/// The game opens on the first scene. The preloader is found by being the last.
void RegisterScenes() {}

}  // namespace

void RegisterGame() {
  RegisterResources();
  RegisterScenes();
}

}  // namespace tarvik
