#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/art/animals/figure.h"

namespace tarvik {

/// The row that shapes the one body of all birds, on the wing, into a species. Lengths are in
/// lengths of one wing; colours are 0xRRGGBB.
struct BirdShape {
  struct Body {
    float length, girth;  ///< the girth is a radius, like the head
    float neck, head;
    bool facesFront = false;  ///< a flat face with big eyes, under two tufts
  };
  struct Beak {
    float length, width, depth;
    float hook = 0;
  };
  struct Wing {
    float chord;
    float taper;      ///< the chord at the tip beside that at the root
    float sweep;      ///< how far back the tip lies
    int fingers = 0;  ///< spread feathers at the tip
  };
  struct Tail {
    float length, width;
    float point = 0;  ///< how far the middle sticks out; below 0 it is forked
  };
  struct Plumage {
    uint32_t back, belly, breast, collar, head, cheeks, beak, eyes;
    uint32_t wing, bar, tips, underwing, tail, tailBand, feet;
  };

  std::string_view name;
  float span;    ///< metres
  float speed;   ///< metres a second
  float beats;   ///< a second
  float glides;  ///< the share of a gliding flight spent without a beat
  Body body;
  Beak beak;
  Wing wing;
  Tail tail;
  Plumage plumage;
};

const std::vector<BirdShape>& BirdShapes();

/// `detail` as the mesh builder takes it: below 1 for a look from afar.
Figure ModelBird(const BirdShape& shape, float detail = 1);
ClipSet AnimateBird(const BirdShape& shape);

}  // namespace tarvik
