#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class Animal;
class Rigidbody;

/// Where the animals below this object roam: a cube round the centre.
class AnimalZone : public Component {
 public:
  Ref<SceneObject> center;  ///< this object when none is set
  float radius = 200;       ///< metres

  virtual Vec3 RandomPosition() const;
  bool IsOutOfZone(const SceneObject& object) const {
    return Distance(object.Position(), Center()) > radius;
  }

 protected:
  Vec3 Center() const { return center ? center->Position() : Object().Position(); }
  Vec3 RandomPointInBox(Vec3 halfSize) const;
};

/// Where birds fly: a slab of air, `radius` wide, round the centre.
class BirdZone : public AnimalZone {
 public:
  float height = 10;  ///< metres from its floor to its ceiling

  Vec3 RandomPosition() const override {
    return RandomPointInBox(Vec3(radius, height, radius) / 2.f);
  }
};

/// A trigger at a level's edge. It turns animals back, and removes one whose head gets in.
class AnimalBlockZone : public Component {
 public:
  LayerMask mask;
  bool logCollisions = false;

 private:
  void OnDisable() override { StopAllRoutines(); }
  void OnTriggerEnter(Collider& other) override;
  Routine Remove(Ref<Animal> animal);
};

/// A trigger on a vehicle that knocks animals aside.
class AnimalAffector : public Component {
 public:
  LayerMask mask;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<Rigidbody> body;
};

}  // namespace tarvik
