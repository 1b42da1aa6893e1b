#pragma once

#include "data/catalogs/cars_settings.h"
#include "online/network/zq_photon_helper.h"

namespace tarvik {

struct Car;

/// Sets up a car that arrives in a room, and keeps its body where its owner has it.
class Kova_PhotonNetwork : public zq_PhotonHelper {
 public:
  // Blend rates, in shares of the gap a second.
  static constexpr float ChassisMinSpeed = 10;
  static constexpr float ChassisMaxSpeed = 20;
  static constexpr float ChassisRotationSpeed = 8;
  // Metres beyond which the body jumps rather than blends.
  static constexpr float LowSpeedDistanceThrashold = 2;
  static constexpr float HighSpeedDistanceThrashold = 4;
  static constexpr float HighSpeed = 20;      ///< metres a second
  static constexpr float ExpectTimeRate = 5;  ///< send intervals after which the stream is stale

  Vec3 Velocity() const { return networkVelocity; }
  float SqrSpeed() const { return LengthSquared(networkVelocity); }

  void AddTrailer(SceneObject& trailer, const CarsSettings::TrailerState& state);
  /// Makes it the hunt's car, if it was made for the local player and he has none.
  void CheckAndSetAsCurrent();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnNetworkInstantiate(const NetValues& data) override;
  void OnWriteStream(StreamWriter& stream) override;
  void OnReadStream(StreamReader& stream, const MessageInfo& info) override;

  void NewOwner(int newOwnerID, const MessageInfo& info);
  void FollowOwner();
  bool IsFast() const { return SqrSpeed() > HighSpeed * HighSpeed; }

  Ref<Car> car;
  Vec3 networkPosition = kZero;
  Quat networkRotation = kIdentity;
  Vec3 networkVelocity = kZero;
  float rpmDot = 0;
  float gas = 0;
  float updateTime = 0;
};

}  // namespace tarvik
