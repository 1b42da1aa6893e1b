/*
 * Offers sound as free functions over the shared `Mixer` service. Playing only adds a voice to its
 * list, and the mixer gives it to the device at a later update.
 */
#include "platform/audio/audio.h"

#include "platform/audio/detail/mixer.h"
#include "platform/core/log.h"
#include "platform/core/service.h"

namespace tarvik::Audio {
namespace {

void Open(std::unique_ptr<SoundDevice> (*open)()) {
  auto& device = Service<Mixer>().device;
  // A device that is already open stays, so whichever of the speakers and the recorder opens first
  // is kept.
  if (!device) device = open();
  if (!device) Log::Warning("No sound device: the game runs silent.");
}

}  // namespace

float Volume() { return Service<Mixer>().volume; }
void SetVolume(float volume) { Service<Mixer>().volume = Clamp01(volume); }

void PlayAt(std::shared_ptr<AudioClip> clip, Vec3 position, float volume) {
  if (!clip) return;
  // With no source to copy from at each update, the voice keeps these settings to its end.
  Service<Mixer>().voices.push_back({.clip = std::move(clip),
                                     .settings = {.volume = volume, .positional = true},
                                     .position = position});
}

std::vector<std::string> Playing() {
  std::vector<std::string> names;
  // New voices go to the back of the list, which gives the order by age.
  for (const Voice& voice : Service<Mixer>().voices) {
    if (!voice.paused) names.push_back(voice.clip->Name());
  }
  return names;
}

void OpenDevice() { Open(SoundDevice::OpenSpeakers); }
void OpenRecorder() { Open(SoundDevice::OpenRecorder); }

std::vector<Vec2> Record(float seconds) {
  const auto& device = Service<Mixer>().device;
  return device ? device->Record(seconds) : std::vector<Vec2>();
}

}  // namespace tarvik::Audio
