/*
 * Renders sounds by mixing them into a track's sample buffer, which is longer than the track so
 * that late sounds have room to ring out. Each Add sums into the buffer, while Saturate and Echo
 * reshape whatever it holds at that moment, so the order of calls is part of the sound. Finish or
 * FinishLoop comes last, since it moves the buffer out of the track. All chance is drawn from the
 * track's one random stream: the same seed repeats a sound only if the calls and their draws keep
 * their order.
 */
#include "content/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace tarvik::Synth {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kTurn = 2 * kPi;
constexpr float kOverrun = 8;           // seconds of room past a track's end
constexpr float kHighestHertz = 14000;  // safely under half the sample rate
constexpr size_t kRetuneEvery = 16;     // samples

// Negative times count as zero; converted to an unsigned size they would become huge.
size_t SamplesIn(float seconds) {
  return static_cast<size_t>(std::lround(std::max(seconds, 0.f) * kRate));
}

/// A two-pole filter that stays stable while its frequency moves.
struct Filter {
  float low = 0, band = 0;

  void Tune(float hertz, float sharpness) {
    // The tangent makes the filter's corner fall on the requested frequency. It grows without
    // bound towards half the sample rate, hence the cap.
    warp = std::tan(kPi * std::min(hertz, kHighestHertz) / kRate);
    damping = 1 / sharpness;
  }
  Filter& Feed(float input) {
    // This solves the feedback loop for the current sample instead of using the last output, which
    // is what keeps the filter stable while it is retuned.
    const float swing = (bandState + warp * (input - lowState)) / (1 + warp * (warp + damping));
    low = lowState + warp * swing;
    // Scaling by the damping holds the gain at the centre frequency at 1, so a sharper filter gets
    // narrower but not louder.
    band = swing * damping;
    bandState = 2 * swing - bandState;
    lowState = 2 * low - lowState;
    return *this;
  }

 private:
  float warp = 0, damping = 1, bandState = 0, lowState = 0;
};

struct Oscillator {
  float phase = 0;  ///< in turns

  float Sine(float hertz) { return std::sin(kTurn * Advance(hertz)); }
  /// Its drop is rounded over two samples, or high notes would fold back as whistles.
  float Saw(float hertz) {
    const float step = hertz / kRate, t = Advance(hertz);
    // Each correction is nonzero only within one step of the drop. With a step of 0.01 and t =
    // 0.005, `after` is 0.5 and lifts the output from -0.99 to -0.74.
    const float after = std::max(0.f, 1 - t / step), before = std::max(0.f, 1 - (1 - t) / step);
    return 2 * t - 1 + after * after - before * before;
  }

 private:
  float Advance(float hertz) {
    phase += hertz / kRate;
    // Keeping the phase between 0 and 1 preserves its precision over long sounds.
    return phase -= std::floor(phase);
  }
};

/// Makes a grain's timbre, sample by sample, at about the same power whatever its frequency.
class GrainVoice {
 public:
  // Tune must come before the first Next; AddOnce sees to that at sample 0.
  GrainVoice(Timbre timbre, RandomStream& random) : timbre(timbre), random(random) {}

  void Tune(float newHertz) {
    hertz = newHertz;
    filter.Tune(timbre == Timbre::Buzz ? hertz * 7 : hertz, timbre == Timbre::Hiss ? 1.6f : 0.7f);
    // The noise that passes the filter grows in power with the frequency, so its amplitude is
    // divided by the square root. The gain is 1 at a quarter of the sample rate and doubles when
    // the frequency is a quarter of that.
    noiseGain = std::sqrt(kRate / 4 / hertz);
  }

  float Next() {
    switch (timbre) {
      case Timbre::Tone:
        return partials[0].Sine(hertz);
      case Timbre::Ring:
        // The ratios are not whole numbers, so the partials do not blend into one musical note.
        return Partial(0, 1, 0.6f) + Partial(1, 1.59f, 0.4f) + Partial(2, 2.76f, 0.25f);
      case Timbre::Buzz:
        return filter.Feed(partials[0].Saw(hertz)).low;
      case Timbre::Rumble:
        return filter.Feed(random.Float(-1, 1)).low * noiseGain;
      case Timbre::Hiss:
        return filter.Feed(random.Float(-1, 1)).band * noiseGain;
    }
    return 0;
  }

 private:
  float Partial(int index, float ratio, float gain) {
    // A partial too high for the sample rate is left silent, as it would fold back to a wrong,
    // lower pitch.
    return hertz * ratio < kHighestHertz ? gain * partials[index].Sine(hertz * ratio) : 0;
  }

  Timbre timbre;
  RandomStream& random;
  float hertz = 0, noiseGain = 1;
  Oscillator partials[3];
  Filter filter;
};

