#pragma once

#include <string>

#include "content/screens/kit/piece.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// The parts of the kit that only show something. Touches pass through all of them.
namespace tarvik {

/// What a label says. A plain string is an id of the language document, and follows a change of
/// language; `{}` leaves the text to the game.
struct Phrase {
  std::string id;
  std::string fixed;

  Phrase() = default;
  Phrase(const char* id) : id(id) {}
  Phrase(std::string id) : id(std::move(id)) {}
};

/// A text that is the same in every language.
Phrase Verbatim(std::string text);

/// All start at the left and shrink to fit; only a paragraph wraps.
enum class TextStyle {
  Display,  ///< one huge word or number
  Title,    ///< of a page or a dialog
  Heading,  ///< of a card or a section
  Body,
  Paragraph,
  Caption,  ///< small and muted
  Number,   ///< a sum or a count, in the accent colour
  Hud,      ///< straight over the scene, centred and with a shadow
};

Piece<Text> Label(SceneObject& parent, std::string name, const Phrase& phrase = {},
                  TextStyle style = TextStyle::Body);
Piece<Image> Symbol(SceneObject& parent, std::string name, Icon icon, float size = 28);
/// Keeps its sprite's proportions, and is blank without one.
Piece<Image> Picture(SceneObject& parent, std::string name, Sprite sprite = {},
                     Vec2 size = {kFit, kFit});
/// A plain rounded rectangle, for dots, tracks and veils.
Piece<Image> Shape(SceneObject& parent, std::string name, Color color,
                   float radius = Theme::kRound);
Piece<Image> Spinner(SceneObject& parent, float size = 48);

/// A chip with an icon and a value, such as the money. The piece is the chip; `->` is its text.
Piece<Text> Readout(SceneObject& parent, std::string name, Icon icon);
/// A count or a word on a small pill, over its parent's top right corner; `->` is its text.
Piece<Text> Badge(SceneObject& parent, std::string name, const Phrase& phrase = {});
/// A key cap.
Piece<Text> KeyHint(SceneObject& parent, Key key);
/// Its `fill` carries the coloured `Image`. It is as wide as its column; in a row let it grow.
Piece<Slider> ProgressBar(SceneObject& parent, std::string name, Color color = Theme::kAccent);

}  // namespace tarvik
