/*
 * Lists seven birds as rows of proportions, pace and colours, which ModelBird turns into a mesh
 * and AnimateBird into clips. Nested lengths count in wings, and `span` brings them to metres: the
 * eagle's unit is 2.2 / (2 * 1.069), about 1.03 m, so its body of 0.5 is some 51 cm long. The
 * shoulders are part of that sum, so a greater girth at the same span shrinks the unit and the
 * wings with it. Some values switch the form: `fingers` above 0 gives spread feathers,
 * `facesFront` the owl's face, and a wide, shallow beak is built blunt.
 */
#include "content/art/animals/bird.h"

namespace tarvik {

// The table is built at the first call and lives until the program ends, so references to it stay
// valid, as do the names, which point at literals. The numbers after a name go by position, as
// span, speed, beats and glides, so two swapped ones still compile. Named fields keep the order of
// their declaration, and one left out takes its default: no hook, no fingers, no flat face.
// `beats` has to be at least 0.25, since AnimateBird cuts four times its value to whole beats, and
// `glides` at most 0.88, or the fades of effort overlap.
const std::vector<BirdShape>& BirdShapes() {
  // clang-format off
  static const std::vector<BirdShape> shapes{
      {"SPARROW", 0.3f, 6, 7, 0.25f,
       {.length = .72f, .girth = .21f, .neck = .05f, .head = .165f}, {.length = .12f, .width = .05f, .depth = .05f},
       {.chord = .48f, .taper = .55f, .sweep = .12f}, {.length = .48f, .width = .15f, .point = -.07f},
       {.back = 0x9a6636, .belly = 0xdcd0ba, .breast = 0xbdb09a, .collar = 0x7d4522, .head = 0x7d4522, .cheeks = 0xf2ece0,
        .beak = 0x3a322c, .eyes = 0x14100e, .wing = 0xa56c36, .bar = 0xf0e2c4, .tips = 0x54391f, .underwing = 0xc4ad8a,
        .tail = 0x6b4a2c, .tailBand = 0x54391f, .feet = 0xc09070}},
      {"DUCK", 0.9f, 9, 4.5f, 0.2f,
       {.length = .85f, .girth = .19f, .neck = .3f, .head = .105f}, {.length = .19f, .width = .055f, .depth = .028f},
       {.chord = .36f, .taper = .3f, .sweep = .2f}, {.length = .2f, .width = .12f, .point = .08f},
       {.back = 0x8d857a, .belly = 0xd8d5ce, .breast = 0x74402a, .collar = 0xffffff, .head = 0x17794a, .cheeks = 0x1d8a56,
        .beak = 0xf2c42e, .eyes = 0x14100e, .wing = 0x8d8070, .bar = 0x3050c8, .tips = 0x5c5248, .underwing = 0xeae6dc,
        .tail = 0x26262a, .tailBand = 0xf2f0ea, .feet = 0xf08428}},
      {"PIGEON", 0.68f, 8, 5, 0.4f,
       {.length = .68f, .girth = .185f, .neck = .14f, .head = .1f}, {.length = .08f, .width = .025f, .depth = .025f},
       {.chord = .42f, .taper = .3f, .sweep = .24f}, {.length = .42f, .width = .22f, .point = .05f},
       {.back = 0x9aa4b6, .belly = 0x8f99ac, .breast = 0x84648f, .collar = 0x3f8f7c, .head = 0x66718a, .cheeks = 0x66718a,
        .beak = 0x4a4448, .eyes = 0xe8702a, .wing = 0xaab4c6, .bar = 0x30333e, .tips = 0x565d70, .underwing = 0xd6dbe4,
        .tail = 0x8892a6, .tailBand = 0x2a2c36, .feet = 0xd8606a}},
      {"CROW", 1, 7, 3.4f, 0.4f,
       {.length = .58f, .girth = .135f, .neck = .1f, .head = .098f}, {.length = .17f, .width = .035f, .depth = .042f, .hook = .012f},
       {.chord = .4f, .taper = .75f, .sweep = .05f, .fingers = 5}, {.length = .42f, .width = .17f, .point = .09f},
       {.back = 0x2b2d3a, .belly = 0x25262e, .breast = 0x2b2d3a, .collar = 0x2b2d3a, .head = 0x22232c, .cheeks = 0x22232c,
        .beak = 0x4a4a52, .eyes = 0xb8b8c0, .wing = 0x2f3346, .bar = 0x272a3a, .tips = 0x1c1d25, .underwing = 0x34353f,
        .tail = 0x24262f, .tailBand = 0x1c1d25, .feet = 0x1c1d25}},
      {"EAGLE", 2.2f, 8, 1.9f, 0.7f,
       {.length = .5f, .girth = .115f, .neck = .11f, .head = .075f}, {.length = .11f, .width = .03f, .depth = .04f, .hook = .045f},
       {.chord = .37f, .taper = .85f, .sweep = 0, .fingers = 6}, {.length = .3f, .width = .2f, .point = .06f},
       {.back = 0x553822, .belly = 0x472f1e, .breast = 0x472f1e, .collar = 0xfaf6ec, .head = 0xfaf6ec, .cheeks = 0xfaf6ec,
        .beak = 0xf5b820, .eyes = 0x14100e, .wing = 0x6e4a2a, .bar = 0x4f3420, .tips = 0x30221a, .underwing = 0x654630,
        .tail = 0xfaf6ec, .tailBand = 0xefe8d8, .feet = 0xf5b820}},
      {"OWL", 1.4f, 6, 2.5f, 0.55f,
       {.length = .52f, .girth = .165f, .neck = .04f, .head = .165f, .facesFront = true}, {.length = .06f, .width = .022f, .depth = .03f, .hook = .04f},
       {.chord = .48f, .taper = .8f, .sweep = .03f, .fingers = 4}, {.length = .24f, .width = .19f, .point = .06f},
       {.back = 0x98693a, .belly = 0xe6cc9c, .breast = 0xcca468, .collar = 0x86592f, .head = 0x86592f, .cheeks = 0xf2e2c0,
        .beak = 0x33291f, .eyes = 0xffa818, .wing = 0xa8783f, .bar = 0xe2c48c, .tips = 0x6b4626, .underwing = 0xeedab2,
        .tail = 0xb98c52, .tailBand = 0x6b4626, .feet = 0xe6cc9c}},
      {"SEAGUL", 1.35f, 7, 2.6f, 0.65f,
       {.length = .52f, .girth = .105f, .neck = .09f, .head = .072f}, {.length = .13f, .width = .02f, .depth = .026f, .hook = .014f},
       {.chord = .26f, .taper = .22f, .sweep = .22f}, {.length = .22f, .width = .12f, .point = .02f},
       {.back = 0xc5ced8, .belly = 0xffffff, .breast = 0xffffff, .collar = 0xffffff, .head = 0xffffff, .cheeks = 0xffffff,
        .beak = 0xf7c02a, .eyes = 0x14100e, .wing = 0xaab6c4, .bar = 0xf4f6f8, .tips = 0x222228, .underwing = 0xf0f3f6,
        .tail = 0xffffff, .tailBand = 0xffffff, .feet = 0xe8a070}}};
  // clang-format on
  return shapes;
}

}  // namespace tarvik
