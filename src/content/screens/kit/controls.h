#pragma once

#include <string>
#include <vector>

#include "content/screens/kit/containers.h"
#include "content/screens/kit/displays.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/drop_down.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"

/// The parts of the kit that the player works. They give under a finger, click, and fade when they
/// are not interactable.
namespace tarvik {

enum class Look {
  Plain,
  Primary,  ///< the one thing that a screen is for
  Danger,
  Glass,  ///< over the scene
  Bare,   ///< no surface
};

/// A row of "Icon", if it has one, and "Label"; more may be added to it.
Piece<Button> TextButton(SceneObject& parent, std::string name, const Phrase& phrase,
                         Look look = Look::Plain, Icon icon = Icon::None);
/// A disc with the child "Icon".
Piece<Button> IconButton(SceneObject& parent, std::string name, Icon icon, Look look = Look::Glass,
                         float size = Theme::kTouch);
/// The same to hold down, and without the click.
Piece<HoldButton> HoldIconButton(SceneObject& parent, std::string name, Icon icon,
                                 Look look = Look::Glass, float size = Theme::kTouch);
/// A card to fill and to tap. Colour its `Image` with `Theme::kChosenCard` to mark it.
Piece<Button> CardButton(SceneObject& parent, std::string name,
                         LineLayout::Direction direction = LineLayout::Direction::Column);
/// An unseen surface that fills its parent, for aiming, orbiting and pinching.
Piece<DragArea> DragSurface(SceneObject& parent, std::string name);

// The label or the icon of a button or a toggle, for the game to change.
Text& LabelOf(SceneObject& control);
Image& IconOf(SceneObject& control);

/// A label at the left and a sliding switch at the right.
Piece<Toggle> Switch(SceneObject& parent, std::string name, const Phrase& phrase);
/// A disc that is lit while it is on.
Piece<Toggle> IconToggle(SceneObject& parent, std::string name, Icon icon,
                         float size = Theme::kTouch);
/// A row with a toggle group, to hold `Tab`s.
Piece<LineLayout> Tabs(SceneObject& parent, std::string name);
Piece<Toggle> Tab(SceneObject& tabs, std::string name, const Phrase& phrase,
                  Icon icon = Icon::None);
/// A card to fill, framed while it is on.
Piece<Toggle> CardToggle(SceneObject& parent, std::string name);

// These are as wide as their column, and grow in a row.
Piece<Slider> SliderBar(SceneObject& parent, std::string name);
Piece<DropDown> Chooser(SceneObject& parent, std::string name, std::vector<std::string> options);
Piece<InputField> TextField(SceneObject& parent, std::string name, const Phrase& placeholder,
                            int characterLimit = 0);
/// A row that starts with a label; add the slider, chooser or field that it names.
Piece<LineLayout> SettingRow(SceneObject& parent, std::string name, const Phrase& phrase);

}  // namespace tarvik
