#pragma once

#include <vector>

#include "platform/scene/component.h"

/// The older targets' health.
namespace tarvik {

/// Gives way to a dead body in its own pose when it dies.
class EntityStatus : public Component {
 public:
  std::vector<Template> deadbody;
  int hp = 100;

  /// Leaves any one of the bodies.
  void ApplyDamage(int damage, Vec3 velosity);
  /// With an index outside `deadbody` it stays standing.
  void ApplyDamage(int damage, Vec3 velosity, int deadIndex);

 private:
  void Die(const Template& body);
};

/// Plays "death" and stops where it is when it dies.
class Status2 : public Component {
 public:
  Ref<SceneObject> Myself;  ///< has the clip
  int hp = 100;

  void ApplyDamage(int damage, Vec3 velosity);
};

}  // namespace tarvik
