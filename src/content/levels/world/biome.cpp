/*
 * Describes the three natures a level can have: a function for the height of the land, and tables
 * of its colours, plants and weather. The height functions take a place in metres and return
 * metres above the water, laying broad noise under whatever hills the biome has. Each biome is
 * returned as a fresh value, and a field that it does not name keeps the default from Biome. The
 * entries of `covers` carry no label of their use, so their order must follow the Cover enum.
 */
#include "content/levels/world/biome.h"

#include <cmath>

#include "platform/math/noise.h"

namespace tarvik {
namespace {

using enum Biome::Growth::Kind;

// Takes no alpha, so the water colours below, which have one, call Color::Hex themselves.
constexpr Color Hex(uint32_t rgb) { return Color::Hex(rgb); }

/// Sharp crests, in 0..1.
float Ridges(Vec2 place, int seed) {
  // The crest runs where the noise crosses zero, for there the absolute value folds it to a sharp
  // edge. Noise of 0.25 either way gives 0.45, and from about 0.45 on the result is 0.
  return Clamp01(1 - 2.2f * std::abs(FractalNoise(place, 3, seed)));
}

/// 1 at the top of a hill, 0 from its foot on.
float Hill(Vec2 place, Vec2 top, float radius) {
  // The fall is even, 0.5 at half the radius. The callers bend this cone into their own slopes.
  return Clamp01(1 - Distance(place, top) / radius);
}

// Noise below about -0.65 puts the ground under the water, which makes hollows into ponds.
float RollingHills(Vec2 place) { return 11 + 17 * FractalNoise(place / 190.f, 4, 1); }

float PlainWithMesas(Vec2 place) {
  // Moves the place about before the mesas are measured, or their outlines would be perfect
  // circles. Separate seeds keep the two shifts from running along one diagonal.
  const Vec2 ragged = place + 16.f * Vec2(Noise(place / 45.f, 11), Noise(place / 45.f, 12));
  // The steps make a flat top and a steep flank. The first mesa has its full 38 metres within 52.5
  // metres of its middle, where Hill is 0.5, and ends 84 metres out, where Hill is 0.2.
  const float mesas = 38 * SmoothStep(0.2f, 0.5f, Hill(ragged, {215, 690}, 105)) +
                      27 * SmoothStep(0.2f, 0.55f, Hill(ragged, {560, 690}, 72)) +
                      33 * SmoothStep(0.2f, 0.5f, Hill(ragged, {850, 215}, 95));
  // The fine noise is multiplied by the mesas' height, so it roughens them and leaves the plain
  // smooth.
  return 5.5f + 6 * FractalNoise(place / 210.f, 3, 7) +
         mesas * (1 + 0.12f * Noise(place / 11.f, 13));
}

float ValleysAndPeaks(Vec2 place) {
  // The power hollows the slopes, so they steepen towards the summit: halfway out the first peak
  // has some 53 of its 135 metres, where an even slope would have 67.5.
  const float peaks = 135 * std::pow(Hill(place, {545, 625}, 165), 1.35f) +
                      170 * std::pow(Hill(place, {190, 790}, 240), 1.35f) +
                      150 * std::pow(Hill(place, {880, 840}, 220), 1.35f);
  // Ridges scale the peaks by 0.72 to 1.08. The fine roughness grows with them up to 7 metres,
  // reached where they are 35 metres high, and both fade out on the valley floor.
  return 13 + 19 * FractalNoise(place / 170.f, 4, 21) +
         peaks * (0.72f + 0.36f * Ridges(place / 95.f, 22)) +
         std::min(peaks * 0.2f, 7.f) * Noise(place / 13.f, 23);
}

}  // namespace

// After its model, a growth lists its number to a hectare in the open and in the woods, its
// smallest and largest scale, and its girth. Spruces stand 2 to a hectare in the open and 88 in
// the woods, and the largest has a collider of 0.36 times 1.55, about 0.56 metres. Shrubs and
// reeds leave the girth at 0, as they are walked through.
Biome ForestBiome() {
  return {
      .relief = RollingHills,
      .rimHeight = 62,
      .covers = {{"Meadow", Hex(0x7aa349)},
                 {"DryGrass", Hex(0x9cae52)},
                 {"ForestFloor", Hex(0x5a823d)},
                 {"Track", Hex(0xb0926a)},
                 {"Sand", Hex(0xd6c492)},
                 {"Rock", Hex(0x8a8c7c)},
                 {"Heath", Hex(0x6b8c4a)}},
      .heightsFrom = 55,
      .woods = 0.6f,
      .growths = {{"Spruces", Tree, [] { return Plants::Spruce(); }, 2, 88, 0.75f, 1.55f, 0.36f},
                  {"Birches", Tree, [] { return Plants::Birch(Hex(0x8fb648)); }, 5, 13, 0.8f, 1.35f,
                   0.28f},
                  {"AutumnBirches", Tree, [] { return Plants::Birch(Hex(0xdd9f3a)); }, 4, 6, 0.8f,
                   1.25f, 0.28f},
                  {"Boulders", Rock, [] { return Plants::Boulder(Hex(0x97948a), Hex(0x8a9a6c)); },
                   9, 9, 0.5f, 2.1f, 0.8f},
                  {"Bushes", Shrub, [] { return Plants::Bush(Hex(0x659742)); }, 22, 36, 0.6f, 1.4f},
                  {"Ferns", Shrub, [] { return Plants::Fern(Hex(0x6fa544)); }, 6, 150, 0.8f, 1.5f},
                  {"Reeds", Reed, [] { return Plants::Reeds(Hex(0x86a047)); }, 330, 330, 0.8f,
                   1.3f}},
      .flowers = Hex(0xfff3c4),
      .water = Color::Hex(0x2b86a8, 0.88f),
      .zenith = Hex(0x4f93dc),
      .haze = Hex(0xc6dbe6),
      .sunlight = Hex(0xfff3dc),
      .fogDensity = 0.0017f,
      .cloudCover = 0.6f,
      .roof = Hex(0xa4513a),
      .ambience = Sounds::kAmbienceForest};
}

Biome SavannaBiome() {
  return {
      .relief = PlainWithMesas,
      .rimHeight = 36,
      .covers = {{"DryGrass", Hex(0xd0b05c)},
                 {"Straw", Hex(0xdcc274)},
                 {"GreenGrass", Hex(0xb0a850)},
                 {"Track", Hex(0xb9764a)},
                 {"Sand", Hex(0xc9a474)},
                 {"Rock", Hex(0xb26e48)},
                 {"Scrub", Hex(0xc49a58)}},
      .heightsFrom = 24,
      .woods = 0.35f,
      .growths = {{"Acacias", Tree, [] { return Plants::Acacia(Hex(0x7a963c)); }, 3.2f, 20, 0.8f,
                   1.5f, 0.34f},
                  {"Baobabs", Tree, Plants::Baobab, 0.7f, 0.8f, 0.85f, 1.4f, 1.45f},
                  {"Boulders", Rock, [] { return Plants::Boulder(Hex(0xb58a66), Hex(0xc9a37a)); },
                   6, 5, 0.5f, 2.8f, 0.8f},
                  {"TermiteMounds", Rock, Plants::TermiteMound, 3, 2, 0.7f, 1.3f, 0.55f},
                  {"Thornbushes", Shrub, [] { return Plants::Bush(Hex(0x8b9a48)); }, 15, 50, 0.6f,
                   1.6f},
                  {"Aloes", Shrub, [] { return Plants::Fern(Hex(0x7f9f66)); }, 14, 24, 0.6f, 1.1f},
                  {"Reeds", Reed, [] { return Plants::Reeds(Hex(0x7fa044)); }, 330, 330, 0.9f,
                   1.6f}},
      .grassHeight = 1.45f,
      .water = Color::Hex(0x3a93a0, 0.9f),
      .zenith = Hex(0x5aa0d8),
      .haze = Hex(0xf0e0c0),
      .sunlight = Hex(0xfff0d4),
      .fogDensity = 0.0015f,
      .cloudCover = 0.3f,
      .roof = Hex(0xdfcb98),
      .ambience = Sounds::kAmbienceSavanna};
}

// Four covers are snow in slightly different shades, since the list still needs an entry for each
// use. The saplings are spruces at 0.15 to 0.28 of full size, entered as shrubs so that they do
// not block the way. `snows` brings the snowfall and also dims the moonlight.
Biome MountainBiome() {
  // Static, so the models can use it without capturing it, even when they are called after this
  // function has returned.
  static constexpr Color kSnow = Hex(0xd9e2ec);
  return {
      .relief = ValleysAndPeaks,
      .rimHeight = 105,
      .covers = {{"Snow", Hex(0xd3dde8)},
                 {"Snow", Hex(0xc6d4e4)},
                 {"Snow", Hex(0xc2cfdc)},
                 {"Track", Hex(0x9d9a9c)},
                 {"Sand", Hex(0xaecbdc)},
                 {"Rock", Hex(0x6f7685)},
                 {"Snow", kSnow}},
      .heightsFrom = 62,
      .woods = 0.5f,
      .growths = {{"Spruces", Tree, [] { return Plants::Spruce(Hex(0x2f6355), kSnow); }, 3, 78,
                   0.7f, 1.6f, 0.36f},
                  {"Larches", Tree, [] { return Plants::Spruce(Hex(0xb9843c), Hex(0xd2a04c)); },
                   1.5f, 7, 0.6f, 1.1f, 0.36f},
                  {"Boulders", Rock, [] { return Plants::Boulder(Hex(0x757c8a), kSnow); }, 16, 10,
                   0.5f, 3, 0.8f},
                  {"Saplings", Shrub, [] { return Plants::Spruce(Hex(0x3a7360), kSnow); }, 5, 12,
                   0.15f, 0.28f},
                  {"Reeds", Reed, [] { return Plants::Reeds(Hex(0xb79f6c)); }, 150, 150, 0.6f, 1}},
      .grassHeight = 0.9f,
      .grassShare = 0.1f,
      .grassTint = Hex(0xdcb070),
      .water = Color::Hex(0x2a6f96, 0.9f),
      .zenith = Hex(0x3f7fd0),
      .haze = Hex(0xc4d6ec),
      .sunlight = Hex(0xf6f1ea),
      .fogDensity = 0.0016f,
      .cloudCover = 0.75f,
      .snows = true,
      .roof = kSnow,
      .ambience = Sounds::kAmbienceMountains};
}

}  // namespace tarvik
