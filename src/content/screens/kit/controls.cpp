/*
 * Builds the widgets that a player operates, from plain buttons to sliders, choosers and text
 * fields. A builder first lays out a row, card or disc with its children, and most then call
 * `AddControl`, which puts the control, its `PressFeedback` and usually the click on that same
 * object. The piece that comes back pairs the object with its control, so the caller can go on
 * placing it and subscribe to its events. Child names matter after building, since `LabelOf` and
 * `IconOf` look them up.
 */
#include "content/screens/kit/controls.h"

#include "content/screens/kit/motions.h"

namespace tarvik {
namespace {

constexpr float kIconShare = 0.44f;  // of a disc's width
constexpr Insets kFieldPadding{18, 0};

Color InkOf(Look look) { return look == Look::Primary ? Theme::kOnAccent : Theme::kText; }

// `Bare` has to leave first: it has no entry in `kFaces`, and its value would index past the end.
// A new look needs its colour at the same position in the table as in the enum.
void AddFace(SceneObject& object, Look look, float radius) {
  if (look == Look::Bare) return;
  // In the order of `Look`.
  constexpr Color kFaces[] = {Theme::kButton, Theme::kAccent, Theme::kDanger, Theme::kGlass};
  Image& face = AddSurface(object, kFaces[static_cast<int>(look)], radius);
  face.bottomTint = look == Look::Primary ? Color{0.96f, 0.82f, 0.62f} : kWhite.Shaded(0.8f);
  if (look != Look::Plain) face.outlineColor = kWhite.WithAlpha(0.28f);
}

/// Adds a control with the theme's answer to a finger; `give` is its scale while it is pressed.
template <class Kind>
Piece<Kind> AddControl(SceneObject& object, float give) {
  // The control must exist before the feedback, which keeps a reference to it and draws on the
  // same object.
  auto& control = object.Add<Kind>();
  object.Add<PressFeedback>(control, give);
  // This is an ordinary `if`, so the call is compiled for `HoldButton` too, and a `Kind` without
  // `onUsed` does not build.
  if (!std::is_same_v<Kind, HoldButton>) control.onUsed.Add(&PlayClick);
  return control;
}

/// A row as high as a finger needs.
Piece<LineLayout> TouchRow(SceneObject& parent, std::string name) {
  return Row(parent, std::move(name)).Height(Theme::kTouch);
}

/// A field that is as wide as its column and grows in a row.
Piece<LineLayout> FieldRow(SceneObject& parent, std::string name) {
  // The parent may have no line layout, so the result is tested before use. Without one, or in a
  // column, the field gets a share of 0.
  const Ref<LineLayout> line = parent.Get<LineLayout>();
  const bool inRow = line && line->direction == LineLayout::Direction::Row;
  return TouchRow(parent, std::move(name)).Pad(kFieldPadding).Grow(inRow ? 1 : 0);
}

void AddCaption(Piece<LineLayout> row, const Phrase& phrase, Icon icon, Color ink) {
  row.Pad({22, 4}).Align(Anchor::kCenter);
  if (icon != Icon::None) Symbol(row, "Icon", icon, 24).Tint(ink);
  const auto label = Label(row, "Label", phrase).Tint(ink).Align(Anchor::kCenter);
  label->font = Font::Bold;
  label->wrap = true;
}

SceneObject& Disc(SceneObject& parent, std::string name, Look look, float size) {
  SceneObject& disc = AddWidget(parent, std::move(name), Vec2(size)).Object();
  AddFace(disc, look, Theme::kRound);
  return disc;
}

/// Anchored, so that it grows with a disc that is resized.
void AddDiscIcon(SceneObject& disc, Icon icon, Color ink) {
  // The anchors run from 0.28 to 0.72 of the disc on both axes, so they span about 28 units of a
  // disc that is 64 wide.
  Symbol(disc, "Icon", icon, kFit)
      .Tint(ink)
      .Box()
      .SetAnchors(Anchor::kCenter - kIconShare / 2, Anchor::kCenter + kIconShare / 2);
}

template <class Kind>
Piece<Kind> RoundControl(SceneObject& parent, std::string name, Icon icon, Look look, float size) {
  SceneObject& disc = Disc(parent, std::move(name), look, size);
  AddDiscIcon(disc, icon, InkOf(look));
  return AddControl<Kind>(disc, 0.9f);
}

/// A toggle whose whole face lights up; what is added after it lies on the light.
Piece<Toggle> LitToggle(SceneObject& object, float radius, float give) {
  // `Fill` takes the light out of the layout, so it uses no room in a tab's row or a card.
  const auto light = Shape(object, "Light", Theme::kAccent.WithAlpha(0.26f), radius).Fill();
  light->outlineColor = Theme::kAccent;
  light->outlineWidth = 2.5f;
  const auto toggle = AddControl<Toggle>(object, give);
  // The light starts inactive, and from here on the toggle holds it as its mark.
  toggle->onMark = light.Hidden();
  return toggle;
}

SceneObject& OptionList(SceneObject& parent) {
  const auto list = Panel(parent, "List").Pad(6).Gap(0);
  list.Object().Get<Image>()->color = Theme::kNight;
  list.Add<PopIn>();
  return list;
}

// The text serves both as the object's name and, through `Verbatim`, as the caption, so an option
// is never looked up as a language id. The label grows and thereby pushes the tick to the far end.
Button& Option(SceneObject& list, const std::string& text, bool chosen) {
  const auto row = TouchRow(list, text).Pad(kFieldPadding);
  Label(row, "Label", Verbatim(text)).Grow().Tint(chosen ? Theme::kAccent : Theme::kText);
  if (chosen) Symbol(row, "Icon", Icon::Check, 20).Tint(Theme::kAccent);
  return AddControl<Button>(row, 0.98f);
}

}  // namespace

// The hint floats 10 units below the control's bottom edge and so does not shift the content of
// its row. `KeyHint` throws for a key that has no cap, by which time the shortcut is already set.
void GiveShortcut(Control& control, Key key) {
  control.shortcut = key;
  KeyHint(control, key).At(Anchor::kBottom, {0, -10});
}

Piece<Button> TextButton(SceneObject& parent, std::string name, const Phrase& phrase, Look look,
                         Icon icon) {
  const auto row = TouchRow(parent, std::move(name));
  AddFace(row, look, Theme::kRadius);
  AddCaption(row, phrase, icon, InkOf(look));
  return AddControl<Button>(row, 0.96f);
}

Piece<Button> IconButton(SceneObject& parent, std::string name, Icon icon, Look look, float size) {
  return RoundControl<Button>(parent, std::move(name), icon, look, size);
}

Piece<HoldButton> HoldIconButton(SceneObject& parent, std::string name, Icon icon, Look look,
                                 float size) {
  return RoundControl<HoldButton>(parent, std::move(name), icon, look, size);
}

Piece<Button> CardButton(SceneObject& parent, std::string name, LineLayout::Direction direction) {
  // Both builders are called through one function pointer, so they must share a signature, and
  // default arguments of theirs would not apply here.
  const auto card = direction == LineLayout::Direction::Row ? Strip : Card;
  return AddControl<Button>(card(parent, std::move(name)), 0.97f);
}

// It bypasses `AddControl`, so a drag neither clicks nor scales or tints the surface.
Piece<DragArea> DragSurface(SceneObject& parent, std::string name) {
  return Area(parent, std::move(name)).Fill().Add<DragArea>();
}

// The control must have a child named "Label" that carries a `Text`, as the result is used
// unchecked. In a `TextField` the label sits one level deeper, inside "Window".
Text& LabelOf(SceneObject& control) { return control.FindChild("Label")->Get<Text>(); }

// The same holds for "Icon": a text button or a tab built with `Icon::None` has no such child.
Image& IconOf(SceneObject& control) { return control.FindChild("Icon")->Get<Image>(); }

Piece<Toggle> Switch(SceneObject& parent, std::string name, const Phrase& phrase) {
  const auto row = TouchRow(parent, std::move(name));
  Label(row, "Label", phrase).Grow();
  const auto track = Shape(row, "Track", Theme::kButton).Size(72, 40);
  const auto knob = Shape(track, "Knob", Theme::kText).Size(32, 32);
  // With a scale of 1 the row keeps its size under a finger, and only its tint answers.
  const auto toggle = AddControl<Toggle>(row, 1);
  // The slide goes on the track and not on the row, because it measures and colours the object
  // that it sits on.
  track.Add<SwitchSlide>(*toggle, knob.Box());
  return toggle;
}

Piece<Toggle> IconToggle(SceneObject& parent, std::string name, Icon icon, float size) {
  const auto toggle =
      LitToggle(Disc(parent, std::move(name), Look::Glass, size), Theme::kRound, 0.9f);
  AddDiscIcon(toggle, icon, Theme::kText);
  return toggle;
}

Piece<LineLayout> Tabs(SceneObject& parent, std::string name) {
  const auto row = Row(parent, std::move(name)).Gap(0);
  AddSurface(row, Theme::kWell);
  row.Add<ToggleGroup>();
  return row;
}

Piece<Toggle> Tab(SceneObject& tabs, std::string name, const Phrase& phrase, Icon icon) {
  // Tabs all grow by the same share, so they divide the spare length of the bar evenly.
  const auto row = TouchRow(tabs, std::move(name)).Grow();
  const auto toggle = LitToggle(row, Theme::kRadius, 0.97f);
  // The caption comes after the light, so that its icon and letters are drawn over it.
  AddCaption(row, phrase, icon, Theme::kText);
  return toggle;
}

Piece<Toggle> CardToggle(SceneObject& parent, std::string name) {
  return LitToggle(Card(parent, std::move(name)), Theme::kRadius, 0.97f);
}

Piece<Slider> SliderBar(SceneObject& parent, std::string name) {
  // The field padding of 18 at each side leaves room for half of the 36 wide handle beyond either
  // end of the track.
  const auto row = FieldRow(parent, std::move(name));
  const auto track = Shape(row, "Track", Theme::kButton).Height(10).Grow();
  const auto fill = Shape(track, "Fill", Theme::kAccent);
  const auto handle = Shape(track, "Handle", Theme::kText).Size(36, 36);
  handle->outlineColor = Theme::kAccent;
  handle->outlineWidth = 4;
  // Both anchors lie on the left edge, so they span the track's full height but none of its width
  // until the fill is stretched.
  fill.Box().SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft);
  handle.Box().SetAnchors(Anchor::kLeft, Anchor::kLeft);
  // The slider belongs to the row, which is 64 high, and not to the track, which at 10 would be
  // hard to hit.
  const auto slider = AddControl<Slider>(row, 1);
  slider->fill = fill;
  slider->handle = handle;
  return slider;
}

