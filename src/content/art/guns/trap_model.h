#pragma once

#include "platform/scene/scene_object.h"

namespace tarvik {

/// A jaw trap with its chain and stake, standing on its origin. Show one state at a time.
struct TrapModel {
  Ref<SceneObject> open;  ///< armed and baited; active at first
  Ref<SceneObject> shut;

  static constexpr float kRadius = 0.36f;  ///< metres, across the open jaws
};

TrapModel BuildTrapModel(SceneObject& parent);

}  // namespace tarvik
