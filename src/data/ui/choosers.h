#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls/toggle.h"
#include "platform/ui/image.h"

namespace tarvik {

/// Remembers which of the toggles below it is on. The choice is stored when this is disabled.
class ToggleGroupSelection : public Component {
 public:
  std::string prefsTag;  ///< a plain key

  /// The stored choice, kept within the toggles.
  int SelectedToggle() const;
  void SetSelectedToggle(int index);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  int Clamped(int index) const;

  std::vector<Ref<Toggle>> toggles;
};

/// Steps an image through a round of sprites.
class MultySpriteButton : public Component {
 public:
  std::vector<Sprite> sprites;
  Ref<Image> image;

  int CurrentIndex() const { return currentIndex; }
  void NextSprite();

 private:
  void OnEnable() override;

  int currentIndex = 0;
};

}  // namespace tarvik
