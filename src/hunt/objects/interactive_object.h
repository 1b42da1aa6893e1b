#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// Anything that the player can use with the catch button.
class InteractiveObject : public Component {
 public:
  virtual bool CanInteract() const = 0;
  virtual void Interact() = 0;
};

}  // namespace tarvik
