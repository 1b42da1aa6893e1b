#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/ui/detail/fonts.h"

namespace tarvik {

class Texture;

/// The one texture that holds every glyph and rounded shape, each drawn at the size it is shown.
/// When it is full a fresh one is begun; what was drawn from the old one keeps it alive.
class Atlas {
 public:
  static constexpr int kSize = 2048;
  /// Glyphs are placed to this fraction of a pixel.
  static constexpr int kPhases = 3;

  struct Cell {
    std::shared_ptr<Texture> texture;  ///< none for a glyph without ink
    Rect texels;
    Vec2 corner{0, 0};  ///< of a glyph: pixels from the pen to the bottom left
  };

  Cell Glyph(Font font, char32_t code, float size, int phase);
  /// A square with corners of that radius and three texels of straight side between them; only its
  /// rim when `rimWidth` is above 0.
  Cell Rounded(int radius, float rimWidth);

 private:
  using Key = std::tuple<int, char32_t, float, int>;

  Cell Store(const Key& key, const Coverage& coverage);
  void BeginPage();

  std::shared_ptr<Texture> page;
  std::map<Key, Cell> cells;
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
};

}  // namespace tarvik
