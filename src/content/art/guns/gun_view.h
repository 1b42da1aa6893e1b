#pragma once

#include "content/art/guns/gun_models.h"

namespace tarvik {

/// A gun in its owner's hands, as he sees it.
struct GunView {
  GunModel gun;
  /// Holds the gun at the hip, and carries its animator: the triggers "fire" and "reload", and
  /// for the automatic the integer "state", which rattles it while it is `kFiringState`.
  Ref<SceneObject> rig;
  Ref<SceneObject> aimPose;  ///< the rig's local pose that brings the sights to the eye
  float reloadSeconds;       ///< how long its reload plays
  float ejectSeconds;        ///< from a shot until the action is open

  static constexpr int kFiringState = 2;
  static constexpr float kNearClip = 0.02f;  ///< metres; for the camera that draws it
};

/// `eye` stands where a camera with a field of view of 60 degrees does.
GunView BuildGunView(SceneObject& eye, GunKind kind);

}  // namespace tarvik
