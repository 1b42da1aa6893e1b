#include "content/game.h"

#include "content/sound/sounds.h"
#include "platform/scene/scenes.h"

namespace tarvik {
namespace {

void RegisterResources() { Sounds::Register(); }

/// The game opens on the first scene. The preloader is found by being the last.
void RegisterScenes() {}

}  // namespace

void RegisterGame() {
  RegisterResources();
  RegisterScenes();
}

}  // namespace tarvik
