/*
 * Measures and paints a text by way of blocks that are already broken into lines. Layout queries
 * build a passing block at full font size, while painting, the caret and the fitted size share one
 * cached block through `BlockIn`. That cache is checked against the style and the room, but not
 * against the words.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/ui/detail/text_block.h"
#include "platform/ui/detail/utf8.h"

namespace tarvik {
namespace {

/// Canvas units. The shadow goes all round, or light letters would be lost against the sky.
constexpr Vec2 kShadowOffsets[] = {{-1.2f, 0}, {1.2f, 0}, {0, 1}, {0, -2}};

TextBlock::Style StyleOf(const Text& text, Vec2 room) {
  // The order has to follow the fields of `TextBlock::Style`.
  return {text.font, text.fontSize, text.minFontSize, text.wrap, text.bestFit, text.markup, room};
}

Vec2 FullSize(const Text& text, float width) {
  TextBlock::Style style = StyleOf(text, {width, kInfinity});
  if (style.bestFit) style.fontSize = std::max(style.fontSize, style.minFontSize);
  // Layout is told what the text would like, so it is measured without being fitted to a room.
  style.bestFit = false;
  return TextBlock(text.Value(), style).Size();
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == value) return;
  value = std::move(text);
  // `BlockIn` would not notice new words, so the old block has to go here.
  block.reset();
  Box().Invalidate();
}

std::string Text::PlainText() const {
  std::u32string plain;
  for (const TextBlock::Letter& letter : ParseLetters(value, markup)) plain += letter.code;
  return EncodeUtf8(plain);
}

float Text::ContentWidth() { return FullSize(*this, kInfinity).x; }

float Text::ContentHeight(float width) { return FullSize(*this, width).y; }

float Text::FittedFontSize() { return BlockIn(Box().Size()).fontSize; }

int Text::LineCount() { return static_cast<int>(BlockIn(Box().Size()).lines.size()); }

Vec2 Text::CaretPosition(int index) {
  const Rect area = Box().LocalRect();
  const TextBlock& set = BlockIn(area.Size());
  Vec2 position = set.LineStart(0, area, alignment);
  for (const TextBlock::Letter& letter : set.lines.front().letters) {
    // Counts letters of the first line only. An index of zero or less gives its start, one past
    // the end gives its end.
    if (index-- > 0) position.x += letter.advance * set.fontSize;
  }
  return position;
}

void Text::Paint(Painter& painter, const Rect& area) {
  if (value.empty()) return;
  const TextBlock& set = BlockIn(area.Size());
  if (shadow.a > 0) {
    for (const Vec2& offset : kShadowOffsets) {
      const Rect moved{area.x + offset.x, area.y + offset.y, area.width, area.height};
      // The shadow fades along with the text, and is painted first so that the letters lie on top.
      set.Paint(painter, moved, alignment, shadow.WithAlpha(shadow.a * color.a), true);
    }
  }
  set.Paint(painter, area, alignment, color);
}

// The reference holds until the text changes or a call with another size or style replaces the
// block.
const TextBlock& Text::BlockIn(Vec2 size) {
  const TextBlock::Style style = StyleOf(*this, size);
  if (!block || block->style != style) block = std::make_shared<TextBlock>(value, style);
  return *block;
}

}  // namespace tarvik
