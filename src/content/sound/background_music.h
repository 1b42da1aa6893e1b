#pragma once

#include <vector>

#include "content/sound/sounds.h"

namespace tarvik {

class Toggle;

/// Gives a scene its tracks. The music of the first scene goes on across every load, and takes up
/// the tracks of each later scene in place of its own. It is silent where the player has switched
/// music off.
void AddMusic(const std::vector<Sounds::Path>& tracks);

/// Makes the toggle switch the music, in this scene and all later ones.
void ControlMusic(Toggle& toggle);

}  // namespace tarvik
