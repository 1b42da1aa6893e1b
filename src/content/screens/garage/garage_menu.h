#pragma once

#include "content/screens/garage/garage_view.h"
#include "content/screens/kit/kit.h"

namespace tarvik {

class GarageController;
class UpdateUI;

/// The garage's screen while it is being built. A further page is one call in `BuildGarageMenu`, to
/// a function that goes like this:
///
///     const Window page = menu.AddPage("QuestsPage", "quests_title");
///     const auto tile = menu.AddTile("Quests", "quests_title", Icon::Tasks);
///     menu.Opens(tile, page);
///     menu.Flag(tile, &UpdateUI::questUpdateImage, &UpdateUI::ViewQuestsUpdate);
struct GarageMenu {
  GarageController& garage;
  UpdateUI& badges;
  Piece<Canvas> screen;  ///< always active, for components that must be found
  Piece<Widget> home;    ///< all that shows while no page is open
  Piece<LineLayout> dock;
  Piece<LineLayout> rail;
  Piece<LineLayout> corner;  ///< the row at the top right
  Piece<Widget> pages;
  Piece<Widget> overlay;  ///< in front of the pages, for dialogs and the money shop

  /// A large entry along the bottom; there is room for five.
  Piece<Button> AddTile(std::string name, const Phrase& phrase, Icon icon) const;
  /// A round entry down the right edge; there is room for six.
  Piece<Button> AddRailButton(std::string name, Icon icon) const;

  /// A page with the balance in its header.
  Window AddPage(std::string name, const Phrase& title) const;
  /// One that leaves the barn in view, to be turned by a finger, and looks at `subject`.
  Window AddViewPage(std::string name, const Phrase& title, Button& entry,
                     GarageView::Subject subject) const;
  /// Makes the entry show the page in place of the home screen.
  void Opens(Button& entry, const Window& page) const;
  /// Gives the entry a "new" badge, which a tap on it clears.
  void Flag(Button& entry, Ref<SceneObject> UpdateUI::*badge, void (UpdateUI::*view)()) const;
};

/// A chip that follows the player's money.
Piece<Text> Balance(SceneObject& parent);

void BuildGarageMenu();

}  // namespace tarvik
