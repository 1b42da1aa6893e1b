/*
 * Starts a co-op level, setting the online flag before the load so that the level finds it set.
 */
#include "online/lobby/online_level_ui.h"

#include "data/save/game_data.h"
#include "data/scenes/scene_loader.h"

namespace tarvik {

void OnlineLevelUI::OnCreate() { controller = Find<Drumo::SceneLoader>(); }

void OnlineLevelUI::Play() {
  GameData::SetIsOnline(true);
  controller->LoadSceneBehaviour(CurrentLevel);
}

}  // namespace tarvik
