#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/network/zq_photon_helper.h"
#include "online/players/zq_player_animator.h"
#include "online/walker/zq_curve_controller_bob.h"

namespace tarvik {

class AudioClip;
class CapsuleController;

/// The steps heard on surfaces with one tag.
struct zq_FootstepInfo {
  std::string Tag = "Untagged";
  std::vector<std::shared_ptr<AudioClip>> StepsSound;

  /// Any one of them, or none.
  std::shared_ptr<AudioClip> Draw() const;
};

/// A brisk walker for keyboard and mouse: it runs, crouches, jumps twice, slides, climbs and is
/// hurt by falls. It needs a `CapsuleController` round its origin, and runs on the owner's copy
/// only.
class zq_PlayerMovement : public zq_PhotonHelper {
 public:
  // Metres a second.
  float crouchSpeed = 2, walkSpeed = 6, runSpeed = 11;
  float jumpSpeed = 8, SuperJumpSpeed = 14, ladderJumpSpeed = 5;
  float slideSpeed = 12;
  float gravity = 20;  ///< metres a second squared
  bool canRun = true;

  // Crouching.
  Ref<SceneObject> cameraHolder;
  float normalHeight = 0.7f;  ///< metres from the origin up to the eyes
  float crouchHeight = 0.1f;
  float m_crounchDelay = 8;  ///< how fast the eyes move between the two

  // The head bob.
  zq_CurveControllerBob m_HeadBob;
  Ref<SceneObject> BobObject;
  float m_IntervalStep = 5;  ///< metres
  float m_BobLerp = 7;

  // Footsteps.
  std::vector<zq_FootstepInfo> Footsteps;
  float minInterval = 0.1f;  ///< seconds between steps at a run
  Ref<AudioSource> StepSource;

  // Jumps.
  bool CanSuperJump = true;
  float SecondJumpDelay = 0.2f;         ///< seconds
  bool BoostMovement = true;            ///< the second jump can be steered
  Vec2 AirControlFactor{0.75f, 1.23f};  ///< with one axis, and with both
  Ref<AudioSource> BoostSource;
  std::shared_ptr<AudioClip> SuperJumpSound;
  int antiBunnyHopFactor = 1;  ///< frames on the ground between jumps

  // The ground.
  bool slideWhenOverSlopeLimit = false;
  float antiBumpFactor = 0.75f;  ///< presses it down, so that it does not hop downhill
  float PushPower = 1.2f;
  float fallingDamageThreshold = 10;  ///< metres
  float FallDamageMultipler = 2.3f;   ///< for each metre of the whole fall

  PlayerState m_PlayerState = PlayerState::Stand;
  bool grounded = false;

  bool IsLocalPlayer() const { return isMine(); }
  Vec3 Velocity() const { return vel; }
  /// A step on what it last touched, or none.
  std::shared_ptr<AudioClip> GetFloorStepAudio() const;
  /// Seconds between two steps at that speed.
  float StepInterval(float pace) const {
    return Clamp(minInterval * runSpeed / pace, minInterval, 1);
  }

  /// The push of a force area, which takes the place of gravity.
  void SetFactor(bool enable, Vec3 direction, float Force, float _gravity);
  /// From now on the ladder moves it.
  void OnLadder();
  void OffLadder(const SceneObject& ladderMovement);
  void JumpOffLadder();
  void OnLocalVehicleEvent(bool enter) { OnVehicle = enter; }
  /// From then on it does nothing. The owner's copy hears of his death by itself.
  void OnLocalDeath();
  void OnRoundEnd() { SetEnabled(false); }
  void FallingDamageAlert(float fallDistance);
  void CheckDistance();
  void Stand();
  void Crouch();

  void OnControllerHit(const ControllerHit& hit) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;
  void MoveOnGround(Vec2 keys);
  void Land();
  bool Slide();
  void Walk(Vec2 keys);
  void BobHead();
  void Jump();
  Routine AllowSecondJump();
  void MoveInAir();
  void ChoosePosture();
  void SetPosture(float height, float eyeHeight);
  void ApplyMove(Vec2 keys);
  void AirControl(Vec2 keys);
  Routine PlayFootsteps();

  Ref<CapsuleController> controller;
  float rayDistance = 0;  ///< metres that it looks down for the ground
  float slideLimit = 0;   ///< degrees
  float speed = 0;
  Vec3 moveDirection = kZero;  ///< the velocity that it tries for
  Vec3 lastPosition = kZero;
  Vec3 vel = kZero;
  bool run = false;
  bool m_OnLadder = false;
  bool falling = false;
  float m_HPoint = 0;  ///< the height that a fall is measured from
  int jumpTimer = 0;
  Routine secondJump;
  bool canSecond = false;
  bool isSuperJump = false;
  float distanceToObstacle = 0;
  std::string lastFloorTag = "Untagged";
  bool OnVehicle = false;
  bool isDeath = false;
  bool isFactorOn = false;
  Vec3 FactorDirection = kZero;
  float FactorForce = 1;
  float FactorGravity = 1;
};

/// The footsteps of a walker whose body is moved by his stream.
class zq_PlayerFootStep : public Component {
 public:
  Ref<zq_PlayerMovement> PlayerMovement;  ///< found above it when it is not set

 private:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(steps); }
  Routine PlayFootsteps();

  Ref<zq_PlayerAnimator> PlayerAnimator;
  Ref<AudioSource> StepSource;
  Routine steps;
};

}  // namespace tarvik
