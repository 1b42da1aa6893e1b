#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/text.h"

namespace tarvik {

/// A text broken into lines for one rectangle.
struct TextBlock {
  static constexpr float kLineHeight = 1.3f;  ///< ems

  /// All but the words that decides how it is set.
  struct Style {
    Font font = Font::Regular;
    float fontSize = 24;
    float minFontSize = 0;
    bool wrap = false;
    bool bestFit = false;
    bool markup = false;
    Vec2 room{kInfinity, kInfinity};

    bool operator==(const Style&) const = default;
  };

  struct Letter {
    char32_t code;
    float advance;  ///< ems, with the kerning towards the next
    std::optional<Color> color;
  };

  struct Line {
    std::vector<Letter> letters;
    float width = 0;  ///< ems
  };

  Style style;
  float fontSize = 0;  ///< as fitted
  std::vector<Line> lines;

  TextBlock(std::string_view text, const Style& style);

  Vec2 Size() const;
  /// The left end of a line, half way up its capitals.
  Vec2 LineStart(size_t line, const Rect& area, Vec2 alignment) const;
  /// Markup colours keep the alpha of `color`; a shadow ignores them.
  void Paint(Painter& painter, const Rect& area, Vec2 alignment, Color color,
             bool asShadow = false) const;
};

/// The characters that are shown, each with the colour that the markup gives it; no advances yet.
std::vector<TextBlock::Letter> ParseLetters(std::string_view text, bool markup);

}  // namespace tarvik
