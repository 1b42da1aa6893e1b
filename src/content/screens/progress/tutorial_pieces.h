#pragma once

#include <optional>

#include "content/screens/kit/kit.h"

/// What the garage's tour and the guided hunt are both made of.
namespace tarvik::Tutorials {

// The keys of their viewed flags.
inline constexpr const char* kGarageTour = "tutorial_garage";
inline constexpr const char* kGuidedHunt = "tutorial_game";

/// Adds the `TutorialCanvas` in front of the screen, and gives the layer for its popups.
SceneObject& AddCanvas();

/// An unseen frame round a widget. Its copy on the canvas darkens all else, and is a button.
SceneObject& Spotlight(SceneObject& widget, std::optional<Key> key = {});

/// A hidden panel with the texts `id` and `id`_text.
Piece<LineLayout> Popup(SceneObject& parent, const std::string& id);
/// Its button to go on, which is marked as a `TutorialButton`.
Button& AddNext(SceneObject& popup, const Phrase& phrase = "tutorial_next");

}  // namespace tarvik::Tutorials
