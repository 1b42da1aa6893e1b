#pragma once

#include <vector>

#include "online/network/zq_photon_helper.h"

/// Small parts of the simple vehicles.
namespace tarvik {

class Light;
class SimpleCar;

/// Shows the renderer on its object, and brightens its lights, while a simple car brakes.
class BrakeLight : public Component {
 public:
  Ref<SimpleCar> car;
  std::vector<Ref<Light>> m_LightsBreaks;
  float MaxBreakIntensity = 4;

 private:
  void OnPhysicsStep() override;

  float LightIntensity = 0;
};

/// Lets every client of a room know where a jet was first put.
class zq_AeroPositionFix : public zq_PhotonHelper {
 public:
  Vec3 OriginPosition = kZero;
  Quat OriginRotation = kIdentity;

  /// Tells the others again.
  void ResetPosition();

 private:
  void OnCreate() override;
  void OnStart() override;
  void GetOriginTransform(Vec3 position, Quat rotation);
};

/// Makes the scene's first car ready to drive, for a scene with nobody on foot.
class SimpleController : public Component {
  void OnStart() override;
};

}  // namespace tarvik
