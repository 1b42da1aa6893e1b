#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarvik {

/// A named mono sound. Its length is known from the start, and its samples are made only when it
/// is really heard, so that a silent run never pays for them.
class AudioClip {
 public:
  static constexpr int kSampleRate = 32000;  ///< samples a second
  using Samples = std::vector<float>;        ///< each in -1..1

  /// Without `generate` the clip is silence of that length.
  AudioClip(std::string name, float seconds, std::function<Samples()> generate = {});

  const std::string& Name() const { return name; }
  float Length() const { return seconds; }
  /// Makes the samples, cut or padded to the clip's length.
  Samples Render() const;

 private:
  std::string name;
  float seconds;
  std::function<Samples()> generate;
};

}  // namespace tarvik
