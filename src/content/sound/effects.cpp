// Guns, steps, cars and the interface. A grain reads: timbre, start, length, from and to hertz,
// gain; then its shape, and for repeats their count, spacing and scatter.

#include "content/sound/recipes.h"

namespace tarvik::Sounds {
namespace {

using enum Synth::Timbre;
using enum Synth::Shape;
using Grains = std::vector<Synth::Grain>;

/// What is done to an effect after its grains are laid down.
struct Treatment {
  float drive = 0;
  float echo = 0;
  bool loops = false;
};

// Nothing sounds yet: the result holds a function that lays the grains on a track when it is
// called. It keeps copies of the arguments, which are gone by then.
Recipe Effect(Path path, float seconds, float peak, Grains grains, Treatment treatment = {}) {
  return {path, seconds, peak, treatment.loops, [=](Synth::Track& track) {
            for (const Synth::Grain& grain : grains) track.Add(grain);
            // Saturated first and echoed after, so that the echo repeats the driven sound and is
            // not driven itself.
            track.Saturate(treatment.drive);
            track.Echo(treatment.echo, seconds);
          }};
}

// Lays two sets of grains over each other. Their times stay as they are, so the second set does
// not wait for the end of the first. A braced list cannot stand beside a plus, which is why some
// recipes spell out `Grains`.
Grains operator+(Grains first, const Grains& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// A crack, a blast, a thump in the chest and the roll over the hills.
Recipe Shot(Path path, float seconds, float peak, float crackHertz, float blastSeconds,
            float thumpHertz) {
  // For the rifle, the crack falls from 3600 to 1800 hertz, the blast from 5400 to 250, and the
  // thump, 0.24 seconds long, from 170 to about 49. The roll starts at 0.06 and lasts 0.9 of the
  // whole, here 1.53, so it ends at 1.59 of 1.7 seconds. In a shot shorter than 0.6 seconds it
  // would run past the end.
  return Effect(path, seconds, peak,
                {{Hiss, 0, 0.05f, crackHertz, crackHertz / 2, 1.3f},
                 {Rumble, 0, blastSeconds, crackHertz * 1.5f, 250, 1.2f},
                 {Tone, 0, blastSeconds * 0.8f, thumpHertz, thumpHertz / 3.5f, 0.9f},
                 {Rumble, 0.06f, seconds * 0.9f, 700, 120, 0.13f}},
                {.drive = 1.6f, .echo = 0.3f});
}

/// Two pieces of steel meet.
Grains Clack(float at, float hertz, float gain = 1) {
  // At 2600 hertz the hiss falls from 5200 to 2600, the ring stays at 2600, and the thud goes from
  // about 433 to 289. `gain` scales all three alike.
  return {{Hiss, at, 0.025f, hertz * 2, hertz, gain},
          {Ring, at, 0.06f, hertz, hertz, gain * 0.5f},
          {Tone, at, 0.04f, hertz / 6, hertz / 9, gain * 0.4f}};
}

Grains Slide(float at, float length, float from, float to) {
  return {{Hiss, at, length, from, to, 0.13f, Swell}};
}

/// A heel, and the ground giving way under the sole.
Grains Footfall(float at, float hertz, float crunch) {
  // `hertz` and `crunch` tell one ground from another: 2800 and 0.1 for grass, 1050 and 0.45 for
  // snow. The crunch is 12 short grains 0.012 apart, spread over the first 0.13 seconds or so.
  return {{Rumble, at, 0.09f, 260, 110, 0.8f},
          {Hiss, at + 0.01f, 0.17f, hertz, hertz * 0.6f, 0.12f, Swell},
          {Hiss, at, 0.02f, hertz, hertz, crunch, Strike, 12, 0.012f, 1}};
}

Grains Chime(float at, float length, float hertz) {
  return {{Tone, at, length, hertz, hertz, 1}, {Tone, at, length / 2, hertz * 2, hertz * 2, 0.25f}};
}

// clang-format off
std::vector<Recipe> Guns() {
  // Times count from the start of the effect, so a slide is fitted to its clack by hand: in the
  // bolt 0.07 + 0.14 = 0.21 and 0.32 + 0.12 = 0.44, where the next clacks fall. Move one and the
  // other must follow.
  return {
      Shot(kShotRifle,         1.7f, 0.90f, 3600, 0.30f, 170),
      Shot(kShotSemiAutomatic, 1.2f, 0.85f, 4300, 0.21f, 200),
      Shot(kShotAutomatic,     0.7f, 0.70f, 3900, 0.13f, 230),
      Shot(kShotShotgun,       1.5f, 0.92f, 2100, 0.42f, 140),
      Shot(kShotHeavy,         2.6f, 0.95f, 2900, 0.60f, 115),
      Effect(kDryClick, 0.12f, 0.35f, Clack(0, 2600) + Clack(0.035f, 1900, 0.4f)),
      Effect(kBolt, 0.7f, 0.45f, Clack(0, 2100, 0.6f) + Slide(0.07f, 0.14f, 1800, 3200) + Clack(0.21f, 1500) +
                                 Slide(0.32f, 0.12f, 3000, 1700) + Clack(0.44f, 1250) + Clack(0.53f, 2300, 0.6f)),
      Effect(kReload, 1.5f, 0.45f, Clack(0, 2400, 0.6f) + Slide(0.05f, 0.2f, 1500, 900) + Slide(0.55f, 0.17f, 900, 1700) +
                                   Clack(0.72f, 1000) + Slide(0.98f, 0.1f, 2000, 3200) + Clack(1.08f, 1900, 0.7f) + Clack(1.2f, 1350)),
      Effect(kZoom, 0.24f, 0.2f, Slide(0, 0.18f, 900, 1900) + Grains{{Hiss, 0.02f, 0.012f, 3400, 3000, 0.5f, Strike, 4, 0.04f}}),
      Effect(kShell, 0.55f, 0.2f, {{Ring, 0, 0.2f, 3900, 3900, 1}, {Ring, 0.15f, 0.16f, 4150, 4150, 0.55f},
                                   {Ring, 0.26f, 0.1f, 4000, 4000, 0.25f, Strike, 3, 0.055f, 0.2f}}),
      Effect(kHitMarker, 0.14f, 0.4f, Chime(0, 0.11f, 1570) + Grains{{Hiss, 0, 0.015f, 4000, 3000, 0.6f}}),
  };
}

std::vector<Recipe> Impacts() {
  return {
      Effect(kImpactGround, 0.4f, 0.55f, {{Rumble, 0, 0.16f, 900, 130, 1}, {Hiss, 0.04f, 0.03f, 2200, 1800, 0.12f, Strike, 9, 0.028f, 1}}),
      Effect(kImpactFlesh, 0.22f, 0.6f, {{Tone, 0, 0.15f, 190, 65, 1}, {Rumble, 0, 0.1f, 1500, 300, 0.8f}}),
      Effect(kSplash, 1.1f, 0.55f, {{Rumble, 0, 0.25f, 700, 160, 0.8f}, {Hiss, 0.02f, 0.9f, 1700, 4200, 0.8f},
                                    {Tone, 0.1f, 0.06f, 520, 1050, 0.25f, Strike, 14, 0.055f, 1}}),
  };
}

std::vector<Recipe> HunterAndCamp() {
  // The loops are laid out to join up. Steps at 0 and 0.5 keep an even pace in a loop of 1 second.
  // In the fire, count times spacing comes to the 6 seconds of the loop in each layer, as in 8 x
  // 0.75 or 100 x 0.06.
  return {
      Effect(kStepGrass, 0.24f, 0.2f, Footfall(0, 2800, 0.1f)),
      Effect(kStepGravel, 0.24f, 0.24f, Footfall(0, 2000, 0.55f)),
      Effect(kStepSnow, 0.24f, 0.22f, Footfall(0, 1050, 0.45f)),
      Effect(kStepWood, 0.2f, 0.27f, {{Ring, 0, 0.12f, 170, 150, 1}, {Rumble, 0, 0.05f, 1300, 400, 0.5f}, {Ring, 0.06f, 0.08f, 240, 220, 0.3f}}),
      Effect(kWalkLoop, 1, 0.22f, Footfall(0, 2800, 0.15f) + Footfall(0.5f, 2400, 0.15f), {.loops = true}),
      Effect(kJump, 0.3f, 0.22f, Footfall(0, 2200, 0.1f) + Slide(0.03f, 0.24f, 600, 1500)),
      Effect(kTrapSet, 0.8f, 0.4f, Grains{{Ring, 0, 0.04f, 1500, 1500, 0.5f, Strike, 7, 0.07f, 0.12f}} + Clack(0.58f, 1100)),
      Effect(kTrapSnap, 0.7f, 0.8f, Clack(0, 2600, 0.3f) + Clack(0.04f, 1200, 1.5f) +
                                    Grains{{Ring, 0.04f, 0.55f, 640, 630, 0.6f}, {Ring, 0.12f, 0.05f, 3000, 3000, 0.15f, Strike, 6, 0.05f, 0.7f}}),
      Effect(kDoor, 0.75f, 0.45f, Clack(0, 1400, 0.5f) + Grains{{Buzz, 0.08f, 0.4f, 210, 330, 0.14f, Swell}, {Ring, 0.5f, 0.17f, 130, 115, 1}}),
      Effect(kFireLoop, 6, 0.35f, {{Rumble, 0, 2, 280, 240, 0.12f, Swell, 8, 0.75f, 0.3f}, {Hiss, 0, 2, 3600, 3000, 0.015f, Swell, 6, 1, 0.4f},
                                   {Hiss, 0, 0.008f, 3600, 3000, 0.4f, Strike, 100, 0.06f, 1}, {Hiss, 0, 0.025f, 1700, 1100, 0.9f, Strike, 10, 0.6f, 1}},
             {.loops = true}),
  };
}

std::vector<Recipe> Cars() {
  constexpr float kFiring = 1.f / 36;  // seconds from one cylinder to the next at idle
  // The engine's loop of 2 seconds holds 72 firings of 1/36 second, or 36 at the double spacing,
  // so its end falls on a beat. A new length or a new `kFiring` needs new counts. The engine's
  // start settles at 36 hertz, the same rate.
  return {
      Effect(kEngineStart, 1.6f, 0.5f, {{Buzz, 0, 0.11f, 120, 175, 0.5f, Swell, 5, 0.115f}, {Hiss, 0, 0.6f, 1500, 1900, 0.06f, Swell},
                                        {Buzz, 0.52f, 0.4f, 34, 85, 1, Swell}, {Buzz, 0.75f, 0.85f, 85, 36, 0.9f, Swell},
                                        {Rumble, 0.55f, 0.9f, 600, 220, 0.25f, Swell}}, {.drive = 1.2f}),
      Effect(kEngineLoop, 2, 0.4f, {{Tone, 0, 0.06f, 105, 75, 1, Strike, 72, kFiring, 0.06f}, {Rumble, 0, 0.04f, 650, 300, 0.4f, Strike, 72, kFiring, 0.1f},
                                    {Buzz, 0, 0.08f, 72, 72, 0.45f, Strike, 36, 2 * kFiring}, {Hiss, 0.01f, 0.012f, 1900, 1900, 0.06f, Strike, 72, kFiring, 0.3f}},
             {.loops = true}),
      Effect(kCrash, 1, 0.8f, {{Tone, 0, 0.25f, 120, 42, 1}, {Rumble, 0, 0.45f, 2800, 250, 1}, {Ring, 0, 0.35f, 380, 350, 0.45f, Strike, 5, 0.035f, 1},
                               {Ring, 0.12f, 0.08f, 4200, 4200, 0.1f, Strike, 12, 0.05f, 1}}, {.drive = 1.3f, .echo = 0.15f}),
      Effect(kExplosion, 3, 0.95f, {{Hiss, 0, 0.12f, 2500, 700, 1}, {Rumble, 0, 2.6f, 1300, 55, 1.2f}, {Tone, 0, 0.9f, 85, 28, 1},
                                    {Hiss, 0.35f, 0.05f, 1500, 900, 0.08f, Strike, 20, 0.08f, 1}}, {.drive = 1.7f, .echo = 0.3f}),
  };
}

std::vector<Recipe> InterfaceEffects() {
  // The pick-up climbs through C, E and G, at 523, 659 and 784 hertz, each 0.07 seconds after the
  // last. The earlier notes still ring, so they add up to a chord.
  return {
      Effect(kButton, 0.09f, 0.28f, {{Tone, 0, 0.07f, 760, 520, 1}, {Hiss, 0, 0.01f, 3000, 2500, 0.25f}}),
      Effect(kCoins, 0.8f, 0.4f, Chime(0, 0.25f, 1319) + Chime(0.08f, 0.6f, 1976) + Grains{{Ring, 0, 0.14f, 3900, 3900, 0.4f, Strike, 7, 0.05f, 0.6f}},
             {.echo = 0.15f}),
      Effect(kPickUp, 0.6f, 0.36f, Chime(0, 0.2f, 523) + Chime(0.07f, 0.2f, 659) + Chime(0.14f, 0.42f, 784), {.echo = 0.2f}),
  };
}
// clang-format on

}  // namespace

std::vector<Recipe> EffectRecipes() {
  std::vector<Recipe> all;
  // The order of the groups is the order of the result. The recipes are copied, as the elements of
  // a braced list are constant.
  for (const auto& group : {Guns(), Impacts(), HunterAndCamp(), Cars(), InterfaceEffects()}) {
    all.insert(all.end(), group.begin(), group.end());
  }
  return all;
}

}  // namespace tarvik::Sounds
