/*
 * Moves each voice's time on once a frame, drops the voices that have ended and brings the device
 * in line with the rest. Time is kept here and not read from the device, so voices run and end
 * alike with no device, out of earshot or without a free channel.
 */
#include "platform/audio/detail/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/service.h"
#include "platform/scene/engine.h"

namespace tarvik {
namespace {

// Above zero, so that a voice always moves towards its end and OpenAL accepts the pitch.
constexpr float kLowestPitch = 0.01f;

float PitchOf(const Voice& voice) { return std::max(kLowestPitch, voice.settings.pitch); }

bool HasEnded(const Voice& voice) { return voice.second >= voice.clip->Length(); }

void Advance(Voice& voice) {
  if (voice.source) {
    voice.settings = *voice.source;
    voice.position = voice.source->Object().Position();
    voice.loop = !voice.oneShot && voice.source->loop;
  }
  // The frame in which a voice is started lies before it.
  if (voice.begun && !voice.paused) voice.second += Time::RealDelta() * PitchOf(voice);
  voice.begun = true;
  // The wrapped time stays below the length, so a looping voice never counts as ended: 2.3 s into
  // a 2 s clip becomes 0.3.
  if (voice.loop) voice.second = std::fmod(voice.second, voice.clip->Length());
}

}  // namespace

Mixer::Mixer() { Engine::On(Phase::Presentation).Add(this, &Mixer::Update); }

void Mixer::StopIf(const std::function<bool(const Voice&)>& matches) {
  for (Voice& voice : voices) {
    // Channels go back before the voices are erased, since the voice holds its channel's number.
    // One whose time is up may ring out; others are cut.
    if (matches(voice)) Silence(voice, !HasEnded(voice));
  }
  std::erase_if(voices, matches);
}

void Mixer::Update() {
  for (Voice& voice : voices) Advance(voice);
  StopIf(HasEnded);
  if (!device) return;
  device->SetVolume(Service<Clock>().held ? 0 : volume);
  const Pose ears = listeners.empty() ? Pose() : listeners.back()->Object().WorldPose();
  for (Voice& voice : voices) Sound(voice, ears);
}

void Mixer::Sound(Voice& voice, const Pose& ears) {
  const AudioSettings& settings = voice.settings;
  SoundDevice::Mix mix{Clamp01(settings.volume * voice.volumeScale), PitchOf(voice), voice.loop};
  bool inEarshot = true;
  if (settings.positional) {
    mix.offset = Inverse(ears.rotation) * (voice.position - ears.position);
    mix.fullDistance = settings.minDistance;
    const float distance = Length(mix.offset);
    inEarshot = distance < settings.maxDistance;
    // Fades over the outer half of the range, on top of the device's own falloff: with a maximum
    // of 150 m the factor at 112.5 m is 0.5.
    mix.gain *= 1 - InverseLerp(settings.maxDistance / 2, settings.maxDistance, distance);
  }

  if (voice.paused || !inEarshot) {
    Silence(voice, true);
  } else if (voice.channel == SoundDevice::kNoChannel) {
    // A voice that comes back into earshot joins at its present second. If no channel is free it
    // asks again at the next update.
    voice.channel = device->Start(voice.clip, static_cast<float>(voice.second), mix);
  } else {
    device->Adjust(voice.channel, mix);
  }
}

void Mixer::Silence(Voice& voice, bool cut) {
  if (voice.channel != SoundDevice::kNoChannel) device->Release(voice.channel, cut);
  voice.channel = SoundDevice::kNoChannel;
}

}  // namespace tarvik
