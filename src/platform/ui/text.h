#pragma once

#include <memory>
#include <string>

#include "platform/ui/graphic.h"

namespace tarvik {

struct TextBlock;

enum class Font { Regular, Semibold, Bold, Heavy, Icons };

/// A UTF-8 text. Markup is `<color=red>`, `<color=#RRGGBB>` or `<color=#RRGGBBAA>` up to
/// `</color>`. What still does not fit its rectangle is cut off with an ellipsis.
class Text : public Graphic {
 public:
  Font font = Font::Regular;
  float fontSize = 24;  ///< canvas units
  Vec2 alignment = Anchor::kCenter;
  bool wrap = false;
  /// Shrinks the text until it fits, down to `minFontSize`. Where `fontSize` is below that, the
  /// text is as large as its rectangle allows.
  bool bestFit = false;
  float minFontSize = 10;
  bool markup = true;  ///< switch it off for whatever a player has typed
  Color shadow = kClear;
  bool namesControl = true;  ///< clear for a hint or a badge, which is not the caption

  const std::string& Value() const { return value; }
  void SetText(std::string text);
  /// The text as it reads, without its markup.
  std::string PlainText() const;

  /// The room it takes at its full size: on unbroken lines, and within a width.
  float ContentWidth();
  float ContentHeight(float width);
  /// How it is set in its rectangle now.
  float FittedFontSize();
  int LineCount();
  /// Where a caret before that character of the first line stands, in the object's own space.
  Vec2 CaretPosition(int index);

  void Paint(Painter& painter, const Rect& area) override;

 private:
  const TextBlock& BlockIn(Vec2 size);

  std::string value;
  std::shared_ptr<const TextBlock> block;
};

}  // namespace tarvik