/// `t` runs from 0 to 1 over `seconds`.
float Envelope(Shape shape, float t, float seconds) {
  constexpr float kStrikeRise = 0.0007f;  // seconds
  if (shape == Shape::Swell) return 4 * t * (1 - t);
  // The short rise avoids a click at the start. The exponential is down to about 0.018 at t = 1,
  // and the last factor takes it all the way to zero.
  return std::min(1.f, t * seconds / kStrikeRise) * std::exp(-4 * t) * (1 - t);
}

/// The parabola through three values at t = 0, 0.5 and 1.
float Arc(Vec3 points, float t) {
  // At t = 0.5 the weights are 0, 1 and 0. At t = 0.25 they are 0.375, 0.75 and -0.125, so 130,
  // 215, 105 gives about 197.
  return points.x * (1 - t) * (1 - 2 * t) + points.y * 4 * t * (1 - t) + points.z * t * (2 * t - 1);
}

}  // namespace

// The extra room is never longer than the track, so FinishLoop can fold it back in a single pass.
// `samples` is sized from `length`, which must therefore stay declared before it.
Track::Track(float seconds, uint64_t seed)
    : random(seed),
      length(SamplesIn(seconds)),
      samples(length + SamplesIn(std::min(kOverrun, seconds))) {}

// Both ends are clamped to the buffer. A sound that starts past the room gets an empty span and
// adds nothing; one that overruns it gets a shorter span.
std::span<float> Track::Stretch(float at, float seconds) {
  const size_t start = std::min(SamplesIn(at), samples.size());
  return std::span(samples).subspan(start, std::min(SamplesIn(seconds), samples.size() - start));
}

void Track::Add(const Grain& grain) {
  for (int i = 0; i < grain.count; ++i) {
    Grain one = grain;
    // Scatter strays in octaves: 0.6 gives up to 0.36 octave either way, a factor of about 0.78 to
    // 1.28. Both ends of the glide share the factor, which preserves its interval.
    const float detune = std::exp2(grain.scatter * random.Float(-0.6f, 0.6f));
    one.at += grain.every * (i + grain.scatter * random.Float());
    one.from *= detune;
    one.to *= detune;
    one.gain *= 1 - grain.scatter * random.Float(0, 0.8f);
    AddOnce(one);
  }
}

void Track::AddOnce(const Grain& grain) {
  GrainVoice voice(grain.timbre, random);
  const std::span<float> out = Stretch(grain.at, grain.length);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / out.size();
    // The glide covers equal intervals in equal times, so 200 to 800 Hz is at 400 Hz halfway. Both
    // frequencies must be above zero. Retuning costs a power and a tangent, so it is not done for
    // each sample.
    if (i % kRetuneEvery == 0) voice.Tune(grain.from * std::pow(grain.to / grain.from, t));
    out[i] += grain.gain * Envelope(grain.shape, t, grain.length) * voice.Next();
  }
}

void Track::Add(const Cry& cry, float at, float gain) {
  for (int i = 0; i < cry.syllables; ++i) {
    Cry syllable = cry;
    syllable.pitch *= random.Float(0.95f, 1.05f);
    AddSyllable(syllable, at + i * (cry.length + cry.gap), gain * random.Float(0.75f, 1));
  }
}

void Track::AddSyllable(const Cry& cry, float at, float gain) {
  constexpr float kRaspHertz = 45;
  Oscillator throat, tremble;
  Filter rasp, first, second, soften;
  rasp.Tune(kRaspHertz, 1);
  soften.Tune(cry.mouth.y * 2, 0.7f);
  const std::span<float> out = Stretch(at, cry.length);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / out.size();
    // The loudness rises over the first 12 percent of the syllable and falls from 55 percent on,
    // reaching zero at both ends.
    const float loudness = SmoothStep(0, 0.12f, t) * (1 - SmoothStep(0.55f, 1, t));
    // Slow noise, amplified and clipped, gives an irregular flutter within plus or minus `rasp`.
    // It roughens both the pitch and the loudness below.
    const float grit = Clamp(25 * rasp.Feed(random.Float(-1, 1)).low, -1, 1) * cry.rasp;
    const float waver = tremble.Sine(cry.tremble.x) * cry.tremble.y;
    const float hertz = Arc(cry.pitch, t) * (1 + waver + 0.15f * grit);
    float sound;
    if (cry.mouth.x == 0) {
      sound = throat.Sine(hertz);
    } else {
      if (i % kRetuneEvery == 0) {
        // The mouth opens as the cry swells, and its resonances rise with it.
        first.Tune(cry.mouth.x * (0.7f + 0.3f * loudness), 3);
        second.Tune(cry.mouth.y * (0.85f + 0.15f * loudness), 4);
      }
      const float air = Lerp(throat.Saw(hertz), 2 * random.Float(-1, 1), cry.breath);
      // A little of the unfiltered throat is mixed in beside the two resonances, and the whole is
      // then dulled above twice the upper one.
      sound = soften.Feed(first.Feed(air).band + 0.7f * second.Feed(air).band + 0.08f * air).low;
    }
    out[i] += gain * loudness * (1 + 0.8f * grit + 4 * waver) * sound;
  }
}

