#pragma once

#include <string>

#include "platform/scene/component.h"

namespace tarvik {

/// Greets the signed-in player in the text widget on its object, each time it is enabled.
class PlayGamesGreetingsText : public Component {
 public:
  bool localized = true;    ///< the two texts below are ids of the language document
  std::string textFormat;   ///< with a place for the name
  std::string defaultName;  ///< while nobody is signed in, or the player has no name

 private:
  void OnEnable() override;
};

}  // namespace tarvik
