// The tunes: a picked guitar, a bass and soft strings follow the chords, under a flute.

#include <array>
#include <cmath>
#include <sstream>

#include "content/sound/recipes.h"

namespace tarvik::Sounds {
namespace {

constexpr int kBeatsInBar = 4;
constexpr int kOctave = 12;
constexpr int kRest = -1;

struct Tune {
  Path path;
  float beatsPerMinute;
  float peak;
  std::vector<std::string> chords;  ///< one a bar: "G", "Em"
  std::array<int, 8> picking;       ///< the string plucked on each half beat, 0 the lowest
  std::string melody;               ///< notes with their beats: "F#4 1.5"; "-" is a rest
  float strings;                    ///< their loudness
  float echo;
};

/// Semitones above C of a name such as "F#m" or "A4".
int PitchClass(const std::string& name) {
  // The place of a letter is its semitone, and the blanks are the sharps: C 0, D 2, E 4, F 5, G 7,
  // A 9, B 11. The name must start with one of these capitals. A sharp then adds 1, so "F#4" gives
  // 6.
  const int natural = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
  return natural + (name.size() > 1 && name[1] == '#');
}

/// `note` counts semitones from C0.
float Hertz(int note) { return 440 * std::exp2((note - 57) / 12.f); }

void Accompany(Synth::Track& track, const Tune& tune, const std::string& chord, float at,
               float beat) {
  const Synth::Instrument guitar{{1, 0.55f, 0.32f, 0.2f, 0.09f, 0.05f}, 0.004f, 1.7f, 0.35f};
  const Synth::Instrument bass{{1, 0.45f, 0.15f}, 0.015f, 0.9f, 0.25f};
  const Synth::Instrument strings{{1, 0.35f, 0.15f}, 1.1f, 0, 1.3f};

  // Roots stay within the octave up from E2, as on a guitar.
  const int root = 28 + (PitchClass(chord) + 8) % kOctave;
  const int third = chord.ends_with('m') ? 3 : 4;
  // Root, fifth and octave, then the third and fifth above that: G gives 31, 38, 43, 47, 50. A
  // value in `picking` is an index into these, so it must be 0 to 4 or `kRest`.
  const int notes[] = {root, root + 7, root + kOctave, root + kOctave + third, root + kOctave + 7};

  for (size_t half = 0; half < tune.picking.size(); ++half) {
    if (tune.picking[half] == kRest) continue;
    // No hand is exact.
    const float late = track.random.Float(0, 0.012f), force = track.random.Float(0.8f, 1);
    // Held for 2 beats at most, and less towards the bar line, to keep the chords apart: the pluck
    // on half beat 7 gets 4 - 3.5 = 0.5 of a beat. Those between the beats are softer, 0.3 against
    // 0.38.
    track.Add(guitar, Hertz(notes[tune.picking[half]]), at + half * beat / 2 + late,
              std::min(2.f, kBeatsInBar - half / 2.f) * beat, force * (half % 2 ? 0.3f : 0.38f));
  }
  // Roots from 33 up drop an octave, so the bass stays between 21 and 32: G stays at 31, D goes
  // from 38 to 26.
  track.Add(bass, Hertz(root < 33 ? root : root - kOctave), at, (kBeatsInBar - 0.3f) * beat, 0.2f);
  for (int voice : {notes[2], notes[3], notes[4]}) {
    // Each voice sounds twice, 0.2 percent flat and sharp, and the slow beating of the pair makes
    // it fuller.
    for (float detune : {0.998f, 1.002f}) {
      track.Add(strings, Hertz(voice) * detune, at, (kBeatsInBar - 0.5f) * beat, tune.strings);
    }
  }
}

void PlayMelody(Synth::Track& track, const std::string& melody, float beat) {
  const Synth::Instrument flute{{1, 0.24f, 0.1f, 0.03f}, 0.06f, 0.35f, 0.18f};
  std::istringstream score(melody);
  std::string name;
  // Time moves on in the loop's head, so a rest takes up its beats in spite of the `continue`.
  // Reading stops at the first pair that does not parse, or at the end.
  for (float at = 0, beats = 0; score >> name >> beats; at += beats * beat) {
    if (name == "-") continue;
    // The octave is the last character, a single digit: "F#4" is 6 + 48 = 54.
    const int note = PitchClass(name) + kOctave * (name.back() - '0');
    track.Add(flute, Hertz(note), at, beats * beat - 0.06f, 0.36f);
  }
}

Recipe Arrange(const Tune& tune) {
  // At 96 beats a minute a beat is 0.625 seconds and a bar 2.5, so the 20 chords of the garage
  // last 50 seconds.
  const float beat = 60 / tune.beatsPerMinute, bar = kBeatsInBar * beat;
  return {tune.path, bar * tune.chords.size(), tune.peak, true, [=](Synth::Track& track) {
            for (size_t i = 0; i < tune.chords.size(); ++i)
              Accompany(track, tune, tune.chords[i], i * bar, beat);
            PlayMelody(track, tune.melody, beat);
            track.Echo(tune.echo, 2.2f);
          }};
}

}  // namespace

std::vector<Recipe> MusicRecipes() {
  // A melody has to fit into 4 beats for each chord: it takes 77 of 80 in the garage and 61 of 64
  // in the hunt. Its pieces are joined as they stand, so each but the last ends in a space.
  return {
      Arrange({.path = kMusicGarage,
               .beatsPerMinute = 96,
               .peak = 0.34f,
               .chords = {"G", "C", "G",  "D", "G", "D", "Em", "C", "G", "D",
                          "C", "D", "Em", "C", "G", "D", "C",  "D", "G", "G"},
               .picking = {0, 2, 3, 4, 1, 3, 4, 2},
               .melody =
                   "- 15 D4 1 "
                   "B4 1.5 A4 .5 G4 1 B4 1   A4 2 F#4 1 D4 1   E4 1 G4 1 B4 1.5 A4 .5   G4 3 - 1 "
                   "B4 1.5 C5 .5 D5 1 B4 1   A4 2 D5 1 A4 1   G4 1 E4 1 G4 1.5 B4 .5   A4 3 - 1 "
                   "E5 2 D5 1 B4 1   C5 1.5 B4 .5 G4 2   D5 2 B4 1 G4 1   A4 3 - 1 "
                   "E4 1 G4 1 C5 1.5 B4 .5   A4 1.5 G4 .5 F#4 1 A4 1   G4 5",
               .strings = 0.025f,
               .echo = 0.25f}),
      Arrange({.path = kMusicHunt,
               .beatsPerMinute = 64,
               .peak = 0.09f,  // under the calls and the wind of a level
               .chords = {"Am", "F", "Am", "G", "Am", "F", "C", "G", "F", "C", "Dm", "Am", "F", "G",
                          "Am", "Am"},
               .picking = {0, kRest, 2, 4, kRest, kRest, 3, kRest},
               .melody = "- 16 "
                         "E4 1 A4 2 B4 1   C5 3 A4 1   G4 2 E4 1 G4 1   D4 3 - 1 "
                         "A4 2 C5 1 D5 1   E5 3 - 1   D5 2 C5 .5 A4 1.5   E4 3 - 1 "
                         "A4 1.5 C5 .5 A4 2   G4 2 B4 2   A4 5",
               .strings = 0.06f,
               .echo = 0.45f}),
  };
}

}  // namespace tarvik::Sounds
