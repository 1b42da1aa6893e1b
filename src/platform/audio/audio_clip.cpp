/*
 * Keeps a sound as a length and a function that makes its samples, called anew by each `Render`.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace tarvik {

// At least one sample long, so a looping voice can wrap its time by the length.
AudioClip::AudioClip(std::string name, float seconds, std::function<Samples()> generate)
    : name(std::move(name)),
      seconds(std::max(seconds, 1.f / kSampleRate)),
      generate(std::move(generate)) {}

AudioClip::Samples AudioClip::Render() const {
  Samples samples = generate ? generate() : Samples();
  samples.resize(std::lround(seconds * kSampleRate));
  return samples;
}

}  // namespace tarvik
