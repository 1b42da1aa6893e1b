#pragma once

#include "content/screens/kit/controls.h"
#include "data/ui/gui_group.h"

namespace tarvik {

/// A dialog or a page. It starts hidden, covers its parent and takes every touch and shortcut from
/// what lies behind; `group->Show()` opens it.
struct Window {
  Piece<GUIGroup> group;
  Piece<Text> title;
  Piece<LineLayout> tools;  ///< a row at the right of the title
  Piece<LineLayout> body;   ///< a column
  /// Hides the group, and answers the back key. Hide it where the player has to choose.
  Piece<Button> close;
};

/// A panel over a veil, as high as its body needs.
Window Dialog(SceneObject& parent, std::string name, const Phrase& title, float width = 640);
/// The whole screen, with a back button before the title. A clear backdrop leaves the scene in
/// view.
Window Page(SceneObject& parent, std::string name, const Phrase& title,
            Color backdrop = Theme::kPage);

}  // namespace tarvik
