#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace tarvik {

/// The row that shapes the one body of all land animals into a species. Lengths are in shoulder
/// heights and angles in degrees; a `Vec2` is half a width and half a depth; colours are 0xRRGGBB.
struct BeastShape {
  enum class Gait { Gallop, Trot, Hop };
  enum class Strike { Butt, Bite, Swipe };
  enum class Pattern { Plain, Stripes, Spots, Dapples, Patches, SideStripe, Mask, Saddle };
  enum class Mane { None, Crest, Bristles, Ruff, Scutes, Shag };

  /// Stands for the colour of the coat.
  static constexpr uint32_t kAsCoat = 0xffffffff;

  struct Torso {
    float length;      ///< level, from the hips to the shoulders
    float rumpHeight;  ///< of its top
    Vec2 rump, belly, chest;
    float arch = 0;  ///< how far the middle of the back bulges
    float hump = 0;  ///< the same over the shoulders
  };
  /// The joints are placed in shares of a leg's height.
  struct Legs {
    float thigh, shin, foot;  ///< radii
    float toes = 1.2f;        ///< a foot's length over its width
    float hock = 0.42f;       ///< how high the last joint is
    float heel = 0.04f;       ///< how far a hind leg's last joint is behind its foot
    float bend = 0.17f;
    float fore = 0.85f;  ///< how thick the forelegs are beside the hind ones
    float splay = 0;     ///< how far the feet stand out sideways
    float hands = 0;     ///< above 0 it walks upright, with its forefeet at this height
  };
  struct Neck {
    float length, rise;
    Vec2 base, top;
    float reach = 110;  ///< how far it can bend down to feed
  };
  struct Head {
    float length, droop;  ///< from the middle of the skull to the nose
    Vec2 skull, muzzle;
    float snout = 0.55f;  ///< the muzzle's share of the length
    float nose = 0.6f;    ///< its size beside the muzzle
    float trunk = 0;      ///< length
  };
  struct Ears {
    float length = 0, width = 0;
    float spread = 30, sweep = 10;  ///< sideways and backwards from upright
    float roundness = 0;

    /// Flat flaps that stick out sideways rather than cups that stand.
    bool Hang() const { return spread > 75; }
  };
  struct Tail {
    float length = 0, droop = 60, curl = 0;
    float root = 0, middle = 0, end = 0;  ///< radii
  };
  /// An antler, horn, tusk or beard. One that starts off the middle comes as a pair.
  struct Horn {
    enum class Mount { Crown, Snout };

    Mount mount;  ///< level on top of the skull, or along the head at its tip
    std::vector<Vec3> path;
    float radius;
    uint32_t color;
    float blunt = 0.12f;  ///< the tip's radius beside the base's
    float palm = 0;       ///< half the width of the blade that it spreads into
  };
  struct Coat {
    uint32_t main, belly;
    uint32_t back = kAsCoat, socks = kAsCoat, feet = 0x2b2420;
    uint32_t neck = kAsCoat, throat = kAsCoat, face = kAsCoat, muzzle = kAsCoat;
    uint32_t nose = 0x211b1a, eyes = 0x14100e, ears = kAsCoat, inEars = 0xd9b8a0;
    uint32_t rump = kAsCoat, tail = kAsCoat, tailTip = kAsCoat;
    Pattern pattern = Pattern::Plain;
    uint32_t marks = 0x2a2320;  ///< of the pattern
    float spacing = 0.11f;      ///< metres between spots, which are a quarter of that across
    Mane mane = Mane::None;
    uint32_t hair = 0x2a2320;  ///< of the mane
  };

  std::string_view name;
  float height;     ///< metres
  float walk, run;  ///< metres a second
  Gait gait = Gait::Gallop;
  Strike strike = Strike::Butt;
  Torso torso;
  Legs legs;
  Neck neck;
  Head head;
  Ears ears;
  Tail tail;
  Coat coat;
  std::vector<Horn> horns = {};

  /// One colour of the coat.
  Color Fur(uint32_t rgb) const { return Color::Hex(rgb == kAsCoat ? coat.main : rgb); }
};

const std::vector<BeastShape>& BeastShapes();

}  // namespace tarvik
