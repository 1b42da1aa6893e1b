#include "content/game.h"

#include "content/sound/sounds.h"
#include "content/levels/forest.h"
#include "platform/scene/scenes.h"

namespace tarvik {
namespace {

void RegisterResources() { Sounds::Register(); }

/// The game opens on the first scene. The preloader is found by being the last.
void RegisterScenes() { Scenes::Add({"Forest", BuildForest}); }

}  // namespace

void RegisterGame() {
  RegisterResources();
  RegisterScenes();
}

}  // namespace tarvik