Piece<DropDown> Chooser(SceneObject& parent, std::string name, std::vector<std::string> options) {
  const auto row = FieldRow(parent, std::move(name));
  AddFace(row, Look::Plain, Theme::kRadius);
  const auto chooser = AddControl<DropDown>(row, 0.98f);
  chooser->caption = Label(row, "Label").Grow();
  Symbol(row, "Icon", Icon::ChevronDown, 18).Tint(Theme::kAccent);
  chooser->makeList = OptionList;
  chooser->makeOption = Option;
  // The options go in last, when the caption and both builder functions are already in place.
  chooser->SetOptions(std::move(options));
  return chooser;
}

Piece<InputField> TextField(SceneObject& parent, std::string name, const Phrase& placeholder,
                            int characterLimit) {
  const auto row = FieldRow(parent, std::move(name));
  AddSurface(row, Theme::kWell);
  // The window takes the row's spare length and masks what is longer. The icon is its sibling, so
  // text is cut off before it reaches the icon.
  const auto window = Area(row, "Window").Grow();
  window.Add<Mask>();
  Symbol(row, "Icon", Icon::Edit, 20).Tint(Theme::kMuted);

  const auto field = AddControl<InputField>(row, 1);
  field->characterLimit = characterLimit;
  field->label = Label(window, "Label").At(Anchor::kLeft);
  field->placeholder =
      Label(window, "Placeholder", placeholder).Fill().Tint(Theme::kMuted.WithAlpha(0.6f));
  // The caret is a child of the label, so `label` must be assigned before this line, and the caret
  // moves along with the text.
  field->caret = Shape(*field->label, "Caret", Theme::kAccent, 0).Size(2.5f, 30).Hidden();
  return field;
}

Piece<LineLayout> SettingRow(SceneObject& parent, std::string name, const Phrase& phrase) {
  const auto row = TouchRow(parent, std::move(name));
  // A slider, chooser or text field added to this row grows by 1 against the label's 0.8. Of 360
  // spare units the label takes 160 and the field 200.
  Label(row, "Label", phrase).Grow(0.8f);
  return row;
}

}  // namespace tarvik
