#pragma once

#include "content/screens/kit/kit.h"

namespace tarvik {

class CameraTargetManager;
class ChaseCamera;
class GameController;
class GameUIHolder;
class MouseControls;
class TimedPopup;
struct HuntSite;

/// The hunt's screen, with the places where other parts of the game add their own pieces.
struct HuntScreen {
  Ref<GameUIHolder> holder;
  Ref<SceneObject> status;   ///< the column at the top left, under health and load
  Ref<SceneObject> corner;   ///< the row at the top right, beside the pause button
  Ref<SceneObject> overlay;  ///< over the view and under the windows
  Ref<SceneObject> windows;
  Ref<SceneObject> pauseMenu;
  Ref<SceneObject>
      pauseActions;            ///< a column of buttons, to which the way out is still to be added
  Ref<SceneObject> deathBody;  ///< what the death screen offers is still to be added
  Ref<Button> unloadButton;
  Ref<CameraTargetManager> markers;  ///< is told of every further panel
  Ref<MouseControls> mouse;          ///< its hint is told of every panel that it would show through
};

/// Builds it all, and gives `game` its two HUDs.
HuntScreen BuildHuntScreen(GameController& game, ChaseCamera& carCamera, const HuntSite& site);

// Its two halves.
void BuildFootHud(SceneObject& canvas, GameController& game, MouseControls& mouse);
void BuildCarHud(SceneObject& canvas, GameController& game, MouseControls& mouse,
                 ChaseCamera& camera);

/// Lets an object fade in when it is activated, and hide itself again after that many seconds.
TimedPopup& Fleeting(SceneObject& object, float seconds, float fade);
/// Frees a captured pointer whenever `window` shows, so that its buttons can be reached.
void FreesThePointer(SceneObject& window);
/// A dialog that opens at once, so also while the game is paused.
Window HuntDialog(SceneObject& parent, std::string name, const Phrase& title, float width = 640);

}  // namespace tarvik
