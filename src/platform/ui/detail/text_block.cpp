/*
 * Lays out a text within a room and paints it glyph by glyph. The constructor parses letters,
 * measures them in ems, picks a font size, breaks the lines at that size, and last drops or
 * shortens what does not fit. Since advances are in ems, trying another size needs no new
 * measuring: only the room is converted. Size, LineStart and Paint scale the finished lines back
 * to units.
 */
#include "platform/ui/detail/text_block.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "platform/core/service.h"
#include "platform/ui/detail/fonts.h"
#include "platform/ui/detail/utf8.h"
#include "platform/ui/painter.h"

namespace tarvik {
namespace {

using Letter = TextBlock::Letter;
using Line = TextBlock::Line;

constexpr float kCapHeight = 0.714f;  // ems
/// Units by which a text may overrun, so that rounding never breaks one that was measured to fit.
constexpr float kSlack = 0.05f;
// The upper end of the search when the style's font size is below its minimum.
constexpr float kLargestFit = 200;
constexpr char32_t kEllipsis = 0x2026;

std::optional<Color> ParseColor(std::string_view name) {
  static constexpr std::pair<std::string_view, Color> kNamed[] = {
      {"red", kRed},     {"green", kGreen}, {"blue", kBlue}, {"yellow", kYellow},
      {"white", kWhite}, {"black", kBlack}, {"grey", kGrey}, {"orange", Color::Hex(0xFFA500)}};
  for (const auto& [known, color] : kNamed) {
    if (name == known) return color;
  }
  if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return {};
  uint32_t digits = 0;
  const char* end = name.data() + name.size();
  // Every digit must be read, so "#12G456" is no colour.
  if (std::from_chars(name.data() + 1, end, digits, 16).ptr != end) return {};
  // Nine characters carry the alpha in the last two: "#FF000080" gives the colour FF0000 and an
  // alpha of 128 / 255, about 0.5.
  return name.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, (digits & 255) / 255.f);
}

/// Applies the tag that `text` starts with to the open colours, and gives its length; 0 for none.
size_t ReadTag(std::string_view text, std::vector<Color>& colors) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  // A closing tag with no colour open is left as plain text.
  if (text.starts_with(kClose) && !colors.empty()) {
    colors.pop_back();
    return kClose.size();
  }
  const size_t end = text.find('>');
  if (!text.starts_with(kOpen) || end == text.npos) return 0;
  const std::optional<Color> color = ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
  // A tag with an unknown colour is shown as it was written.
  if (!color) return 0;
  colors.push_back(*color);
  return end + 1;
}

void MeasureLetters(std::vector<Letter>& letters, Font font) {
  Fonts& fonts = Service<Fonts>();
  for (size_t i = 0; i < letters.size(); ++i) {
    letters[i].advance = fonts.Measure(font, letters[i].code).advance;
    // Kerning goes into the advance of the letter before, so the width of a line is a plain sum.
    if (i > 0) letters[i - 1].advance += fonts.Kerning(font, letters[i - 1].code, letters[i].code);
  }
}

Line MakeLine(std::span<const Letter> letters) {
  Line line{{letters.begin(), letters.end()}};
  for (const Letter& letter : letters) line.width += letter.advance;
  return line;
}

struct Broken {
  std::vector<Line> lines;
  // Tells BestFontSize that a word was cut, which rules the size out even if the lines fit.
  bool splitsWord = false;
};

/// Breaks after the last space or hyphen that keeps a line within `limit` ems.
Broken BreakLines(std::span<const Letter> letters, float limit) {
  Broken broken;
  // `start` is the line's first letter and `chance` the place just after its last space or hyphen.
  // With advances of 1 and a limit of 4, "ab cd" overflows at d with `chance` at 3: "ab" becomes a
  // line without its space, and c is carried over with a width of 1.
  size_t start = 0, chance = 0;
  float width = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t code = letters[i].code;
    if (code == '\n') {
      broken.lines.push_back(MakeLine(letters.subspan(start, i - start)));
      // The newline belongs to no line. It also leaves `chance` behind `start`, so an earlier
      // space cannot be used again.
      start = i + 1;
      width = 0;
      continue;
    }
    // Spaces may hang over the limit. Each line keeps at least one letter, so the loop ends even
    // when a single letter is too wide. It repeats because the letters carried over may still
    // leave no room for this one.
    while (code != ' ' && i > start && width + letters[i].advance > limit) {
      broken.splitsWord |= chance <= start;
      const size_t next = chance > start ? chance : i;
      size_t end = next;
      while (end > start && letters[end - 1].code == ' ') --end;
      broken.lines.push_back(MakeLine(letters.subspan(start, end - start)));
      start = next;
      width = MakeLine(letters.subspan(start, i - start)).width;
    }
    width += letters[i].advance;
    if (code == ' ' || code == '-') chance = i + 1;
  }
  // Runs for an empty text too, so there is at least one line.
  broken.lines.push_back(MakeLine(letters.subspan(start)));
  return broken;
}

Vec2 EmSize(const std::vector<Line>& lines) {
  Vec2 size(0, lines.size() * TextBlock::kLineHeight);
  for (const Line& line : lines) size.x = std::max(size.x, line.width);
  return size;
}

