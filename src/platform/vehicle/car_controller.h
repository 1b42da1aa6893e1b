#pragma once

#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/vehicle/vehicle.h"

namespace tarvik {

enum class Indicators { Off, Right, Left, All };

/// What the driver's hands and feet do. The brake pedal reverses a car that stands.
struct Pedals {
  float gas = 0;    ///< 0..1
  float brake = 0;  ///< 0..1
  float steer = 0;  ///< -1 is left, 1 is right
  bool handbrake = false;
};

/// How a car drives. Forces are given by what they do to the car alone, so they suit any mass.
struct CarHandling {
  float topSpeed = 22;        ///< metres a second
  float reverseSpeed = 6;     ///< metres a second
  float acceleration = 7.5f;  ///< metres a second squared from a stand; 20 degrees uphill take 3.4
  float braking = 0.95f;      ///< in g
  float turningRadius = 5;    ///< metres, of the tightest bend
  float cornering = 10.5f;    ///< metres a second squared; at speed the steering asks for no more
  int gears = 4;
};

/// A car with an automatic gearbox and drive on all wheels. Left alone it holds itself still.
class CarController : public Vehicle {
 public:
  CarHandling handling;
  Ref<AudioSource> engineSound;  ///< with a looping clip of the idling engine
  std::shared_ptr<AudioClip> startClip;
  std::shared_ptr<AudioClip> crashClip;
  bool useDamage = true;         ///< crashes wear it: it smokes and slows, but never stops
  Ref<SceneObject> damageSmoke;  ///< activated when it is badly worn
  bool useLights = false;        ///< `Activate` switches the headlights on

  /// Read while the player has control; they then set the inputs below in every step.
  Pedals pedals;
  float gasInput = 0;    ///< 0..1
  float brakeInput = 0;  ///< 0..1
  float steerInput = 0;  ///< -1..1
  int direction = 1;     ///< -1 in reverse
  bool cutGas = false;   ///< the gas does nothing
  /// Something other than the player sets the inputs. With neither, gas and steering rest.
  bool aiDriven = false;
  /// It is driven on another machine, which also supplies `rpm` and `gas`.
  bool remoteControlled = false;

  bool lowBeams = false;
  Indicators indicators = Indicators::Off;

  float rpm = 0;  ///< 0..1 of the engine's range; 0 while it is off
  float gas = 0;  ///< 0..1; what the engine gets

  /// Hands the car to a driver or, without `start`, takes it from him. `local` says that he is on
  /// this machine.
  void Activate(bool start, bool local, bool human);
  bool HasPlayerControl() const { return playerControl; }
  /// Losing it lets go of every input.
  void SetPlayerControl(bool value);

  void StartEngine();
  void KillEngine();
  bool IsEngineRunning() const { return engineRunning; }
  /// The car does this itself unless it is remote-controlled or kinematic.
  void PlayEngineSound(float rpmFraction, float gasValue);

  /// Where the steering stands, in -1..1. It follows `steerInput` with a little delay.
  float Steering() const { return steering; }
  /// From 1.
  int Gear() const { return gear; }
  /// The force against rolling, over the load; a trailer brakes alike.
  float BrakeForce() const { return orders.brake; }
  /// From 0 for new to 1.
  float Damage() const { return damage; }

  void OnCollisionEnter(const Collision& collision) override;

 private:
  void OnPhysicsStep() override;
  void ReadPedals(float speed);
  void Steer(float speed);
  void Propel(float speed);
  void RunEngine(float speed);
  void RightWhenStranded();
  float TopSpeed() const;

  bool playerControl = false;
  bool engineRunning = false;
  bool handbrake = false;
  float steering = 0;
  int gear = 1;
  float damage = 0;
  float nextCrashTime = 0;
  float strandedFor = 0;  ///< seconds
};

}  // namespace tarvik
