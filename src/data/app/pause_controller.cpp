/*
 * Sets time scale and volume together, to 0 or 1; online it changes neither, even when asked to
 * resume.
 */
#include "data/app/pause_controller.h"

#include "data/save/game_data.h"
#include "data/sound/build_audio_listener.h"

namespace tarvik {

void PauseController::SetPause(bool value) {
  if (GameData::IsOnline()) return;
  const float level = value ? 0 : 1;
  Time::SetScale(level);
  if (const auto listener = Find<BuildAudioListener>()) listener->SetVolume(level);
}

}  // namespace tarvik
