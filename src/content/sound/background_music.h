#pragma once

#include "content/sound/sounds.h"

namespace tarvik {

class MusicPlayer;
class Toggle;

/// Adds a scene's music. It is silent where the player has switched music off.
MusicPlayer& AddMusic(Sounds::Path track);

/// Makes the toggle switch the music, for this scene and all later ones.
void ControlMusic(Toggle& toggle, MusicPlayer& music);

}  // namespace tarvik
