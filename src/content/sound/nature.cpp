// The voices of animals, and the sound of each land.

#include "content/sound/recipes.h"

namespace tarvik::Sounds {
namespace {

using Synth::Cry;
using enum Synth::Timbre;
using enum Synth::Shape;

// clang-format off
//                        length  pitch               mouth         rasp   breath tremble       syllables, gap
constexpr Cry kHunter    {0.28f, {165, 140, 95},     {620, 1100},  0.35f, 0.25f};
// Arc draws the pitch through the three values, so this call starts at 130 Hz, passes 215 Hz
// halfway at 0.65 s and ends at 105 Hz.
constexpr Cry kDeer      {1.30f, {130, 215, 105},    {560, 1250},  0.35f, 0.12f};
// Duration counts a gap after the last syllable too: 3 * (0.17 + 0.09) gives 0.78 s.
constexpr Cry kBoar      {0.17f, {75, 105, 62},      {380, 1150},  0.90f, 0.25f, {},           3, 0.09f};
constexpr Cry kBear      {1.40f, {68, 105, 58},      {420, 880},   0.85f, 0.30f};
// The tremble sways the pitch by 0.6 percent five times a second, about 3 Hz either way at 520 Hz.
// AddSyllable sways the loudness four times as deeply, here by 2.4 percent.
constexpr Cry kWolf      {2.40f, {330, 520, 390},    {520, 950},   0.02f, 0.02f, {5, 0.006f}};
constexpr Cry kFox       {0.16f, {620, 930, 520},    {1250, 2300}, 0.40f, 0.20f, {},           3, 0.2f};
constexpr Cry kCat       {1.30f, {105, 175, 72},     {600, 1150},  1.00f, 0.40f, {24, 0.07f}};
constexpr Cry kCattle    {1.40f, {98, 138, 108},     {380, 780},   0.12f, 0.05f};
constexpr Cry kGoat      {0.85f, {310, 350, 290},    {780, 1850},  0.20f, 0.08f, {10, 0.07f}};
constexpr Cry kHorse     {1.20f, {820, 880, 330},    {950, 2000},  0.25f, 0.15f, {11, 0.1f}};
constexpr Cry kElephant  {1.20f, {360, 560, 470},    {1250, 2600}, 0.30f, 0.08f, {28, 0.02f}};
constexpr Cry kHare      {0.10f, {1500, 2100, 1600}, {2100, 3600}, 0.10f, 0.10f, {},           3, 0.07f};
constexpr Cry kReptile   {1.10f, {48, 56, 44},       {1700, 3800}, 0.50f, 0.65f};
constexpr Cry kYeti      {2.10f, {85, 190, 62},      {520, 960},   0.70f, 0.25f, {7, 0.04f}};
constexpr Cry kDuck      {0.16f, {265, 250, 195},    {1150, 2150}, 0.30f, 0.10f, {},           4, 0.08f};
constexpr Cry kCrow      {0.28f, {430, 490, 370},    {1250, 1900}, 0.75f, 0.20f, {},           3, 0.17f};
constexpr Cry kEagle     {1.00f, {2300, 2450, 1550}, {2500, 4400}, 0.20f, 0.15f, {36, 0.012f}};
// An empty mouth selects the whistle branch of AddSyllable: a plain sine without resonances, for
// which breath has no effect. Rasp and tremble still work there.
constexpr Cry kSongbird  {0.09f, {2900, 4100, 3300}, {},           0,     0,     {},           5, 0.045f};
constexpr Cry kWarbler   {0.55f, {3500, 3200, 2500}, {},           0,     0,     {19, 0.09f}};
constexpr Cry kTit       {0.17f, {2700, 2250, 2150}, {},           0,     0,     {},           3, 0.12f};
constexpr Cry kDove      {0.30f, {450, 530, 440},    {},           0.05f, 0,     {},           3, 0.13f};
constexpr Cry kCricket   {0.03f, {4400, 4400, 4350}, {},           0,     0,     {},           4, 0.018f};
// clang-format on

constexpr float kAmbienceSeconds = 24;

// The tail is half the time the echo needs to die away. At the default echo of 0.25 the ring lasts
// 1 s and the recording runs 0.5 s past the cry, so a deer's call takes 1.3 + 0.5 = 1.8 s. Finish
// fades the last sixth, which hides the cut through the remaining ring.
Recipe Call(Path path, const Cry& cry, float peak, float echo = 0.25f) {
  const float tail = 2 * echo;
  // Capturing by value copies the cry into the recipe, which is performed after this function has
  // returned.
  return {path, cry.Duration() + tail, peak, false, [=](Synth::Track& track) {
            track.Add(cry, 0, 1);
            track.Echo(echo, 2 * tail);
          }};
}

/// Gusts that overlap all the way round the loop.
Synth::Grain Wind(Synth::Timbre timbre, float from, float to, float gain) {
  constexpr int kGusts = 8;
  // With 24 s and eight gusts, one starts about every 3 s and lasts 7.5 s, so two or three sound
  // at once. Before scatter the last one runs from 21 s to 28.5 s, and FinishLoop folds the 4.5 s
  // past the end onto the start.
  constexpr float kSpacing = kAmbienceSeconds / kGusts;
  return {timbre, 0, 2.5f * kSpacing, from, to, gain, Swell, kGusts, kSpacing, 0.6f};
}

/// An animal that is heard now and then, never twice alike.
struct Resident {
  Cry cry;
  // How often it calls in one round of the loop; it divides the loop into as many equal slots.
  int calls;
  // The upper limit of its loudness, since each call takes a random 0.4 to 1 of it.
  float gain;
};

// The finished mix is levelled to `peak`, so the gains of winds and residents only set their
// balance with each other.
Recipe Ambience(Path path, float peak, std::vector<Synth::Grain> winds,
                std::vector<Resident> residents) {
  return {path, kAmbienceSeconds, peak, true, [=](Synth::Track& track) {
            for (const auto& [cry, calls, gain] : residents) {
              for (int i = 0; i < calls; ++i) {
                // The cry is copied because the change of pitch must not carry over to the next
                // call. Track::Add then varies each syllable by up to 5 percent more.
                Cry one = cry;
                one.pitch *= track.random.Float(0.9f, 1.1f);
                // Each call gets a slot of its own, which keeps them from bunching up: five calls
                // have slots of 4.8 s, and call 2 starts from 9.6 s on.
                const float at = (i + track.random.Float()) * kAmbienceSeconds / calls;
                track.Add(one, at, gain * track.random.Float(0.4f, 1));
              }
            }
            // Echo works on all that the track holds so far. It comes before the winds so that
            // only the animals ring; moving it below would smear the wind as well.
            track.Echo(0.5f, 1.5f);
            for (const Synth::Grain& wind : winds) track.Add(wind);
          }};
}

}  // namespace

// Peaks are absolute, so they can be compared down the list: the ambiences stay at 0.12 to 0.16,
// below the quietest call at 0.22.
std::vector<Recipe> NatureRecipes() {
  return {
      Call(kHurt, kHunter, 0.55f, 0.03f),
      Call(kCallDeer, kDeer, 0.6f),
      Call(kCallBoar, kBoar, 0.65f, 0.1f),
      Call(kCallBear, kBear, 0.8f),
      Call(kCallWolf, kWolf, 0.45f, 0.5f),
      Call(kCallFox, kFox, 0.5f),
      Call(kCallCat, kCat, 0.8f),
      Call(kCallCattle, kCattle, 0.55f),
      Call(kCallGoat, kGoat, 0.5f),
      Call(kCallHorse, kHorse, 0.5f),
      Call(kCallElephant, kElephant, 0.7f, 0.4f),
      Call(kCallHare, kHare, 0.25f, 0.1f),
      Call(kCallReptile, kReptile, 0.45f, 0.1f),
      Call(kCallYeti, kYeti, 0.9f, 0.6f),
      Call(kCallDuck, kDuck, 0.5f),
      Call(kCallCrow, kCrow, 0.5f),
      Call(kCallEagle, kEagle, 0.35f, 0.5f),
      Call(kCallSongbird, kSongbird, 0.22f),
      Ambience(kAmbienceForest, 0.14f,
               {Wind(Rumble, 300, 420, 0.2f), Wind(Hiss, 1900, 2600, 0.035f)},
               {{kSongbird, 5, 0.4f}, {kWarbler, 4, 0.3f}, {kTit, 4, 0.35f}, {kDove, 2, 0.25f}}),
      Ambience(kAmbienceSavanna, 0.12f,
               {Wind(Rumble, 220, 340, 0.2f), Wind(Hiss, 3200, 4200, 0.025f)},
               {{kCricket, 44, 0.13f}, {kDove, 3, 0.35f}, {kWarbler, 1, 0.2f}}),
      Ambience(kAmbienceMountains, 0.16f,
               {Wind(Rumble, 170, 260, 0.25f), Wind(Hiss, 420, 760, 0.22f),
                Wind(Hiss, 1300, 900, 0.05f)},
               {{kEagle, 1, 0.45f}, {kCrow, 1, 0.4f}}),
  };
}

}  // namespace tarvik::Sounds
