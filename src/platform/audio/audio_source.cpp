/*
 * Turns calls on a source into changes to the mixer's list of voices, where a source knows its own
 * by id. New and resumed voices are heard from the mixer's next update, while stopped ones are
 * silenced at once. Listeners enter and leave a list there too, whose last entry hears.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/detail/mixer.h"
#include "platform/core/service.h"

namespace tarvik {
namespace {

/// Unlike `IsActiveAndEnabled` this holds before the enable step, so a create step can play.
bool CanSound(const AudioSource& source) {
  return source.IsEnabled() && source.Object().IsActive();
}

}  // namespace

void AudioSource::Play() {
  if (!clip || !CanSound(*this)) return;
  Mixer& mixer = Service<Mixer>();
  bool resumed = false;
  for (Voice& voice : mixer.voices) {
    if (voice.source.Id() != Id() || !voice.paused) continue;
    voice.paused = false;
    // Paused one-shots go on as well, but only a voice of the present clip counts as resumed. If
    // `clip` was changed during the pause, the old voice is stopped below and the new clip starts
    // from 0.
    resumed |= !voice.oneShot && voice.clip == clip;
  }
  if (resumed) return;
  // Leaves a source at most one voice that is not a one-shot.
  mixer.StopIf([this](const Voice& voice) { return voice.source.Id() == Id() && !voice.oneShot; });
  mixer.voices.push_back({.clip = clip, .source = this, .oneShot = false});
}

void AudioSource::Play(std::shared_ptr<AudioClip> newClip) {
  clip = std::move(newClip);
  Play();
}

void AudioSource::PlayOnce(std::shared_ptr<AudioClip> shot, float volumeScale) {
  if (!shot || !CanSound(*this)) return;
  Service<Mixer>().voices.push_back(
      {.clip = std::move(shot), .source = this, .volumeScale = volumeScale});
}

void AudioSource::Pause() {
  for (Voice& voice : Service<Mixer>().voices) {
    if (voice.source.Id() == Id()) voice.paused = true;
  }
}

void AudioSource::Stop() {
  Service<Mixer>().StopIf([this](const Voice& voice) { return voice.source.Id() == Id(); });
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Service<Mixer>().voices, [this](const Voice& voice) {
    return voice.source.Id() == Id() && !voice.paused;
  });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioListener::OnEnable() { Service<Mixer>().listeners.push_back(this); }

void AudioListener::OnDisable() {
  // With the last listener gone, the one enabled before it hears again.
  std::erase(Service<Mixer>().listeners, Ref<AudioListener>(this));
}

}  // namespace tarvik
