#include "platform/vehicle/car_controller.h"

#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/vehicle/vehicle_settings.h"

namespace tarvik {
namespace {

constexpr float kStanding = 0.7f;      // metres a second below which it changes direction or holds
constexpr float kHold = 2;             // brake force that no slope overcomes
constexpr float kDescentBrake = 0.5f;  // share of a slope's pull that it then takes as well
constexpr float kFullPull = 0.3f;      // share of the top speed up to which the engine pulls fully
constexpr float kSteerRate = 3;        // full locks a second
constexpr float kCentreRate = 5;
constexpr float kReverseCornering = 0.4f;  // backward, a hard bend would whip a trailer round
constexpr float kIdle = 0.15f;             // of the engine's range
constexpr float kMildestCrash = 3;         // metres a second
constexpr float kWorstCrash = 25;
constexpr float kCrashWear = 0.35f;  // of the worst crash
constexpr float kSmokingWear = 0.6f;
constexpr float kWornSpeed = 0.8f;
constexpr float kStrandedTime = 2.5f;  // seconds on its side or roof before it is set upright

}  // namespace

void CarController::Activate(bool start, bool local, bool human) {
  if (start && local) {
    StartEngine();
  } else {
    KillEngine();
  }
  SetPlayerControl(start && local);
  aiDriven = start && !(local && human);
  remoteControlled = start && !local;
  Body().SetKinematic(!start && !local);
  if (remoteControlled) Body().SetVelocity(kZero);
  lowBeams = start && useLights;
}

void CarController::SetPlayerControl(bool value) {
  if (!std::exchange(playerControl, value) || value) return;
  pedals = {};
  gasInput = brakeInput = steerInput = 0;
  direction = 1;
  handbrake = false;
}

void CarController::StartEngine() {
  if (std::exchange(engineRunning, true) || !engineSound) return;
  PlayEngineSound(kIdle, 0);
  engineSound->PlayOnce(startClip);
}

void CarController::KillEngine() {
  engineRunning = false;
  gas = 0;
}

void CarController::PlayEngineSound(float rpmFraction, float gasValue) {
  if (!engineSound) return;
  if (!engineRunning && rpmFraction < kIdle / 3) {
    if (engineSound->IsPlaying()) engineSound->Stop();
    return;
  }
  // Below idling it sinks and fades, which is the sound of starting and of running down.
  const float alive = Clamp01(rpmFraction / kIdle);
  const float revs = InverseLerp(kIdle, 1, rpmFraction);
  engineSound->pitch = Lerp(0.7f, 1, alive) + 1.5f * revs;
  engineSound->volume = alive * (0.5f + 0.2f * revs + 0.3f * Clamp01(gasValue));
  engineSound->loop = true;
  if (!engineSound->IsPlaying()) engineSound->Play();
}

void CarController::OnCollisionEnter(const Collision& collision) {
  const float speed = Dot(collision.relativeVelocity, collision.normal);
  if (speed < kMildestCrash || Time::Now() < nextCrashTime) return;
  nextCrashTime = Time::Now() + 0.5f;
  // A hare is no wall.
  const bool yields = collision.body && !collision.body->IsKinematic();
  const float weight = yields ? Clamp01(collision.body->Mass() / Body().Mass()) : 1;
  const float severity = InverseLerp(kMildestCrash, kWorstCrash, speed) * weight;
  Audio::PlayAt(crashClip, collision.point, Lerp(0.25f, 1, severity));
  if (!useDamage) return;
  damage = Clamp01(damage + severity * kCrashWear);
  if (damageSmoke && damage >= kSmokingWear) damageSmoke->SetActive(true);
}

void CarController::OnPhysicsStep() {
  const float speed = ForwardSpeed();
  if (playerControl) {
    ReadPedals(speed);
  } else if (!aiDriven) {
    gasInput = steerInput = 0;
  }
  Steer(speed);
  if (remoteControlled || Body().IsKinematic()) return;
  Propel(speed);
  RunEngine(speed);
  RightWhenStranded();
}

void CarController::ReadPedals(float speed) {
  // Either pedal first stops a car that rolls the other way.
  if (pedals.gas > pedals.brake && speed > -kStanding) direction = 1;
  if (pedals.brake > pedals.gas && speed < kStanding) direction = -1;
  gasInput = Clamp01(direction > 0 ? pedals.gas : pedals.brake);
  brakeInput = Clamp01(direction > 0 ? pedals.brake : pedals.gas);
  steerInput = pedals.steer;
  handbrake = pedals.handbrake;
}

void CarController::Steer(float speed) {
  const float wanted = Clamp(steerInput, -1, 1);
  const float rate = (wanted - steering) * steering < 0 ? kCentreRate : kSteerRate;
  if (wanted != steering) Body().WakeUp();
  steering = MoveTowards(steering, wanted, rate * Time::Delta());
  const float cornering = handling.cornering * (speed < 0 ? kReverseCornering : 1);
  orders.curvature = steering / std::max(handling.turningRadius, speed * speed / cornering);
  orders.rearGrip = handbrake && std::abs(speed) > 4 ? 0.5f : 1;
}

float CarController::TopSpeed() const {
  return direction < 0 ? handling.reverseSpeed : handling.topSpeed * Lerp(1, kWornSpeed, damage);
}

void CarController::Propel(float speed) {
  const bool pulling = engineRunning && !cutGas && !handbrake && gasInput > brakeInput;
  gas = MoveTowards(gas, pulling ? Clamp01(gasInput) : 0, 8 * Time::Delta());
  if (pulling) Body().WakeUp();

  // Full pull at first, then constant power, and nothing at the top speed.
  const float pace = std::max(speed * direction, 0.f);
  const float power = std::min(1.f, kFullPull * handling.topSpeed / std::max(pace, 1.f));
  const float limiter = 1 - InverseLerp(0.85f, 1, pace / TopSpeed());
  orders.drive =
      pulling * direction * gas * power * limiter * handling.acceleration * Body().Mass();

  const bool holding = !pulling && std::abs(speed) < kStanding;
  const bool abandoned = !playerControl && !aiDriven;
  const float runaway = InverseLerp(1, 1.2f, std::abs(speed) / TopSpeed());
  const float braking = std::max({Clamp01(brakeInput), handbrake || abandoned ? 0.7f : 0, runaway});
  const float descent = std::max(-Normalized(Body().Velocity()).y, 0.f);
  const VehicleSettings& settings = VehicleSettings::Instance();
  const float coasting =
      settings.rollingResistance + (pulling ? 0 : settings.engineBraking + kDescentBrake * descent);
  orders.brake = holding ? kHold : std::max(braking * handling.braking, coasting);
}

void CarController::RunEngine(float speed) {
  // Each gear reaches a like share of the top speed; it is kept until well below the one before.
  const float inGears = std::abs(speed) / TopSpeed() * (direction < 0 ? 1 : handling.gears);
  if (inGears > gear) ++gear;
  if (inGears < gear - 1.2f) --gear;
  gear = direction < 0 ? 1 : std::clamp(gear, 1, handling.gears);

  const float turning = IsGrounded() ? std::max(inGears / gear, gas * 0.3f) : gas;
  const float wanted = engineRunning ? Lerp(kIdle, 1, turning) : 0;
  rpm = MoveTowards(rpm, wanted, Time::Delta() * (0.3f + 8 * std::abs(wanted - rpm)));
  PlayEngineSound(rpm, gas);
}

void CarController::RightWhenStranded() {
  SceneObject& car = Object();
  const bool stranded = car.Up().y < 0.5f && Length(Body().Velocity()) < 1;
  strandedFor = stranded ? strandedFor + Time::Delta() : 0;
  if (strandedFor < kStrandedTime) return;
  car.SetWorldPose({car.Position() + kUp * 0.5f, LookRotation(Horizontal(car.Forward()))});
  Body().SetAngularVelocity(kZero);
}

}  // namespace tarvik
