#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// Freezes and silences a single-player game. An online game cannot be paused.
class PauseController : public Component {
 public:
  void SetPause(bool value);
};

}  // namespace tarvik
