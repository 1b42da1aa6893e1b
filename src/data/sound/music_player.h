#pragma once

#include "platform/audio/audio_source.h"

namespace tarvik {

/// Plays a scene's tracks one after another on the audio source of its object, for as long as it is
/// enabled. Switched on again, it goes on with the next track.
class MusicPlayer : public Component {
 public:
  std::vector<std::shared_ptr<AudioClip>> playlist;
  float duration = 0.5f;   ///< the fewest real seconds between two switches
  bool randomize = false;  ///< shuffle each time it is enabled
  Event<bool> enableEvent;

  void SwitchEnableState();
  void RandomizePlaylist();

 private:
  void OnCreate() override { source = Object().Get<AudioSource>(); }
  void OnEnable() override;
  void OnDisable() override;
  Routine PlayTracks();

  Ref<AudioSource> source;
  int index = -1;
  float lastChangeTime = 0;
};

}  // namespace tarvik
