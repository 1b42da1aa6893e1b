/*
 * Starts scene loads, and hands a target to the preloader scene through a shared service.
 */
#include "data/scenes/scene_loader.h"

#include "platform/core/service.h"
#include "platform/scene/scenes.h"

namespace tarvik::Drumo {

SceneLoader::Storage& SceneLoader::Storage::Instance() { return Service<Storage>(); }

void SceneLoader::LoadScene(int buildSceneIndex, bool usePreloader, bool async) {
  if (usePreloader) {
    Storage::Instance() = {.sceneIndex = buildSceneIndex, .loadScene = true};
    Scenes::LoadInBackground(Scenes::Count() - 1);
  } else if (async) {
    Scenes::LoadInBackground(buildSceneIndex);
  } else {
    Scenes::Load(buildSceneIndex);
  }
}

void SceneLoader::OnStart() {
  storage = Storage::Instance();
  if (!storage.loadScene) return;
  // Emptied before the load, so a loader starting in the target scene finds nothing pending; the
  // member copy still holds the index.
  Storage::clear();
  Scenes::LoadInBackground(storage.sceneIndex);
}

}  // namespace tarvik::Drumo
