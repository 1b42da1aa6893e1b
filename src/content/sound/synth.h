#pragma once

#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/random.h"

/// The small synthesiser that every sound of the game is made with.
namespace tarvik::Synth {

enum class Timbre {
  Tone,    ///< a pure tone
  Ring,    ///< struck metal
  Buzz,    ///< a motor
  Rumble,  ///< noise below the frequency
  Hiss,    ///< noise around it
};

enum class Shape { Strike, Swell };

/// One ingredient of an effect. Times are seconds, frequencies hertz.
struct Grain {
  Timbre timbre;
  float at, length;
  float from, to;  ///< the frequency glides between them
  float gain;
  Shape shape = Shape::Strike;
  int count = 1;
  float every = 0;
  float scatter = 0;  ///< 0..1: how far repeats stray in time, pitch and loudness
};

/// An animal's voice: a buzzing throat heard through two resonances.
struct Cry {
  float length;           ///< seconds of one syllable
  Vec3 pitch;             ///< hertz at its start, middle and end
  Vec2 mouth;             ///< the resonances in hertz; zero for a whistle
  float rasp = 0;         ///< 0..1
  float breath = 0;       ///< 0..1
  Vec2 tremble = {0, 0};  ///< hertz, and depth as a part of the pitch
  int syllables = 1;
  float gap = 0;  ///< seconds between them

  float Duration() const { return syllables * (length + gap); }
};

/// A musical sound, by its harmonics.
struct Instrument {
  std::vector<float> harmonics;
  float attack;   ///< seconds
  float decay;    ///< how fast it dies away while held, per second; higher harmonics go sooner
  float release;  ///< seconds
};

/// A recording in the making. What is added may run a few seconds past its end.
class Track {
 public:
  Track(float seconds, uint64_t seed);

  void Add(const Grain& grain);
  void Add(const Cry& cry, float at, float gain);
  void Add(const Instrument& instrument, float hertz, float at, float length, float gain);
  /// Rounds off the peaks, which makes a bang denser; 0 leaves them.
  void Saturate(float drive);
  /// Adds the ring of open country, which dies away in `seconds`.
  void Echo(float amount, float seconds);

  /// Cut to length with a fade, its highest sample at `peak`.
  AudioClip::Samples Finish(float peak);
  /// The same, but what runs past the end is heard at the start, so that it loops without a seam.
  AudioClip::Samples FinishLoop(float peak);

  RandomStream random;

 private:
  void AddOnce(const Grain& grain);
  void AddSyllable(const Cry& cry, float at, float gain);
  std::span<float> Stretch(float at, float seconds);
  void RemoveOffset();
  AudioClip::Samples Levelled(float peak);

  size_t length;
  AudioClip::Samples samples;
};

}  // namespace tarvik::Synth
