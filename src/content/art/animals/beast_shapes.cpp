/*
 * Holds the measurements of 24 land animals as constant rows and hands them out as one shared,
 * read-only list. A row is positional on the outside, so its braces must keep the order name,
 * height, speeds, gait, strike, torso, legs, neck, head, ears, tail, coat, horns. Inside the
 * braces the fields are named, and must follow the order in which the struct declares them; one
 * left out takes the struct's default. A coat colour left out mostly becomes `kAsCoat`, which
 * `Fur` turns into the row's `main`. `BeastShapes` copies the rows into its list on the first
 * call, so that call must come after the constants here are built.
 */
#include "content/art/animals/beast_shape.h"

namespace tarvik {
namespace {

using Horn = BeastShape::Horn;
using enum BeastShape::Gait;
using enum BeastShape::Strike;
using enum BeastShape::Pattern;
using enum BeastShape::Mane;
using enum Horn::Mount;

// Shared by the tusks of the boar and the elephant, so a change here recolours both.
constexpr uint32_t kIvory = 0xf2ead2;
// The beams and tines of the stag and the elch are separate `Horn` entries; one constant for all
// of them keeps an antler a single colour.
constexpr uint32_t kAntler = 0xdcc9a0;
// Used by the gazelle; the goat, buffalo and rhinoceros spell out horn colours of their own.
constexpr uint32_t kDarkHorn = 0x3a322c;

// The rows are laid out by hand, one part of the body to a line.
// clang-format off

const BeastShape kHare{"Hare", 0.36f, 1.2f, 7, Hop, Butt,
    {.length = .62f, .rumpHeight = 1.08f, .rump = {.29f, .37f}, .belly = {.28f, .33f}, .chest = {.22f, .28f}, .arch = .07f},
    {.thigh = .3f, .shin = .055f, .foot = .065f, .toes = 1.6f, .hock = .15f, .heel = .42f, .bend = .33f, .fore = .42f},
    {.length = .4f, .rise = 48, .base = {.18f, .22f}, .top = {.13f, .15f}},
    {.length = .34f, .droop = 18, .skull = {.15f, .17f}, .muzzle = {.085f, .09f}, .snout = .45f, .nose = .45f},
    {.length = .72f, .width = .1f, .spread = 13, .sweep = 16, .roundness = .25f},
    {.length = .3f, .droop = -15, .curl = 30, .root = .07f, .middle = .1f, .end = .07f},
    {.main = 0xb08752, .belly = 0xeee2c8, .back = 0x7f5f3a, .feet = 0xc9a877, .muzzle = 0xd8c097,
     .nose = 0x6b463e, .inEars = 0x5a4234, .tail = 0xf6f0e2}};

// The hind foot lies almost flat: its last joint is .17 of the leg up and .44 behind the foot,
// against .42 up and .04 behind by default. The tail's 0xffffff is plain white and not `kAsCoat`,
// which has the top byte set as well, so `Fur` returns it unchanged.
const BeastShape kRabbit{"Rabbit", 0.24f, 0.9f, 5.5f, Hop, Butt,
    {.length = .5f, .rumpHeight = 1.1f, .rump = {.42f, .47f}, .belly = {.42f, .46f}, .chest = {.33f, .37f}, .arch = .08f},
    {.thigh = .36f, .shin = .08f, .foot = .095f, .toes = 1.5f, .hock = .17f, .heel = .44f, .bend = .33f, .fore = .45f},
    {.length = .42f, .rise = 45, .base = {.26f, .3f}, .top = {.2f, .22f}},
    {.length = .38f, .droop = 16, .skull = {.24f, .25f}, .muzzle = {.14f, .13f}, .snout = .4f, .nose = .4f},
    {.length = .66f, .width = .13f, .spread = 18, .sweep = 12, .roundness = .6f},
    {.length = .36f, .droop = 0, .curl = 20, .root = .1f, .middle = .19f, .end = .15f},
    {.main = 0xa9a29b, .belly = 0xf5f1ea, .back = 0x847c76, .feet = 0xf0ebe2, .muzzle = 0xe6e0d8,
     .nose = 0xd98c8c, .inEars = 0xe8a9a4, .tail = 0xffffff}};

// The first horn is the main beam and the other five are tines whose paths start on or near it:
// the fourth entry starts at {.21, .28, -.14}, beside the beam's second point {.21, .27, -.14}.
// Move the beam and the tines must move too, or they float free. Every path starts off the middle,
// so six entries make twelve pieces. The beam's tip radius is .028 * .2 = .0056 heights, about 7
// mm on this 1.3 m animal.
const BeastShape kStag{"Stag", 1.3f, 1.5f, 8.5f, Gallop, Butt,
    {.length = .68f, .rumpHeight = .99f, .rump = {.155f, .2f}, .belly = {.18f, .22f}, .chest = {.17f, .245f}, .hump = .02f},
    {.thigh = .135f, .shin = .028f, .foot = .032f},
    {.length = .47f, .rise = 52, .base = {.125f, .185f}, .top = {.065f, .085f}},
    {.length = .27f, .droop = 16, .skull = {.078f, .088f}, .muzzle = {.042f, .046f}},
    {.length = .15f, .width = .04f, .spread = 62, .sweep = 20, .roundness = .1f},
    {.length = .15f, .droop = 50, .root = .03f, .middle = .035f, .end = .022f},
    {.main = 0x9a5a30, .belly = 0xc9a677, .back = 0x7a4324, .socks = 0x553823, .neck = 0x69442a, .throat = 0x4e3322,
     .face = 0x8d6038, .muzzle = 0x5b412e, .rump = 0xe8d3a6, .tail = 0xd9bd8a},
    {{Crown, {{.03f, 0, 0}, {.21f, .27f, -.14f}, {.24f, .43f, -.14f}, {.17f, .6f, -.06f}}, .028f, kAntler, .2f},
     {Crown, {{.045f, .03f, -.01f}, {.07f, .15f, .16f}}, .019f, kAntler},
     {Crown, {{.12f, .145f, -.07f}, {.15f, .27f, .09f}}, .025f, kAntler},
     {Crown, {{.21f, .28f, -.14f}, {.25f, .41f, .04f}}, .025f, kAntler},
     {Crown, {{.235f, .4f, -.14f}, {.33f, .56f, -.15f}}, .022f, kAntler},
     {Crown, {{.235f, .41f, -.14f}, {.22f, .55f, -.27f}}, .022f, kAntler}}};

// The neck rises 6 degrees more steeply than the stag's, and `reach` is 6 above the default that
// the stag uses. Rise less reach is thus -58 for both, 58 - 116 here and 52 - 110 there; change
// one of the pair and the other needs a look. The dapples are paler than the coat, so `marks` must
// be given: its default is nearly black.
const BeastShape kDeer{"Deer", 0.95f, 1.3f, 8, Gallop, Butt,
    {.length = .68f, .rumpHeight = 1.04f, .rump = {.15f, .205f}, .belly = {.17f, .21f}, .chest = {.14f, .215f}},
    {.thigh = .145f, .shin = .027f, .foot = .032f, .hock = .42f, .fore = .75f},
    {.length = .5f, .rise = 58, .base = {.1f, .15f}, .top = {.056f, .066f}, .reach = 116},
    {.length = .25f, .droop = 18, .skull = {.08f, .087f}, .muzzle = {.038f, .041f}, .nose = .7f},
    {.length = .2f, .width = .056f, .spread = 45, .sweep = 14, .roundness = .2f},
    {.length = .2f, .droop = 20, .root = .03f, .middle = .045f, .end = .028f},
    {.main = 0xc8853f, .belly = 0xf3e6cc, .back = 0xa5642c, .socks = 0xb98a55, .throat = 0xf0e0c2, .inEars = 0xf0dcc6,
     .rump = 0xf8f2e4, .tail = 0xf8f2e4, .pattern = Dapples, .marks = 0xfbf1dc}};

const BeastShape kBear{"Bear", 1.25f, 1.3f, 7, Gallop, Swipe,
    {.length = .78f, .rumpHeight = .99f, .rump = {.29f, .33f}, .belly = {.32f, .345f}, .chest = {.28f, .32f}, .hump = .07f},
    {.thigh = .23f, .shin = .092f, .foot = .1f, .toes = 1.45f, .hock = .27f, .bend = .13f},
    {.length = .4f, .rise = 8, .base = {.22f, .27f}, .top = {.15f, .165f}},
    {.length = .34f, .droop = 12, .skull = {.195f, .185f}, .muzzle = {.085f, .08f}, .snout = .48f},
    {.length = .15f, .width = .068f, .spread = 36, .sweep = 0, .roundness = 1},
    {.length = .12f, .droop = 40, .root = .05f, .middle = .055f, .end = .04f},
    {.main = 0x69432a, .belly = 0x46301f, .back = 0x855a36, .socks = 0x422c1d, .feet = 0x33241a, .face = 0x7b5232,
     .muzzle = 0xc09a68, .inEars = 0x38261a}};

// A negative `rise` slopes the neck below level, which carries the long head low. `nose` above 1
// makes the snout's disc larger than the muzzle behind it. The tusks leave `blunt` at .12, so they
// narrow from .034 to about .004 heights, under 4 mm at the tip.
const BeastShape kBoar{"Boar", 0.9f, 1.2f, 6.5f, Gallop, Butt,
    {.length = .74f, .rumpHeight = .88f, .rump = {.2f, .26f}, .belly = {.25f, .31f}, .chest = {.24f, .35f}, .hump = .03f},
    {.thigh = .18f, .shin = .04f, .foot = .045f, .hock = .33f, .bend = .15f},
    {.length = .26f, .rise = -4, .base = {.21f, .3f}, .top = {.165f, .22f}},
    {.length = .52f, .droop = 26, .skull = {.17f, .22f}, .muzzle = {.068f, .072f}, .snout = .58f, .nose = 1.05f},
    {.length = .21f, .width = .07f, .spread = 32, .sweep = 5},
    {.length = .34f, .droop = 50, .curl = -35, .root = .022f, .middle = .015f, .end = .032f},
    {.main = 0x5a4c42, .belly = 0x41362f, .back = 0x40352e, .socks = 0x2f2723, .face = 0x6d5f54, .muzzle = 0x473b35,
     .nose = 0xc28d80, .ears = 0x3b312b, .inEars = 0x7d6258, .tailTip = 0x241e1b, .mane = Bristles, .hair = 0x2a221e},
    {{Snout, {{.05f, -.04f, -.14f}, {.115f, 0, -.1f}, {.135f, .08f, -.1f}, {.115f, .16f, -.15f}}, .034f, kIvory}}};

// The brush comes from the tail's radii: .06 at the root, .18 in the middle and .13 at the end.
// With a height of .42 m that is about 15 cm across at its thickest. `tail` is left out of the
// coat, so the brush is the red of `main` up to its pale tip.
const BeastShape kFox{"Fox", 0.42f, 1.1f, 7, Gallop, Bite,
    {.length = .92f, .rumpHeight = 1, .rump = {.165f, .2f}, .belly = {.17f, .195f}, .chest = {.175f, .235f}},
    {.thigh = .16f, .shin = .04f, .foot = .052f, .toes = 1.4f, .hock = .34f, .heel = .07f, .bend = .2f, .fore = .75f},
    {.length = .4f, .rise = 35, .base = {.16f, .21f}, .top = {.125f, .14f}},
    {.length = .38f, .droop = 12, .skull = {.18f, .16f}, .muzzle = {.052f, .048f}, .snout = .6f, .nose = .75f},
    {.length = .34f, .width = .1f, .spread = 22, .sweep = 0},
    {.length = 1.1f, .droop = 42, .curl = 42, .root = .06f, .middle = .18f, .end = .13f},
    {.main = 0xe0722a, .belly = 0xf4ead8, .back = 0xc85a1e, .socks = 0x33251f, .throat = 0xfaf4e8, .ears = 0x8a4420,
     .inEars = 0xf4e4d0, .tailTip = 0xfaf4e8}};

// The chest is deeper than the belly and rump, .245 against .175, which gives the tucked-up
// outline. In metres these half depths are about .21 and .15. The tail has its own grey, between
// the coat and the dark tip.
const BeastShape kWolf{"Wolf", 0.85f, 1.5f, 8, Gallop, Bite,
    {.length = .76f, .rumpHeight = .96f, .rump = {.14f, .175f}, .belly = {.14f, .175f}, .chest = {.17f, .245f}, .hump = .02f},
    {.thigh = .145f, .shin = .04f, .foot = .052f, .toes = 1.35f, .hock = .32f, .heel = .05f, .bend = .2f, .fore = .8f},
    {.length = .38f, .rise = 26, .base = {.175f, .225f}, .top = {.125f, .14f}},
    {.length = .35f, .droop = 10, .skull = {.145f, .138f}, .muzzle = {.056f, .055f}, .snout = .58f, .nose = .7f},
    {.length = .195f, .width = .068f, .spread = 20, .sweep = 0},
    {.length = .66f, .droop = 55, .curl = 5, .root = .04f, .middle = .085f, .end = .06f},
    {.main = 0x8d9094, .belly = 0xdcd8ce, .back = 0x484b52, .socks = 0xc4bfb2, .feet = 0xb5afa2, .throat = 0xe6e2d8,
     .muzzle = 0xc9c5bb, .eyes = 0x3a2a08, .ears = 0x55585e, .inEars = 0xd0c8bc, .tail = 0x74777c, .tailTip = 0x2e2f34}};

// A `spread` of 74 sits just under the limit in `Hang`, which asks for more than 75, so these ears
// still count as standing cups; two degrees more would turn them into flaps. The horns climb to
// .32, then curl back and down to .11. The beard's path starts at 0 sideways, so it stays single.
// The negative `droop` cocks the tail upwards.
const BeastShape kGoat{"Goat", 0.9f, 1.1f, 6.5f, Gallop, Butt,
    {.length = .66f, .rumpHeight = .99f, .rump = {.165f, .215f}, .belly = {.2f, .245f}, .chest = {.175f, .26f}, .hump = .03f},
    {.thigh = .16f, .shin = .037f, .foot = .042f, .hock = .36f},
    {.length = .4f, .rise = 48, .base = {.125f, .19f}, .top = {.075f, .095f}},
    {.length = .28f, .droop = 32, .skull = {.092f, .105f}, .muzzle = {.05f, .054f}, .nose = .5f},
    {.length = .16f, .width = .038f, .spread = 74, .sweep = 10},
    {.length = .17f, .droop = -40, .root = .035f, .middle = .04f, .end = .022f},
    {.main = 0xe4dccb, .belly = 0xcbbfa8, .back = 0xb9a98d, .socks = 0x75634f, .muzzle = 0xb4a58e, .tail = 0x5c4c3d},
    {{Crown, {{.035f, 0, 0}, {.05f, .16f, -.03f}, {.08f, .29f, -.14f}, {.12f, .32f, -.3f}, {.16f, .24f, -.43f}, {.19f, .11f, -.47f}}, .05f, 0x6b5a45, .2f},
     {Snout, {{0, -.04f, -.08f}, {0, -.13f, -.03f}, {0, -.22f, .02f}}, .042f, 0x75634f}}};

// The first horn is the shovel: `palm` widens it to .17 heights on either side, .34 m at this
// size. `palm` is the last positional field, so `blunt` has to be written out before it. The next
// four entries are points that start along the blade's far end, from .06 to -.14 front to back,
// well inside its width; narrow the blade and they come loose. The last entry starts in the middle
// and hangs down as one beard.
const BeastShape kElch{"Elch", 2, 1.7f, 8, Gallop, Butt,
    {.length = .6f, .rumpHeight = .95f, .rump = {.14f, .18f}, .belly = {.165f, .21f}, .chest = {.155f, .235f}, .hump = .075f},
    {.thigh = .13f, .shin = .029f, .foot = .035f, .hock = .46f, .bend = .15f},
    {.length = .32f, .rise = 24, .base = {.115f, .18f}, .top = {.07f, .1f}},
    {.length = .33f, .droop = 26, .skull = {.072f, .09f}, .muzzle = {.055f, .068f}, .snout = .68f, .nose = 0},
    {.length = .14f, .width = .038f, .spread = 42, .sweep = 35, .roundness = .1f},
    {.length = .08f, .root = .025f, .middle = .025f, .end = .015f},
    {.main = 0x4c3626, .belly = 0x38291e, .back = 0x634630, .socks = 0xb3a48c, .face = 0x58402d, .muzzle = 0x6e5540,
     .inEars = 0x8c7560},
    {{Crown, {{.04f, 0, 0}, {.14f, .015f, 0}, {.26f, .075f, -.02f}, {.35f, .18f, -.04f}}, .021f, kAntler, .6f, .17f},
     {Crown, {{.33f, .16f, .06f}, {.38f, .28f, .11f}}, .028f, kAntler},
     {Crown, {{.34f, .165f, -.01f}, {.39f, .31f, .01f}}, .028f, kAntler},
     {Crown, {{.34f, .165f, -.08f}, {.39f, .31f, -.1f}}, .028f, kAntler},
     {Crown, {{.33f, .16f, -.14f}, {.37f, .28f, -.21f}}, .028f, kAntler},
     {Crown, {{.24f, .06f, .07f}, {.3f, .15f, .21f}}, .026f, kAntler},
     {Snout, {{0, -.04f, -.29f}, {0, -.15f, -.25f}, {0, -.23f, -.2f}}, .045f, 0x2f231a, .3f}}};

// The rump is the highest in the table, .14 heights above the shoulders, or about 4.5 cm here, and
// the arch rounds the back further. The mask is drawn in `marks`, so `face` is kept much lighter
// than the coat to set it off.
const BeastShape kRaccoon{"Raccon", 0.32f, 0.8f, 4.5f, Gallop, Bite,
    {.length = .8f, .rumpHeight = 1.14f, .rump = {.35f, .39f}, .belly = {.36f, .39f}, .chest = {.27f, .3f}, .arch = .08f},
    {.thigh = .27f, .shin = .06f, .foot = .075f, .toes = 1.6f, .hock = .24f, .heel = .1f, .fore = .65f},
    {.length = .33f, .rise = 10, .base = {.23f, .26f}, .top = {.19f, .19f}},
    {.length = .42f, .droop = 16, .skull = {.27f, .21f}, .muzzle = {.065f, .058f}, .snout = .5f, .nose = .75f},
    {.length = .25f, .width = .105f, .spread = 28, .sweep = 0, .roundness = .5f},
    {.length = 1.1f, .droop = 34, .curl = 25, .root = .11f, .middle = .165f, .end = .125f},
    {.main = 0x8c8781, .belly = 0xa9a399, .back = 0x625e5b, .socks = 0x38332f, .face = 0xbdb8b0, .muzzle = 0xf6f2ea,
     .eyes = 0x6e6259, .ears = 0xe8e3da, .inEars = 0x38332f, .tail = 0xc2b6a0, .pattern = Mask, .marks = 0x1f1c1b}};

// `sweep` counts backwards, so -38 tips the ears forwards. The tail thins to .02 and swells again
// to .052 at the end, which makes the tuft; `tailTip` gives it the darker colour. The ruff takes
// `hair`, not `main`.
const BeastShape kLion{"Lion", 1.15f, 1.4f, 8.5f, Gallop, Swipe,
    {.length = .92f, .rumpHeight = .96f, .rump = {.175f, .21f}, .belly = {.19f, .225f}, .chest = {.19f, .26f}, .arch = -.02f},
    {.thigh = .18f, .shin = .056f, .foot = .075f, .toes = 1.3f, .hock = .3f, .heel = .06f, .bend = .2f},
    {.length = .4f, .rise = 32, .base = {.17f, .22f}, .top = {.125f, .14f}},
    {.length = .31f, .droop = 10, .skull = {.165f, .168f}, .muzzle = {.095f, .082f}, .snout = .46f, .nose = .55f},
    {.length = .17f, .width = .06f, .spread = 40, .sweep = -38, .roundness = 1},
    {.length = .9f, .droop = 72, .curl = 85, .root = .032f, .middle = .02f, .end = .052f},
    {.main = 0xd5a356, .belly = 0xecd4a0, .back = 0xc08c42, .feet = 0xe2c080, .throat = 0xf0dfb8, .muzzle = 0xeed9aa,
     .nose = 0x4a2c24, .inEars = 0x5a3a22, .tailTip = 0x4c2c18, .mane = Ruff, .hair = 0x74401c}};

// `spacing` is in metres and not in shoulder heights, so a change of height leaves the spots the
// same size and alters how many fit. At .13 they are about 3 cm across. `marks` is left at its
// near-black default.
const BeastShape kCheetah{"Cheetah", 0.85f, 1.4f, 12, Gallop, Bite,
    {.length = .86f, .rumpHeight = .99f, .rump = {.12f, .15f}, .belly = {.105f, .125f}, .chest = {.13f, .215f}, .arch = -.025f, .hump = .02f},
    {.thigh = .14f, .shin = .033f, .foot = .045f, .toes = 1.3f, .hock = .34f, .heel = .05f, .bend = .21f, .fore = .72f},
    {.length = .36f, .rise = 30, .base = {.1f, .145f}, .top = {.07f, .08f}},
    {.length = .185f, .droop = 8, .skull = {.112f, .108f}, .muzzle = {.057f, .05f}, .snout = .42f, .nose = .55f},
    {.length = .085f, .width = .04f, .spread = 42, .sweep = 0, .roundness = 1},
    {.length = 1, .droop = 65, .curl = 90, .root = .035f, .middle = .03f, .end = .04f},
    {.main = 0xe6b85e, .belly = 0xf7edd4, .back = 0xd9a548, .feet = 0xe8cc90, .throat = 0xf7edd4, .muzzle = 0xf4e6c4,
     .inEars = 0x33281f, .tailTip = 0x33281f, .pattern = Spots, .spacing = .13f}};

// The back falls by 1 - .8 = .2 heights over a length of .68, a slope of about 16 degrees. `fore`
// is 1 so that the forelegs are as thick as the hind ones, where the default would thin them to
// .85. The spots use `marks` and the crest `hair`, so the two are tuned apart.
const BeastShape kHyena{"Hyena", 0.85f, 1.3f, 7.5f, Gallop, Bite,
    {.length = .68f, .rumpHeight = .8f, .rump = {.14f, .17f}, .belly = {.17f, .21f}, .chest = {.175f, .255f}, .hump = .03f},
    {.thigh = .135f, .shin = .04f, .foot = .05f, .toes = 1.3f, .hock = .32f, .bend = .2f, .fore = 1},
    {.length = .42f, .rise = 18, .base = {.15f, .21f}, .top = {.105f, .125f}},
    {.length = .27f, .droop = 16, .skull = {.125f, .125f}, .muzzle = {.058f, .056f}, .snout = .5f, .nose = .7f},
    {.length = .18f, .width = .07f, .spread = 32, .sweep = 0, .roundness = .9f},
    {.length = .4f, .droop = 60, .root = .028f, .middle = .045f, .end = .055f},
    {.main = 0xb39a6e, .belly = 0xcab68e, .back = 0x967c54, .socks = 0x57473a, .muzzle = 0x302722, .inEars = 0x40332a,
     .tailTip = 0x2a221d, .pattern = Spots, .marks = 0x4a392b, .spacing = .2f, .mane = Crest, .hair = 0x54402c}};

// The horns start only .005 off the middle. That is enough to make a pair, and far less than their
// radius of .062, so the two bases run into each other across the brow. Each dips to -.05 before
// it turns up to .21. Ears at 112 degrees point 22 below level and pass the test in `Hang`.
const BeastShape kBuffalo{"Buffalo", 1.6f, 1.3f, 7, Gallop, Butt,
    {.length = .8f, .rumpHeight = .96f, .rump = {.22f, .25f}, .belly = {.27f, .3f}, .chest = {.245f, .32f}, .hump = .05f},
    {.thigh = .18f, .shin = .048f, .foot = .056f, .hock = .35f, .bend = .14f},
    {.length = .36f, .rise = 6, .base = {.18f, .26f}, .top = {.115f, .15f}},
    {.length = .31f, .droop = 38, .skull = {.12f, .13f}, .muzzle = {.075f, .072f}, .nose = .8f},
    {.length = .19f, .width = .048f, .spread = 112, .sweep = 15, .roundness = .3f},
    {.length = .58f, .droop = 68, .curl = -22, .root = .025f, .middle = .014f, .end = .036f},
    {.main = 0x433b39, .belly = 0x332d2c, .back = 0x554b46, .socks = 0x2f2928, .feet = 0x1d1918, .muzzle = 0x615752,
     .inEars = 0x7a655c, .tailTip = 0x1d1918},
    {{Crown, {{.005f, .025f, 0}, {.11f, .025f, -.01f}, {.23f, -.05f, -.02f}, {.34f, -.02f, -.03f}, {.37f, .1f, -.05f}, {.29f, .21f, -.08f}}, .062f, 0xbdb09a, .06f}}};

// The neck bends a mere 10 degrees, as the trunk does the reaching: .6 heights make 1.92 m.
// Shortening the trunk would call for a larger `reach`. `nose` is 0 because the trunk takes its
// place. At 104 degrees the ears hang as flaps, .42 * 3.2 = 1.34 m long.
const BeastShape kElephant{"Elephant", 3.2f, 1.7f, 6, Trot, Butt,
    {.length = .6f, .rumpHeight = .96f, .rump = {.25f, .28f}, .belly = {.29f, .315f}, .chest = {.25f, .3f}, .arch = .01f},
    {.thigh = .17f, .shin = .082f, .foot = .095f, .toes = 1.05f, .hock = .27f, .heel = 0, .bend = .07f},
    {.length = .24f, .rise = 20, .base = {.19f, .23f}, .top = {.15f, .18f}, .reach = 10},
    {.length = .25f, .droop = 38, .skull = {.16f, .2f}, .muzzle = {.08f, .08f}, .snout = .4f, .nose = 0, .trunk = .6f},
    {.length = .42f, .width = .25f, .spread = 104, .sweep = 42, .roundness = .9f},
    {.length = .45f, .droop = 68, .curl = -22, .root = .022f, .middle = .011f, .end = .022f},
    {.main = 0x8f8b89, .belly = 0x716d6c, .back = 0x9f9a95, .socks = 0x807b78, .feet = 0xb0a898, .ears = 0x85807f,
     .inEars = 0xa39996, .tailTip = 0x35302e},
    {{Snout, {{.07f, -.05f, -.09f}, {.105f, -.08f, .07f}, {.115f, -.03f, .21f}, {.09f, .07f, .3f}}, .034f, kIvory}}};

// The height of 3.1 m is that of the shoulders, not of the head: the neck is .82 * 3.1 = 2.54 m
// long and, at 62 degrees, lifts the head about 2.2 m more. `main` is the pale net and `marks` the
// brown patches on it. A `blunt` above 1 thickens the horns towards the tip, from .011 to about
// .014, which gives them their knobs.
const BeastShape kGiraffe{"Giraffe", 3.1f, 1.8f, 8, Gallop, Butt,
    {.length = .38f, .rumpHeight = .87f, .rump = {.1f, .125f}, .belly = {.115f, .145f}, .chest = {.11f, .175f}},
    {.thigh = .085f, .shin = .02f, .foot = .027f, .hock = .48f, .bend = .11f, .fore = .9f},
    {.length = .82f, .rise = 62, .base = {.07f, .115f}, .top = {.03f, .038f}, .reach = 30},
    {.length = .2f, .droop = 18, .skull = {.052f, .06f}, .muzzle = {.029f, .031f}, .nose = 0},
    {.length = .105f, .width = .026f, .spread = 70, .sweep = 15},
    {.length = .36f, .droop = 66, .curl = -22, .root = .013f, .middle = .007f, .end = .02f},
    {.main = 0xf0d9a0, .belly = 0xf6ead0, .socks = 0xeedfbc, .face = 0xd9a55e, .muzzle = 0x9c6a3a, .tailTip = 0x2a2320,
     .pattern = Patches, .marks = 0xaa5c22, .mane = Crest, .hair = 0x7c4218},
    {{Crown, {{.02f, 0, -.005f}, {.024f, .05f, -.018f}, {.027f, .085f, -.028f}}, .011f, 0x6b4020, 1.25f}}};

const BeastShape kRhinoceros{"Rhinocerop", 1.75f, 1.3f, 6.5f, Trot, Butt,
    {.length = .9f, .rumpHeight = .98f, .rump = {.27f, .31f}, .belly = {.32f, .345f}, .chest = {.28f, .34f}, .arch = -.04f, .hump = .05f},
    {.thigh = .21f, .shin = .082f, .foot = .1f, .toes = 1.1f, .hock = .28f, .heel = .02f, .bend = .12f},
    {.length = .34f, .rise = -6, .base = {.21f, .28f}, .top = {.145f, .185f}},
    {.length = .46f, .droop = 28, .skull = {.145f, .175f}, .muzzle = {.1f, .105f}, .snout = .6f, .nose = 0},
    {.length = .19f, .width = .05f, .spread = 22, .sweep = 10, .roundness = .3f},
    {.length = .4f, .droop = 66, .curl = -22, .root = .025f, .middle = .015f, .end = .025f},
    {.main = 0x9d968a, .belly = 0x7c766d, .back = 0xada598, .socks = 0x878076, .feet = 0x5f5952, .inEars = 0x6b5d58,
     .tailTip = 0x3a3532},
    {{Snout, {{0, .05f, -.08f}, {0, .2f, -.03f}, {0, .35f, -.04f}, {0, .48f, -.12f}}, .078f, 0xe0d6be, .05f},
     {Snout, {{0, .08f, -.24f}, {0, .19f, -.23f}, {0, .28f, -.26f}}, .06f, 0xd2c7ae, .05f}}};

// The horns are lyre-shaped: they spread from .028 to .085 sideways, then turn in again to .065 at
// the tips. The side stripe uses `marks` and divides the tan coat from the near-white belly. The
// legs are thin, with shins of .021 * .75 m, about 1.6 cm in radius.
const BeastShape kGazelle{"Gazelle", 0.75f, 1.2f, 10, Gallop, Butt,
    {.length = .6f, .rumpHeight = 1.03f, .rump = {.125f, .17f}, .belly = {.135f, .17f}, .chest = {.12f, .185f}},
    {.thigh = .12f, .shin = .021f, .foot = .025f, .hock = .47f, .fore = .72f},
    {.length = .46f, .rise = 62, .base = {.08f, .12f}, .top = {.048f, .056f}, .reach = 122},
    {.length = .22f, .droop = 24, .skull = {.066f, .075f}, .muzzle = {.032f, .035f}},
    {.length = .18f, .width = .04f, .spread = 58, .sweep = 18},
    {.length = .24f, .droop = 55, .root = .02f, .middle = .026f, .end = .02f},
    {.main = 0xdca55c, .belly = 0xfcf8ee, .back = 0xc48540, .throat = 0xf6ead2, .muzzle = 0xf0e2c6, .inEars = 0xf6ead2,
     .rump = 0xfcf8ee, .tail = 0x2a2320, .pattern = SideStripe, .marks = 0x33261e},
    {{Crown, {{.028f, 0, .015f}, {.04f, .13f, 0}, {.075f, .26f, -.08f}, {.085f, .37f, -.12f}, {.065f, .47f, -.08f}}, .023f, kDarkHorn}}};

// `main` is the white ground and `marks` the dark stripes. The crest and the tail's tip repeat the
// value of `marks` as literals, so a new stripe colour has to be entered in all three places.
const BeastShape kZebra{"Zebra", 1.35f, 1.4f, 8.5f, Gallop, Butt,
    {.length = .66f, .rumpHeight = 1.01f, .rump = {.18f, .215f}, .belly = {.2f, .225f}, .chest = {.165f, .225f}, .arch = -.025f},
    {.thigh = .155f, .shin = .034f, .foot = .043f, .hock = .4f, .bend = .15f, .fore = .78f},
    {.length = .48f, .rise = 45, .base = {.11f, .19f}, .top = {.06f, .095f}},
    {.length = .32f, .droop = 42, .skull = {.075f, .1f}, .muzzle = {.048f, .054f}, .snout = .6f, .nose = 0},
    {.length = .15f, .width = .04f, .spread = 20, .sweep = 0, .roundness = .4f},
    {.length = .52f, .droop = 58, .curl = -30, .root = .022f, .middle = .018f, .end = .042f},
    {.main = 0xf6f2e8, .belly = 0xe9e4d8, .muzzle = 0x2a2627, .inEars = 0x2a2627, .tailTip = 0x221f20,
     .pattern = Stripes, .marks = 0x221f20, .mane = Crest, .hair = 0x221f20}};

// The muzzle is wider than the skull, .26 against .235, the one row where that is so. The body is
// longer than it is tall, 1.62 m at a height of 1.5 m, and the belly takes up 1.275 m of depth,
// which leaves little leg to see. The horn entry is a pair of short, blunt bumps on top of the
// muzzle.
const BeastShape kHippopotamus{"Hyppopotamus", 1.5f, 1.1f, 5.5f, Trot, Bite,
    {.length = 1.08f, .rumpHeight = 1.02f, .rump = {.37f, .385f}, .belly = {.44f, .425f}, .chest = {.36f, .38f}},
    {.thigh = .23f, .shin = .105f, .foot = .12f, .toes = 1.1f, .hock = .26f, .heel = .02f, .bend = .1f},
    {.length = .38f, .rise = 2, .base = {.3f, .33f}, .top = {.23f, .26f}},
    {.length = .62f, .droop = 14, .skull = {.235f, .26f}, .muzzle = {.26f, .215f}, .snout = .58f, .nose = 0},
    {.length = .18f, .width = .055f, .spread = 28, .sweep = 10, .roundness = .8f},
    {.length = .28f, .droop = 60, .curl = -25, .root = .045f, .middle = .03f, .end = .025f},
    {.main = 0x85767c, .belly = 0xc79a94, .back = 0x69616b, .feet = 0x5a4e5c, .throat = 0xcf9f98, .muzzle = 0x9f8590,
     .inEars = 0xd9948e},
    {{Snout, {{.1f, .12f, -.1f}, {.11f, .215f, -.08f}}, .055f, 0x55454f, .6f}}};

// The horn entries shape the head here. The first, thick and in the middle, is the crest of the
// skull. The second is the brow: it starts at .001 rather than 0, which makes it a pair whose
// halves meet. The empty braces are the tail; they must stay, or the coat would land in the tail's
// place. `fore` above 1 makes the forelegs the thicker ones: shins of .068 * 1.2 = .082.
const BeastShape kGorilla{"Gorilla", 1.3f, 1.1f, 6, Gallop, Swipe,
    {.length = .46f, .rumpHeight = .76f, .rump = {.19f, .2f}, .belly = {.24f, .25f}, .chest = {.29f, .26f}, .arch = -.03f},
    {.thigh = .15f, .shin = .068f, .foot = .078f, .toes = 1.3f, .hock = .24f, .bend = .2f, .fore = 1.2f, .splay = .04f},
    {.length = .24f, .rise = 42, .base = {.19f, .19f}, .top = {.13f, .14f}, .reach = 40},
    {.length = .2f, .droop = 8, .skull = {.135f, .16f}, .muzzle = {.085f, .07f}, .snout = .36f, .nose = .5f},
    {.length = .06f, .width = .028f, .spread = 90, .sweep = 30, .roundness = 1},
    {},
    {.main = 0x403e45, .belly = 0x504d56, .feet = 0x5d5960, .muzzle = 0x75707a, .eyes = 0xc98a3a, .inEars = 0x5d5960,
     .pattern = Saddle, .marks = 0xa7a8b0},
    {{Crown, {{0, -.03f, -.02f}, {0, .05f, -.04f}, {0, .095f, -.06f}}, .125f, 0x3d3738, .3f},
     {Snout, {{.001f, .155f, -.065f}, {.06f, .16f, -.075f}, {.105f, .135f, -.11f}}, .028f, 0x2a282d, .7f}}};

// Low and long: torso, neck, head and tail laid end to end come to 7.65 heights, about 4.2 m.
// `splay` pushes the feet half a height out to the sides. The empty braces stand for the ears,
// whose length and width stay 0. The horn entry is a pair of stubby knobs that start .05 below the
// top of the skull, so they look grown from it.
const BeastShape kCrocodile{"Crocodile", 0.55f, 0.7f, 3.5f, Trot, Bite,
    {.length = 2.1f, .rumpHeight = .96f, .rump = {.47f, .35f}, .belly = {.66f, .39f}, .chest = {.53f, .37f}, .arch = .04f},
    {.thigh = .25f, .shin = .115f, .foot = .17f, .toes = 1.5f, .hock = .3f, .heel = .08f, .bend = .3f, .splay = .5f},
    {.length = .7f, .rise = 4, .base = {.46f, .33f}, .top = {.36f, .26f}, .reach = 8},
    {.length = 1.45f, .droop = 0, .skull = {.39f, .26f}, .muzzle = {.19f, .1f}, .snout = .76f, .nose = .55f},
    {},
    {.length = 3.4f, .droop = 14, .curl = 12, .root = .34f, .middle = .22f, .end = .08f},
    {.main = 0x5a6636, .belly = 0xd6cc92, .back = 0x3b4629, .feet = 0x4d5c32, .throat = 0xd6cc92, .nose = 0x44562e,
     .eyes = 0xf0c830, .tail = 0x4c5830, .mane = Scutes, .hair = 0x36452a},
    {{Crown, {{.15f, -.05f, .2f}, {.16f, .15f, .17f}}, .12f, 0x566a36, .45f}}};

// `hands` above 0 stands it upright, with the forefeet .26 * 2.3 = .6 m off the ground. The torso
// is therefore nearly vertical: .08 level against a climb of .35 from rump to shoulders, about 77
// degrees. Ears and tail are empty but keep their places. The horns are a tuft in the coat's
// colour, brows that start at .001 to come as a pair, and a single beard in the middle.
const BeastShape kYeti{"Yeti", 2.3f, 1.5f, 6.5f, Trot, Swipe,
    {.length = .08f, .rumpHeight = .65f, .rump = {.19f, .15f}, .belly = {.21f, .18f}, .chest = {.245f, .18f}, .arch = .02f},
    {.thigh = .115f, .shin = .064f, .foot = .072f, .toes = 1.6f, .hock = .22f, .heel = 0, .bend = .1f, .fore = .9f, .hands = .26f},
    {.length = .15f, .rise = 58, .base = {.14f, .12f}, .top = {.1f, .1f}, .reach = 16},
    {.length = .14f, .droop = 4, .skull = {.1f, .115f}, .muzzle = {.066f, .052f}, .snout = .36f, .nose = .42f},
    {},
    {},
    {.main = 0xeef2f6, .belly = 0xc3d1df, .back = 0xdde6ee, .socks = 0xd9e3ec, .feet = 0x5f7691, .muzzle = 0x6f8bab,
     .eyes = 0xffd23e, .mane = Shag, .hair = 0xe6edf4},
    {{Crown, {{0, -.02f, -.015f}, {0, .05f, -.03f}, {0, .09f, -.055f}}, .092f, 0xeef2f6, .3f},
     {Snout, {{.001f, .11f, -.045f}, {.045f, .125f, -.055f}, {.085f, .11f, -.08f}}, .02f, 0xffffff, .6f},
     {Snout, {{0, -.055f, -.07f}, {0, -.11f, -.04f}, {0, -.17f, -.03f}}, .065f, 0xf8fafc}}};

// clang-format on

}  // namespace

// Gives all callers the same list. Bind the result to a reference: a plain `auto` copies every row
// along with its horn paths.
const std::vector<BeastShape>& BeastShapes() {
  // Built once, on the first call, even if several threads arrive together. The rows are copied,
  // and their names still point at string literals, so they stay valid. A row's index is its place
  // here, from `kHare` at 0 to `kYeti` at 23, and one inserted midway shifts those after it. A new
  // constant above stays unseen by callers until it is added to this list.
  static const std::vector<BeastShape> shapes{
      kHare,    kRabbit,     kStag,    kDeer,  kBear,         kBoar,    kFox,       kWolf,
      kGoat,    kElch,       kRaccoon, kLion,  kCheetah,      kHyena,   kBuffalo,   kElephant,
      kGiraffe, kRhinoceros, kGazelle, kZebra, kHippopotamus, kGorilla, kCrocodile, kYeti};
  // The list is const and never grows, so pointers to its rows hold until the program shuts down.
  return shapes;
}

}  // namespace tarvik
