#include "content/game.h"

#include "content/levels/forest.h"
#include "content/sound/sounds.h"
#include "content/templates/animal_templates.h"
#include "data/catalogs/load_catalogs.h"
#include "hunt/layers.h"
#include "platform/scene/scenes.h"

namespace tarvik {
namespace {

void RegisterResources() {
  Sounds::Register();
  RegisterAnimalTemplates();
}

/// The game opens on the first scene. The preloader is found by being the last.
void RegisterScenes() { Scenes::Add({"Forest", BuildForest}); }

}  // namespace

void RegisterGame() {
  LoadCatalogs();
  Layer::SetPhysicsRules();
  RegisterResources();
  RegisterScenes();
}

}  // namespace tarvik
