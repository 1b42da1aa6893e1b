#pragma once

#include "platform/audio/audio_source.h"
#include "platform/audio/detail/sound_device.h"

namespace tarvik {

/// One playing of one clip.
struct Voice {
  std::shared_ptr<AudioClip> clip;
  Ref<AudioSource> source;  ///< none for a sound at a point
  bool oneShot = true;
  float volumeScale = 1;
  AudioSettings settings;
  Vec3 position;
  bool loop = false;
  bool paused = false;
  bool begun = false;
  double second = 0;
  SoundDevice::Channel channel = SoundDevice::kNoChannel;
};

/// Keeps every voice's time by the engine's clock, and gives those in earshot to the device.
class Mixer : public Tracked {
 public:
  std::vector<Voice> voices;
  std::vector<Ref<AudioListener>> listeners;
  float volume = 1;
  std::unique_ptr<SoundDevice> device;

  Mixer();
  void StopIf(const std::function<bool(const Voice&)>& matches);

 private:
  void Update();
  void Sound(Voice& voice, const Pose& ears);
  void Silence(Voice& voice, bool cut);
};

}  // namespace tarvik
