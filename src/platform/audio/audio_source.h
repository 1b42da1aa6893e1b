#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace tarvik {

/// How a sound is played. Changes reach the sounds that are playing.
struct AudioSettings {
  float volume = 1;
  float pitch = 1;          ///< 2 is an octave up and twice as fast
  bool positional = false;  ///< heard from its object's place, rather than evenly in both ears
  float minDistance = 3;    ///< metres within which it has its full volume
  float maxDistance = 150;  ///< metres at which it has faded away
};

/// Plays one clip at a time, and any number of one-shots over it. Sounds run by real time, whatever
/// the time scale, and stop when the source is disabled.
class AudioSource : public Component, public AudioSettings {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnEnable = false;

  /// Plays `clip` from its start, or goes on after a pause. Nothing happens without a clip or on a
  /// source that is switched off.
  void Play();
  /// Sets `clip` and plays it.
  void Play(std::shared_ptr<AudioClip> newClip);
  /// Plays a clip once without cutting off the others; none is ignored.
  void PlayOnce(std::shared_ptr<AudioClip> shot, float volumeScale = 1);
  void Pause();
  /// Ends the one-shots too.
  void Stop();
  /// The clip or a one-shot is running.
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }
};

/// The ears. Of several the one enabled last hears; with none, the origin does.
class AudioListener : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tarvik