Vec2 EmRoom(const TextBlock::Style& style, float fontSize) {
  // The floor keeps a font size of 0 from dividing by zero. A room of 200 units at size 20 is
  // 200.05 / 20, or 10.0025 ems.
  return (style.room + kSlack) / std::max(fontSize, 1e-3f);
}

Broken BreakAt(std::span<const Letter> letters, const TextBlock::Style& style, float fontSize) {
  // Without wrapping only newlines break a line.
  return BreakLines(letters, style.wrap ? EmRoom(style, fontSize).x : kInfinity);
}

float BestFontSize(std::span<const Letter> letters, const TextBlock::Style& style) {
  const auto fits = [&](float fontSize) {
    const Broken broken = BreakAt(letters, style, fontSize);
    const Vec2 spare = EmRoom(style, fontSize) - EmSize(broken.lines);
    return !broken.splitsWord && spare.x >= 0 && spare.y >= 0;
  };
  float low = style.minFontSize;
  float high = style.fontSize < low ? kLargestFit : style.fontSize;
  if (fits(high)) return high;
  // Halves the range until it is within a quarter: from 10 to 40 it tries 25, then 17.5 if that
  // was too large. `low` has been found to fit or is the minimum, which is returned even if the
  // text overflows there.
  while (high - low > 0.25f) {
    const float middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

void EndWithEllipsis(Line& line, Font font, float limit) {
  const float advance = Service<Fonts>().Measure(font, kEllipsis).advance;
  // With letters of 0.6, an ellipsis of 0.8 and a limit of 10, a width of 10.5 loses three
  // letters, as 8.7 + 0.8 is the first sum to fit. Spaces go as well, so the ellipsis follows a
  // visible letter.
  while (!line.letters.empty() &&
         (line.width + advance > limit || line.letters.back().code == ' ')) {
    line.width -= line.letters.back().advance;
    line.letters.pop_back();
  }
  // With no room for a letter beside it, the ellipsis is left out too.
  if (line.letters.empty()) return;
  line.letters.push_back({kEllipsis, advance, line.letters.back().color});
  line.width += advance;
}

}  // namespace

std::vector<Letter> ParseLetters(std::string_view text, bool markup) {
  std::vector<Letter> letters;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (const size_t tag = markup ? ReadTag(text, colors) : 0) {
      text.remove_prefix(tag);
      continue;
    }
    // Searches from the second character, so a '<' that opens no tag is taken as text and the loop
    // moves on: "a<b" is read as "a" and "<b".
    const std::string_view run = text.substr(0, text.find('<', 1));
    for (const char32_t code : DecodeUtf8(run)) {
      if (code < ' ' && code != '\n' && code != '\t') continue;
      letters.push_back({code == '\t' ? U' ' : code, 0});
      if (!colors.empty()) letters.back().color = colors.back();
    }
    text.remove_prefix(run.size());
  }
  return letters;
}

TextBlock::TextBlock(std::string_view text, const Style& style) : style(style) {
  std::vector<Letter> letters = ParseLetters(text, style.markup);
  MeasureLetters(letters, style.font);
  fontSize = style.bestFit ? BestFontSize(letters, style) : style.fontSize;
  lines = BreakAt(letters, style, fontSize).lines;

  const Vec2 room = EmRoom(style, fontSize);
  // Counted before lines are dropped, so the last one left can show that more is hidden.
  const size_t allLines = lines.size();
  while (lines.size() > 1 && lines.size() * kLineHeight > room.y) lines.pop_back();
  for (Line& line : lines) {
    // The first line is kept however low the room is, and a line that fits still gets an ellipsis
    // when others were dropped after it.
    const bool hidesMore = lines.size() < allLines && &line == &lines.back();
    if (line.width > room.x || hidesMore) EndWithEllipsis(line, style.font, room.x);
  }
}

Vec2 TextBlock::Size() const { return EmSize(lines) * fontSize; }

Vec2 TextBlock::LineStart(size_t line, const Rect& area, Vec2 alignment) const {
  const float lineHeight = kLineHeight * fontSize;
  const Vec2 used(lines[line].width * fontSize, lines.size() * lineHeight);
  // The start of the line at its mid height. Lines are aligned each by its own width but in height
  // as one block: two lines of height 20 have their middles 30 and 10 above the block's bottom.
  return area.Min() + (area.Size() - used) * alignment +
         Vec2(0, used.y - (line + 0.5f) * lineHeight);
}

void TextBlock::Paint(Painter& painter, const Rect& area, Vec2 alignment, Color color,
                      bool asShadow) const {
  for (size_t line = 0; line < lines.size(); ++line) {
    // Lowers the baseline by half a capital, 7.14 at size 20, so that capitals sit centred on the
    // line.
    Vec2 pen = LineStart(line, area, alignment) - Vec2(0, kCapHeight * fontSize / 2);
    for (const Letter& letter : lines[line].letters) {
      // A shadow ignores the letters' own colours. Otherwise a marked letter still fades with the
      // text: an alpha of 0.5 under a text alpha of 0.8 gives 0.4.
      const bool marked = letter.color && !asShadow;
      painter.DrawGlyph(style.font, letter.code, pen, fontSize,
                        marked ? letter.color->WithAlpha(letter.color->a * color.a) : color);
      pen.x += letter.advance * fontSize;
    }
  }
}

}  // namespace tarvik
