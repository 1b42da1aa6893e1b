/*
 * Builds the parts that only show something: labels, icons, shapes, tags and bars. `Label`,
 * `Picture` and `Shape` each make one widget with one text or image, and the other builders
 * combine them. A `Phrase` decides where a label's words come from: with an id it becomes a
 * `LocalizedText`, otherwise it shows the fixed string. `KeyHint` also leaves a component on its
 * parent, which shows the cap only while keys are in use.
 */
#include "content/screens/kit/displays.h"

#include <stdexcept>

#include "content/screens/kit/containers.h"
#include "content/screens/kit/motions.h"
#include "data/locale/localized_text.h"
#include "platform/input/input.h"

namespace tarvik {
namespace {

/// Sits beside a key cap, on its parent, since a hidden cap would run nothing of its own. A finger
/// has no use for the caps, and they crowd a phone's small screen.
class KeyCapShowing : public Component {
 public:
  explicit KeyCapShowing(SceneObject& cap) : cap(cap) {}

 private:
  void OnInterfacePass() override {
    // The component lives on the parent and may outlast the cap, hence the test of the reference.
    // `SetActive` is called only when the state has to change, not on every pass.
    if (cap && cap->IsActiveSelf() != Input::UsesKeys()) cap->SetActive(Input::UsesKeys());
  }

