#pragma once

#include "platform/audio/audio.h"

namespace tarvik {

/// The handle that the interface and the pause have on the volume of everything.
class BuildAudioListener : public Component {
 public:
  /// 0 is silent, 1 is full.
  float Volume() const { return Audio::Volume(); }
  void SetVolume(float volume) { Audio::SetVolume(volume); }
};

}  // namespace tarvik