void Track::Add(const Instrument& instrument, float hertz, float at, float held, float gain) {
  const std::span<float> out = Stretch(at, held + instrument.release);
  AudioClip::Samples note(out.size());
  for (size_t h = 0; h < instrument.harmonics.size(); ++h) {
    // A dying sine by recurrence: two multiplications a sample keep a whole tune quick to make.
    const double angle = kTurn * hertz * (h + 1) / kRate;
    // The factor for one sample. Each harmonic adds 0.7 of the base decay, so the third fades 2.4
    // times as fast as the first.
    const double fade = std::exp(-instrument.decay * (1 + 0.7 * h) / kRate);
    const double a = 2 * fade * std::cos(angle), b = fade * fade;
    // The recurrence needs two starting values, 0 and the first step of the sine. Doubles limit
    // the rounding error, which feeds back into each later sample.
    double now = 0, next = instrument.harmonics[h] * std::sin(angle);
    for (float& sample : note) {
      sample += static_cast<float>(now);
      const double after = a * next - b * now;
      now = next;
      next = after;
    }
  }
  const float rise = 1 / (instrument.attack * kRate), fall = 1 / (instrument.release * kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    // The release is counted back from the end of the span, so a note cut short by the buffer
    // still closes softly.
    const float opening = std::min(1.f, i * rise), closing = std::min(1.f, (out.size() - i) * fall);
    out[i] += gain * opening * closing * closing * note[i];
  }
}

void Track::Saturate(float drive) {
  if (drive <= 0) return;
  for (float& sample : samples) sample = std::tanh(sample * drive);
}

void Track::Echo(float amount, float seconds) {
  if (amount <= 0) return;
  // Delays that share no beat, each losing its highs on every round, and then smeared.
  AudioClip::Samples wet(samples.size());
  for (float delay : {0.0431f, 0.0563f, 0.0677f, 0.0797f, 0.0971f, 0.1129f}) {
    AudioClip::Samples line(SamplesIn(delay));
    // A round trip loses just enough that the ring falls to a thousandth after `seconds`, whatever
    // the delay. For 0.0431 s and a ring of 1 s this is about 0.74.
    const float feedback = std::pow(0.001f, delay / seconds);
    float muffled = 0;
    for (size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
      // The tiny offset keeps a dying echo out of the numbers that processors are slow at.
      muffled += 0.45f * (line[at] - muffled) + 1e-12f;
      wet[i] += muffled;
      line[at] = samples[i] + muffled * feedback;
    }
  }
  // These stages run in series and pass all frequencies equally loud, but spread them in time,
  // which blurs the separate repeats.
  for (float delay : {0.0127f, 0.0053f, 0.0019f}) {
    AudioClip::Samples line(SamplesIn(delay));
    for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
      const float delayed = line[at];
      line[at] = wet[i] + 0.6f * delayed;
      wet[i] = delayed - 0.6f * line[at];
    }
  }
  for (size_t i = 0; i < samples.size(); ++i) samples[i] += amount / 3 * wet[i];
}

void Track::RemoveOffset() {
  constexpr float kLowestHertz = 20;
  float offset = 0;
  for (float& sample : samples) {
    // `offset` follows only what moves slower than about 20 Hz. Subtracting it centres the wave
    // before it is levelled, so a constant shift does not use up the peak.
    offset += (sample - offset) * (kTurn * kLowestHertz / kRate) + 1e-12f;
    sample -= offset;
  }
}

AudioClip::Samples Track::Finish(float peak) {
  RemoveOffset();
  const size_t fade = length / 6;
  // The fade runs backwards from the last sample, which becomes exactly zero. A track of 1.8 s
  // fades over its last 0.3 s.
  for (size_t i = 0; i < fade; ++i) samples[length - 1 - i] *= static_cast<float>(i) / fade;
  return Levelled(peak);
}

AudioClip::Samples Track::FinishLoop(float peak) {
  RemoveOffset();
  // The fold comes before levelling, because the summed start may hold the new highest sample.
  for (size_t i = length; i < samples.size(); ++i) samples[i - length] += samples[i];
  return Levelled(peak);
}

AudioClip::Samples Track::Levelled(float peak) {
  samples.resize(length);
  // The small floor keeps a silent track from dividing by zero.
  float highest = 1e-6f;
  for (float sample : samples) highest = std::max(highest, std::abs(sample));
  for (float& sample : samples) sample *= peak / highest;
  return std::move(samples);
}

}  // namespace tarvik::Synth
