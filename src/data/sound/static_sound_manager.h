#pragma once

#include "platform/audio/audio_source.h"

namespace tarvik {

/// Music that goes on across scene loads, on the audio source of its object. The first manager is
/// kept; a newcomer leaves again unless it is marked to take over.
class StaticSoundManager : public Component {
 public:
  bool playOnAwake = true;
  /// A track repeats until the source is stopped or paused; then the next one plays.
  std::vector<std::shared_ptr<AudioClip>> musicLoop;
  bool overrideLoop = false;     ///< as a newcomer, hand the tracks to the kept manager
  bool destroyInstance = false;  ///< as a newcomer, replace the kept manager
  bool stopSound = false;        ///< do not start the music when kept

  static Ref<StaticSoundManager> Instance() { return instance; }
  AudioSource& Audio() const { return *audio; }

  void PlayCurrent();
  void PlayNext();
  /// Back to the first track.
  void Reset();
  void Play() { audio->Play(); }
  void Pause() { audio->Pause(); }
  void Stop() { audio->Stop(); }

 private:
  static constexpr int kNoTrack = -1;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void Leave();

  static inline Ref<StaticSoundManager> instance;
  Ref<AudioSource> audio;
  int currentSoundIndex = 0;
};

}  // namespace tarvik
