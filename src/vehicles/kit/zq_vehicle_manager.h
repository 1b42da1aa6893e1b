#pragma once

#include <vector>

#include "online/network/zq_photon_helper.h"
#include "platform/input/keys.h"

namespace tarvik {

class PlayerController;
class SimpleCar;
class SimplePlane;

enum class VehicleType : int { Car, Jet };

/// The driver's seat of a simple car or jet that stands in a level, and its life in a room. It
/// streams the driver's inputs; a `zq_SyncObject` beside it carries the pose.
class zq_VehicleManager : public zq_PhotonHelper {
 public:
  VehicleType m_VehicleType = VehicleType::Car;
  Key EnterKey = Key::E;
  std::vector<Ref<Component>> VehicleScripts;  ///< on only while it is driven here
  int Health = 200;
  bool PlayerVisibleInside = true;
  bool AnimatedEnter = true;  ///< the camera flies over from the player's
  Ref<SceneObject> PlayerHolder;
  Vec3 DriverPosition = kZero;  ///< under the holder
  Vec3 DriverRotation = kZero;
  Ref<SceneObject> ExitPoint;
  Ref<SceneObject> SteeringWheelPoint;
  float SteeringHandSpace = 0.1f;    ///< metres from the wheel's centre to each hand
  float SteeringWheelMaxAngle = 90;  ///< degrees

  bool LocalInVehicle = false;
  bool RemoteInVehicle = false;
  // The driver's inputs. A car's are steering, gas, foot brake and hand brake; a jet's yaw,
  // throttle, roll and pitch.
  float Horizontal = 0, Vertical = 0, Input1 = 0, Input2 = 0;
  bool AirBreak = false;
  // How the master found it.
  int InitialHealth = 100;
  Vec3 InitialPosition = kZero;
  Vec3 InitialRotation = kZero;

  bool inMyControl() const { return isMine(); }
  bool isPlayerIn() const { return isMine() && LocalInVehicle; }
  /// What the local driver looks at, or none.
  Ref<SceneObject> HeatLook() const;
  Vec3 SteeringHandRight() const;
  Vec3 SteeringHandLeft() const;

  void OnLocalPlayerSpawn(PlayerController& player);
  void OnEnter();
  void OnExit(bool byDeath);
  void OnEnterDetector() { LocalOnTrigger = !LocalInVehicle; }
  void OnExitDetector() { LocalOnTrigger = false; }
  /// Pushes a car from outside; a jet ignores it.
  void SetFactor(bool apply, Vec3 direction, float Force);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnWriteStream(StreamWriter& stream) override;
  void OnReadStream(StreamReader& stream, const MessageInfo& info) override;

  void StepCar();
  void StepJet();
  void LetGo();
  void StepOut(bool byDeath);
  void SetDriven(bool driven);
  void ShowDriver(bool enter, const auto& target);

  void InAndOutEvent(bool GetIn);
  void SyncHealth(int health, const MessageInfo& info);
  void InitialSync(Vec3 initPos, Vec3 initRot, int InitHealth, const MessageInfo& info);
  void OnPlayerJoined(RoomPlayerPtr newcomer);
  void OnPlayerLeft();

  Ref<SimpleCar> CarScript;
  Ref<SimplePlane> JetScript;
  Ref<PlayerController> Player;  ///< the local one, wherever he is
  bool LocalOnTrigger = false;
  Vec3 wheelAngles = kZero;
};

}  // namespace tarvik
