#pragma once

#include "platform/scene/scene_object.h"

namespace tarvik {

class Camera;
class Light;
class PlayerController;

/// The parts of a hunter that online play builds on.
struct PlayerParts {
  Ref<PlayerController> controller;
  Ref<SceneObject> view;  ///< the first-person rig: cameras, gun and reach
  Ref<Camera> camera;
  Ref<Light> flashlight;
};

/// The hunter, with his origin at his feet. He takes the scope of the scene's HUD.
PlayerParts BuildPlayer(SceneObject& root);

/// Makes an object see and hear the level.
Camera& AddWorldCamera(SceneObject& object);

}  // namespace tarvik
