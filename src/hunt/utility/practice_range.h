#pragma once

#include <optional>

#include "hunt/controls/touch_screen_val.h"
#include "hunt/player/look_angles.h"
#include "platform/scene/component.h"

/// Small components for trying guns out away from a hunt.
namespace tarvik {

/// Turns its object by the mouse or by a touch area, with a sway that follows the clock.
class MouseLooking : public Component, public LookAngles {
 public:
  float sensitivityX = 15, sensitivityY = 15;
  float delayMouse = 3;  ///< the share of the remaining turn that it makes in a second
  TouchScreenVal touch;

 private:
  void OnStart() override { touch.Initial(); }
  void OnFrame() override;
};

/// Stands its target up again a while after it has been knocked over.
class DummyTarget : public Component {
 public:
  Ref<SceneObject> Target;

 private:
  void OnStart() override { standing = Target->WorldPose(); }
  void OnFrame() override;

  Pose standing;
  std::optional<float> hitTime;
};

/// Keeps a number of objects that carry its own object's tag on the ground round it.
class Spawner : public Component {
 public:
  Template Objectman;
  float timeSpawn = 3;  ///< seconds between two
  int enemyCount = 0;
  int radiun = 0;  ///< metres

 private:
  void OnStart() override { timetemp = Time::Now(); }
  void OnFrame() override;

  float timetemp = 0;
};

/// Throws every body below its object at the start.
class RagdollForce : public Component {
 public:
  Vec3 startingVelocity = kZero;

 private:
  void OnStart() override;
};

}  // namespace tarvik
