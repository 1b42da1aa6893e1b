#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class Animal;
class Bullet;

/// A hit zone: one collider of an animal, which turns a bullet, or a body that runs into it, into
/// damage for it.
class AnimalHit : public Component {
 public:
  enum class HitType { BODY, HEAD, LEG, HAND, DEFAULT };

  HitType type;

  explicit AnimalHit(HitType type = HitType::BODY) : type(type) {}

  static float DamageFactor(HitType type);
  /// The animal above this zone, or none.
  Ref<Animal> animal() const;
  void OnHit(Bullet& bullet, Vec3 velocity);

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace tarvik