  Ref<SceneObject> cap;
};

struct Lettering {
  Font font;
  float size;
  Color color;
};

/// In the order of `TextStyle`.
constexpr Lettering kLetterings[] = {
    {Font::Heavy, 72, Theme::kText},   {Font::Bold, 36, Theme::kText},
    {Font::Bold, 26, Theme::kText},    {Font::Semibold, 23, Theme::kText},
    {Font::Regular, 22, Theme::kText}, {Font::Semibold, 19, Theme::kMuted},
    {Font::Bold, 27, Theme::kAccent},  {Font::Bold, 24, Theme::kText},
};

/// Any smaller could not be read on the smallest screen.
constexpr float kSmallestFont = 13;

std::string CapOf(Key key) {
  static constexpr std::pair<Key, const char*> kCaps[] = {
      {Key::Space, "Space"},    {Key::Return, "Enter"},    {Key::Escape, "Esc"},
      {Key::Tab, "Tab"},        {Key::LeftShift, "Shift"}, {Key::LeftControl, "Ctrl"},
      {Key::LeftAlt, "Alt"},    {Key::Up, "Up"},           {Key::Down, "Down"},
      {Key::Left, "Left"},      {Key::Right, "Right"},     {Key::MouseLeft, "LMB"},
      {Key::MouseRight, "RMB"}, {Key::MouseMiddle, "MMB"}};
  // The value of the key indexes the string, so `Key` must begin with A to Z followed by 0 to 9:
  // value 27 gives "1". The braces make a string of that one character.
  if (key <= Key::Digit9) return {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[static_cast<int>(key)]};
  for (const auto& [known, cap] : kCaps) {
    if (known == key) return cap;
  }
  // A key without a cap fails while the screen is being built, instead of showing an empty cap.
  // Add it to `kCaps` before using it as a hint.
  throw std::invalid_argument("This key has no cap to show.");
}

/// A few dark letters on a light shape that is as wide as they need.
Piece<Text> Tag(SceneObject& parent, std::string name, const Phrase& phrase, Color color,
                float radius) {
  const auto tag = Row(parent, std::move(name)).Pad({8, 1}).Align(Anchor::kCenter);
  AddSurface(tag, color, radius);
  const auto text = Label(tag, "Text", phrase).Tint(Theme::kOnAccent).Align(Anchor::kCenter);
  text->font = Font::Bold;
  text->fontSize = 17;
  text->namesControl = false;
  // The piece pairs the pill with its text: `Height` and `At` act on the pill, while `->` and
  // `Tint` act on the letters.
  return {tag, *text};
}

}  // namespace

// The constructors of `Phrase` treat a string as an id. Here `id` stays empty, which is what
// `Label` tests for.
Phrase Verbatim(std::string text) {
  Phrase phrase;
  phrase.fixed = std::move(text);
  return phrase;
}

Piece<Text> Label(SceneObject& parent, std::string name, const Phrase& phrase, TextStyle style) {
  SceneObject& object = AddWidget(parent, std::move(name)).Object();
  Text& text =
      phrase.id.empty() ? object.Add<Text>() : object.Add<Drumo::Locale::LocalizedText>(phrase.id);
  // For `{}` the fixed string is empty too, so the label starts blank and waits for the game to
  // fill it.
  if (phrase.id.empty()) text.SetText(phrase.fixed);

  // The style is used as an index, so each `TextStyle` needs its row in `kLetterings`, at the same
  // position.
  const Lettering& lettering = kLetterings[static_cast<int>(style)];
  text.font = lettering.font;
  text.fontSize = lettering.size;
  text.color = lettering.color;
  // The style's size is only the upper limit: a `Display` text may shrink from 72 down to 13 to
  // fit its box.
  text.bestFit = true;
  text.minFontSize = kSmallestFont;
  text.wrap = style == TextStyle::Paragraph;
  text.alignment = style == TextStyle::Hud ? Anchor::kCenter
                   : text.wrap             ? Anchor::kTopLeft
                                           : Anchor::kLeft;
  if (style == TextStyle::Hud || style == TextStyle::Display) text.shadow = kBlack.WithAlpha(0.6f);
  return text;
}

Piece<Image> Picture(SceneObject& parent, std::string name, Sprite sprite, Vec2 size) {
  auto& image = AddWidget(parent, std::move(name), size).Object().Add<Image>();
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
  // An `Image` without a sprite can draw a plain rounded rectangle, which `Shape` relies on. A
  // picture turns that off and stays blank.
  image.showsShape = false;
  return image;
}

Piece<Image> Symbol(SceneObject& parent, std::string name, Icon icon, float size) {
  return Picture(parent, std::move(name), icon, Vec2(size)).Tint(Theme::kText);
}

Piece<Image> Shape(SceneObject& parent, std::string name, Color color, float radius) {
  auto& image = AddWidget(parent, std::move(name)).Object().Add<Image>();
  image.cornerRadius = radius;
  return Piece(image).Tint(color);
}

Piece<Image> Spinner(SceneObject& parent, float size) {
  const auto ring = Symbol(parent, "Spinner", Icon::Spinner, size).Tint(Theme::kAccent);
  ring.Add<Spin>();
  return ring;
}

Piece<Text> Readout(SceneObject& parent, std::string name, Icon icon) {
  const auto chip = Chip(parent, std::move(name)).Height(50);
  Symbol(chip, "Icon", icon, 24).Tint(Theme::kAccent);
  // The chip is the root, so placing the piece moves icon and value together.
  return {chip, *Label(chip, "Value", {}, TextStyle::Heading)};
}

Piece<Text> Badge(SceneObject& parent, std::string name, const Phrase& phrase) {
  // The offset counts right and up, so the badge sticks out 6 units past the corner on both axes.
  return Tag(parent, std::move(name), phrase, Theme::kAccent, Theme::kRound)
      .Height(27)
      .At(Anchor::kTopRight, {6, 6});
}

Piece<Text> KeyHint(SceneObject& parent, Key key) {
  const auto cap = Tag(parent, "Key", Verbatim(CapOf(key)), Theme::kText.WithAlpha(0.85f), 6);
  cap->fontSize = 15;
  // It gets the whole pill and not just the text, so that no empty shape stays behind when the cap
  // is hidden.
  parent.Add<KeyCapShowing>(cap.Object());
  return cap.Height(22);
}

Piece<Slider> ProgressBar(SceneObject& parent, std::string name, Color color) {
  const auto track = Shape(parent, std::move(name), Theme::kWell).Height(14);
  const auto fill = Shape(track, "Fill", color);
  fill->bottomTint = kWhite.Shaded(0.85f);
  auto& slider = track.Add<Slider>();
  // The slider only drives the fill here: it has no handle and does not answer to touches.
  slider.interactable = false;
  slider.fill = fill;
  fill.Box().SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft);
  return slider;
}

}  // namespace tarvik
