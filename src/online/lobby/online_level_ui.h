#pragma once

#include "platform/scene/component.h"

namespace tarvik {

namespace Drumo {
class SceneLoader;
}

/// The menu's way into co-op. The level connects and finds a room by itself.
class OnlineLevelUI : public Component {
 public:
  int CurrentLevel = 0;  ///< the index of its scene

  void Play();

 private:
  void OnCreate() override;

  Ref<Drumo::SceneLoader> controller;
};

}  // namespace tarvik
