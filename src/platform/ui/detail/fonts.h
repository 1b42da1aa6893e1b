#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/ui/text.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace tarvik {

/// How much of each pixel a shape covers, bottom row first.
struct Coverage {
  int width = 0;
  int height = 0;
  Vec2 corner{0, 0};  ///< pixels from the pen to the bottom left
  std::vector<uint8_t> alphas;
};

/// The installed typefaces. Measures are in ems and unhinted, so a text breaks in the same places
/// on every screen.
class Fonts {
 public:
  struct Metrics {
    float advance = 0;
    Rect ink;  ///< from the pen
  };

  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;

  const Metrics& Measure(Font font, char32_t code);
  float Kerning(Font font, char32_t before, char32_t code);
  /// At `size` pixels to the em, moved right by a fraction of a pixel.
  Coverage Rasterize(Font font, char32_t code, float size, float shift);

 private:
  FT_FaceRec_* FaceOf(Font font);

  FT_LibraryRec_* library = nullptr;
  std::array<FT_FaceRec_*, static_cast<int>(Font::Icons) + 1> faces{};
  std::unordered_map<uint64_t, Metrics> metrics;
};

}  // namespace tarvik
