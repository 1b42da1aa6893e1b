#pragma once

#include "platform/scene/scene_object.h"

namespace tarvik {

class GameController;
struct HuntScreen;

/// Adds the round's clock, the scores, the log, the chat and the panels of a room to the hunt's
/// screen, and wires them to the components on `room`.
void BuildOnlineScreen(const HuntScreen& screen, GameController& game, SceneObject& room);
/// For the world's canvas.
void BuildNameTag(SceneObject& root);

}  // namespace tarvik
