#pragma once

#include "platform/scene/component.h"

/// A camera that watches a kill, with the bullet and the body that go with it.
namespace tarvik {

/// Keeps facing what it has been told to watch.
class Qv_ActionCamera : public Component {
 public:
  Ref<SceneObject> lookAtRoot;  ///< the creature
  Ref<SceneObject> lookAt;      ///< it, or a part of it

 private:
  void OnLateFrame() override {
    if (lookAt) Object().LookAt(lookAt->Position());
  }
};

/// Marks the body that stands in for a dead creature.
class Qv_RagdollReplace : public Component {
 public:
  Ref<SceneObject> lookAtObject;
};

/// Flies straight ahead, and hands itself to the `Qv_BulletHit` of the first thing in its way.
class Qv_Bullet : public Component {
 public:
  int damage = 10;
  float hitForce = 100;
  float speed = 400;   ///< metres a second
  float lifeTime = 5;  ///< seconds
  Template hitSound;

 private:
  void OnStart() override { Object().Destroy(lifeTime); }
  void OnPhysicsStep() override;
};

}  // namespace tarvik
