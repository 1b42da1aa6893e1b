#pragma once

#include "platform/scene/component.h"

namespace tarvik {

namespace detail {
class Chassis;
}

/// A sprung wheel of a `Vehicle`. It goes on the wheel's model, placed where the wheel rests with
/// the vehicle standing level, and moves, steers and spins that model. Switched off, it carries
/// nothing and leaves the model alone.
class Wheel : public Component {
 public:
  float radius;  ///< metres
  bool steers;
  float sag = 0.13f;  ///< metres that the spring gives under the standing vehicle; less is harder
  float travel = 0.25f;  ///< metres that it can rise from there
  float damping = 0.5f;  ///< 1 would never swing back
  float grip = 1.15f;    ///< the most force it passes on, over the load on it

  explicit Wheel(float radius = 0.4f, bool steers = false) : radius(radius), steers(steers) {}

  bool IsGrounded() const { return load > 0; }
  /// Its resting place, in metres from `vehicle` along that object's axes.
  Vec3 RestingPlace(const SceneObject& vehicle) const;

 private:
  friend class detail::Chassis;

  struct State {
    float lift = 0;  ///< metres above its resting place
    float spin = 0;  ///< degrees
    float steer = 0;

    bool operator==(const State&) const = default;
  };

  void OnCreate() override { rest = Object().LocalPosition(); }
  void OnFrame() override;

  Vec3 rest;
  State previous, current, shown;
  float load = 0;      ///< newtons
  float rimSpeed = 0;  ///< metres a second
};

}  // namespace tarvik
