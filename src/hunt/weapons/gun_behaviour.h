#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// A gun as bullets, animals and listeners see it.
class GunBehaviour : public Component {
 public:
  /// Of one bullet.
  virtual int GetDamage() const = 0;
  /// Animals nearer than this many metres hear a shot.
  virtual float GetShootSoundDistance() const = 0;
  virtual float GetZoomFactor() const = 0;
};

}  // namespace tarvik
