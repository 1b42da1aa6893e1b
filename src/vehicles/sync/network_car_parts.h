#pragma once

#include <array>

#include "online/network/zq_photon_helper.h"
#include "platform/vehicle/car_controller.h"

/// What the other clients see of a car beside its body: wheels, trailer and lamps.
namespace tarvik {

class Trailer;

/// The sections of a car's stream, in the order they travel, whichever part is made first.
enum CarSection : int { kBodySection, kWheelsSection, kTrailerSection };

/// A section of the stream of the view on or above its object.
class NetworkComponent : public NetworkBehaviour {
 protected:
  /// `place` orders the section among the others of the view.
  explicit NetworkComponent(int place) : place(place) {}
  void OnCreate() override;

  Ref<NetworkView> attachedTo;

 private:
  int place;
};

/// Only the owner's wheels carry the car; the others' just show where those are.
class NetworkWheels : public NetworkComponent {
 public:
  static constexpr float WHEEL_ROTATION_SPEED = 10;  ///< share of the gap closed in a second

  NetworkWheels() : NetworkComponent(kWheelsSection) {}

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnWriteStream(StreamWriter& stream) override;
  void OnReadStream(StreamReader& stream, const MessageInfo& info) override;

  Ref<CarController> carController;
  /// Left before right, front before rear.
  std::array<Quat, 4> rotations{kIdentity, kIdentity, kIdentity, kIdentity};
  float frontY = 0, rearY = 0;
};

/// The owner tows the trailer on its joint; the others place it by the stream. The section is
/// written with or without a trailer.
class NetworkTrailer : public zq_PhotonHelper {
 public:
  // Shares of the gap closed in a second.
  static constexpr float ChassisSpeed = 20;
  static constexpr float RotationSpeed = 15;

  /// Takes charge of a trailer that is hitched already.
  void Tow(SceneObject& hitched);

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnWriteStream(StreamWriter& stream) override;
  void OnReadStream(StreamReader& stream, const MessageInfo& info) override;
  SceneObject& WheelModel(int side) const;

  Ref<Trailer> trailer;
  Vec3 networkPosition = kZero;
  Quat networkRotation = kIdentity;
  std::array<Quat, 2> wheelRotations{kIdentity, kIdentity};
};

/// Tells the others when the brake and reversing lamps change.
class NetworkConditionManager : public NetworkBehaviour {
 public:
  tarvik::Indicators Indicators = tarvik::Indicators::Off;
  bool HeadLight = false;
  bool BackLight = false;
  bool BrakeLight = false;
  bool HornSound = false;
  bool BrakeSound = false;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<CarController> carController;
};

}  // namespace tarvik
