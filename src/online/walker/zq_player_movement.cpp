/*
 * Turns the local player's keys into capsule moves once a frame, and sounds footsteps for him and
 * for the copies of other players. OnFrame takes the velocity, lets a ground or an air step shape
 * moveDirection, sets the posture and moves the capsule; what that move touched below picks the
 * step for the next frame. moveDirection lasts between frames, so take-off speed and gathered
 * gravity carry on through the air. A ladder bypasses these steps until it lets him go, and death
 * ends them.
 */
#include "online/walker/zq_player_movement.h"

#include <algorithm>
#include <cmath>

#include "hunt/events/event_manager.h"
#include "online/network/zq_coop_utils.h"
#include "online/players/player_damage.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/capsule_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/seats/zq_player_car.h"

namespace tarvik {

namespace {

constexpr float kStandingHeight = 2, kCrouchingHeight = 1.4f;  ///< metres
constexpr float kHeadroom = 1.6f;                              ///< metres needed to stand up
constexpr float kAudibleSpeed = 0.2f;                          ///< metres a second
constexpr float kLadderExitSpeed = 5;

bool IsDiagonal(Vec2 keys) { return keys.x != 0 && keys.y != 0; }
/// So that two keys are no faster than one.
Vec2 Evened(Vec2 keys) { return IsDiagonal(keys) ? keys * 0.7071f : keys; }
bool WasStruck(Key key) { return Input::WasPressed(key) && !Input::IsTyping(); }
bool WantsToRun() {
  return Input::IsHeld(Key::LeftShift) && Input::IsHeld(Key::W) && !Input::IsHeld(Key::MouseRight);
}

}  // namespace

std::shared_ptr<AudioClip> zq_FootstepInfo::Draw() const {
  return StepsSound.empty() ? nullptr : StepsSound[Random().Int(0, StepsSound.size())];
}

void zq_PlayerMovement::OnCreate() {
  controller = Object().Get<CapsuleController>();
  // Also while a seat has switched it off.
  if (IsLocalPlayer()) EventManager::onLocalPlayerDeath.Add(this, &zq_PlayerMovement::OnLocalDeath);
}

void zq_PlayerMovement::OnDestroy() { EventManager::onLocalPlayerDeath.RemoveAll(this); }

void zq_PlayerMovement::OnStart() {
  if (!IsLocalPlayer()) return SetEnabled(false);
  speed = walkSpeed;
  // Reaches a radius below the feet: on a slope the capsule rests on its side, and the ground
  // under its middle lies deeper. Crouching leaves the feet in place, so the length still fits.
  rayDistance = controller->Height() / 2 + controller->Radius();
  slideLimit = controller->slopeLimit - 0.1f;
  jumpTimer = antiBunnyHopFactor;
  lastPosition = Object().Position();
  if (BobObject) m_HeadBob.Setup(BobObject, m_IntervalStep);
  if (StepSource) StartRoutine(PlayFootsteps());
}

void zq_PlayerMovement::OnDisable() {
  // A seat sets him down elsewhere, which is neither a walk nor the end of a fall.
  vel = moveDirection = kZero;
  falling = false;
}

void zq_PlayerMovement::OnFrame() {
  if (isDeath) return;
  vel = controller->Velocity();
  const Vec2 keys{Input::Value(Axis::Horizontal), Input::Value(Axis::Vertical)};
  if (m_OnLadder) {
    // A fall that began before he caught the ladder is still marked in falling, so its start has
    // to follow him. After falling from 12 metres and letting go at 3, he is hurt as from 3.
    m_HPoint = Object().Position().y;
    grounded = run = false;
  } else {
    grounded ? MoveOnGround(keys) : MoveInAir();
    ChoosePosture();
    // Before the move, so that the next frame can tell whether it went up.
    lastPosition = Object().Position();
    ApplyMove(keys);
  }

  if (isSuperJump && !grounded && BoostMovement && CanSuperJump) {
    AirControl(keys);
  } else if (BoostSource && BoostSource->IsPlaying()) {
    BoostSource->Stop();
  }
}

void zq_PlayerMovement::MoveOnGround(Vec2 keys) {
  Land();
  // Rising from a crouch, he cannot start to run until his eyes are within 0.1 metres of standing
  // height; meanwhile run keeps its last value.
  if (canRun && cameraHolder->LocalPosition().y > normalHeight - 0.1f) run = WantsToRun();
  if (Slide()) return;
  Walk(keys);
  BobHead();
  Jump();
}

void zq_PlayerMovement::Land() {
  canSecond = isSuperJump = false;
  if (m_PlayerState != PlayerState::Crouch) m_PlayerState = PlayerState::Stand;
  // This method runs in each frame on the ground, but only the first one after a fall gets past
  // here.
  if (!std::exchange(falling, false)) return;
  // With the default values a drop from 15 to 3 metres is 12, over the threshold of 10, and costs
  // 12 * 2.3 = 27.6, cut to 27.
  const float fallDistance = m_HPoint - Object().Position().y;
  if (fallDistance > fallingDamageThreshold) FallingDamageAlert(fallDistance);
}

void zq_PlayerMovement::FallingDamageAlert(float fallDistance) {
  if (const auto damage = Object().Get<zq_PlayerDamage>()) {
    damage->DoDamage(static_cast<int>(FallDamageMultipler * fallDistance),
                     Drumo::OnlineAction::DamageType::NoType, -1);
  }
}

bool zq_PlayerMovement::Slide() {
  if (!slideWhenOverSlopeLimit) return false;
  const std::optional<RayHit> ground = Physics::CastRay({Object().Position(), -kUp}, rayDistance);
  if (!ground || Angle(ground->normal, kUp) <= slideLimit) return false;
  const Vec3 normal = ground->normal;
  // Turning the normal's height over and flattening the result onto the slope gives the way
  // downhill. At 45 degrees (0.71, 0.71, 0) becomes (0.71, -0.71, 0), which times 12 is 8.5 metres
  // a second both sideways and down.
  moveDirection = Normalized(ProjectOnPlane({normal.x, -normal.y, normal.z}, normal)) * slideSpeed;
  return true;
}

void zq_PlayerMovement::Walk(Vec2 keys) {
  if (m_PlayerState == PlayerState::Crouch) {
    run = false;
    speed = crouchSpeed;
    // He gets up at walking speed, as run was just cleared and stays so until his eyes are high
    // enough for MoveOnGround to set it.
    if (WantsToRun()) m_PlayerState = PlayerState::Stand;
  }
  if (m_PlayerState == PlayerState::Stand)
    speed = run ? runSpeed : Input::IsHeld(Key::MouseRight) ? crouchSpeed : walkSpeed;
  const Vec2 input = zq_CoopUtils::GetCursorState() ? Evened(keys) : Vec2(0, 0);
  // Writing the whole vector anew drops the gravity of the last frame. The downward press grows
  // with speed: 0.75 * 6 = 4.5 metres a second at a walk, 8.25 at a run.
  moveDirection = Object().DirectionToWorld({input.x, -antiBumpFactor, input.y}) * speed;
}

void zq_PlayerMovement::BobHead() {
  if (!BobObject) return;
  const float stride = m_PlayerState == PlayerState::Stand ? 1 : 0.7f;
  // Resting on the ground leaves a trace of movement.
  const bool moves = Length(vel) > 0.01f;
  const Vec3 wanted = moves ? m_HeadBob.DoHeadBob(Length(vel) + speed * stride) : kZero;
  BobObject->SetLocalPosition(Lerp(BobObject->LocalPosition(), wanted, Time::Delta() * m_BobLerp));
}

void zq_PlayerMovement::Jump() {
  // The timer counts frames on the ground. With a factor of 1, a press in the very frame of
  // landing finds 0, is refused and raises it to 1; a press one frame later works.
  if (!WasStruck(Key::Space) || jumpTimer < antiBunnyHopFactor || secondJump.IsRunning()) {
    jumpTimer = std::min(jumpTimer + 1, antiBunnyHopFactor);
    return;
  }
  jumpTimer = 0;
  // Has to come after Walk, which would overwrite it with the downward press.
  moveDirection.y = jumpSpeed;
  m_PlayerState = PlayerState::Jump;
  if (CanSuperJump) secondJump = StartRoutine(AllowSecondJump());
}

Routine zq_PlayerMovement::AllowSecondJump() {
  co_await Seconds(SecondJumpDelay);
  canSecond = true;
}

void zq_PlayerMovement::MoveInAir() {
  run = false;
  const float height = Object().Position().y;
  // The height is taken in the first frame off the ground and again whenever he has risen since
  // the last frame, so a fall counts from its latest peak. A second jump at 10 metres climbs about
  // 14 * 14 / (2 * 20) = 4.9, and the fall then starts near 14.9.
  if (!std::exchange(falling, true) || height > lastPosition.y) m_HPoint = height;

  if (!WasStruck(Key::Space) || !canSecond || !CanSuperJump) return;
  jumpTimer = 0;
  canSecond = false;
  isSuperJump = true;
  moveDirection.y = SuperJumpSpeed;
  m_PlayerState = PlayerState::SuperJump;
  if (Source()) Source()->PlayOnce(SuperJumpSound);
}

void zq_PlayerMovement::ChoosePosture() {
  if (WasStruck(Key::C)) {
    CheckDistance();
    if (m_PlayerState == PlayerState::Stand) {
      m_PlayerState = PlayerState::Crouch;
    } else if (m_PlayerState == PlayerState::Crouch && distanceToObstacle > kHeadroom) {
      m_PlayerState = PlayerState::Stand;
    }
  }
  // A jump matches neither case, so the capsule and eyes stay as they were at take-off until Land
  // restores Stand.
  if (m_PlayerState == PlayerState::Crouch) Crouch();
  if (m_PlayerState == PlayerState::Stand) Stand();
}

void zq_PlayerMovement::CheckDistance() {
  const Vec3 bottom = Object().Position() + controller->Center() - kUp * controller->Height() / 2.f;
  const std::optional<RayHit> roof = Physics::CastSphere({bottom, kUp}, controller->Radius(), 10);
  // This is how far the sphere's centre travels from the feet, a radius less than the roof's
  // height: with a radius of 0.4, a roof at 2 metres gives 1.6. No roof counts as 3, which is
  // enough to stand up.
  distanceToObstacle = roof ? roof->distance : 3;
}

void zq_PlayerMovement::Stand() {
  const Vec3 eyes = cameraHolder->LocalPosition();
  if (eyes.y > normalHeight) cameraHolder->SetLocalPosition({eyes.x, normalHeight, eyes.z});
  SetPosture(kStandingHeight, normalHeight);
}

void zq_PlayerMovement::Crouch() { SetPosture(kCrouchingHeight, crouchHeight); }

// Crouching puts the centre at (1.4 - 2) / 2 = -0.3 and the bottom at -0.3 - 0.7 = -1, just where
// it is when standing.
void zq_PlayerMovement::SetPosture(float height, float eyeHeight) {
  // The feet stay where they are.
  const Vec3 center = kUp * (height - kStandingHeight) / 2.f;
  if (controller->Height() != height) controller->SetHeight(height);
  if (controller->Center() != center) controller->SetCenter(center);

  Vec3 eyes = cameraHolder->LocalPosition();
  // SmoothStep shrinks small shares: at 60 frames a second 8 / 60 = 0.13 becomes about 0.05, so
  // the eyes cover a twentieth of the remaining way in that frame.
  eyes.y = Lerp(eyes.y, eyeHeight, SmoothStep(0, 1, Time::Delta() * m_crounchDelay));
  cameraHolder->SetLocalPosition(eyes);
}

void zq_PlayerMovement::ApplyMove(Vec2 keys) {
  if (isFactorOn) {
    const Vec2 steering = Evened(keys) * speed;
    moveDirection =
        Object().DirectionToWorld({steering.x, 0, steering.y}) + FactorDirection * FactorForce;
    // The sinking gathers here because moveDirection is rebuilt in each frame. It is scaled by the
    // force too: FactorGravity 0.1 and FactorForce 5 pull with 20 * 0.1 * 5 = 10 metres a second
    // squared.
    FactorDirection.y -= gravity * Time::Delta() * FactorGravity;
  } else {
    moveDirection.y -= gravity * Time::Delta();
  }
  grounded = controller->Move(moveDirection * Time::Delta()).below;
}

void zq_PlayerMovement::AirControl(Vec2 keys) {
  const Vec2 steering = keys * speed * (IsDiagonal(keys) ? AirControlFactor.y : AirControlFactor.x);
  moveDirection = Object().DirectionToWorld({steering.x, moveDirection.y, steering.y});
  if (!BoostSource) return;
  if (!BoostSource->clip) BoostSource->clip = SuperJumpSound;
  if (!BoostSource->IsPlaying()) BoostSource->Play();
  BoostSource->volume = Lerp(BoostSource->volume, std::abs(keys.x + keys.y) / 2, Time::Delta() * 3);
}

void zq_PlayerMovement::SetFactor(bool enable, Vec3 direction, float Force, float _gravity) {
  isFactorOn = enable;
  FactorDirection = direction;
  FactorForce = Force;
  FactorGravity = _gravity;
}

void zq_PlayerMovement::OnLadder() {
  m_OnLadder = true;
  moveDirection = kZero;
  grounded = false;
}

void zq_PlayerMovement::OffLadder(const SceneObject& ladderMovement) {
  m_OnLadder = false;
  if (Input::Value(Axis::Vertical) > 0) moveDirection = ladderMovement.Forward() * kLadderExitSpeed;
}

void zq_PlayerMovement::JumpOffLadder() {
  m_OnLadder = false;
  moveDirection = (cameraHolder->Forward() + kUp * 0.2f) * ladderJumpSpeed;
}

void zq_PlayerMovement::OnLocalDeath() {
  isDeath = true;
  StopAllRoutines();
}

void zq_PlayerMovement::OnControllerHit(const ControllerHit& hit) {
  const std::string& tag = hit.collider->Object().tag;
  lastFloorTag = tag.empty() ? "Untagged" : tag;
  const Ref<Rigidbody> body = hit.collider->Body();
  // A steep downward hit means that he stands on the thing, which must not be kicked away from
  // under him.
  if (tag == "Vehicle" || !body || body->IsKinematic() || hit.moveDirection.y < -0.3f) return;
  body->AddImpulse(hit.moveDirection * PushPower);
}

std::shared_ptr<AudioClip> zq_PlayerMovement::GetFloorStepAudio() const {
  const auto surface = std::ranges::find(Footsteps, lastFloorTag, &zq_FootstepInfo::Tag);
  return surface == Footsteps.end() ? nullptr : surface->Draw();
}

Routine zq_PlayerMovement::PlayFootsteps() {
  while (true) {
    const float pace = Length(vel);
    const bool audible = pace > kAudibleSpeed && grounded && !OnVehicle;
    if (audible) StepSource->PlayOnce(GetFloorStepAudio());
    // While silent it looks again in each frame, so the first step sounds at once and StepInterval
    // never divides by a pace of zero. A walk at 6 gives 0.1 * 11 / 6 = 0.18 seconds between
    // steps.
    co_await (audible ? Seconds(StepInterval(pace)) : NextFrame());
  }
}

void zq_PlayerFootStep::OnCreate() {
  if (!PlayerMovement) PlayerMovement = Object().GetInParents<zq_PlayerMovement>();
  PlayerAnimator = PlayerMovement->Object().GetInChildren<zq_PlayerAnimator>(Inactive::Include);
  StepSource = PlayerAnimator->FootStepSource;
  steps = PlayFootsteps();
}

Routine zq_PlayerFootStep::PlayFootsteps() {
  // A dead body outlives its player.
  while (PlayerMovement && PlayerAnimator && StepSource && !PlayerMovement->Footsteps.empty()) {
    const float pace = Length(PlayerAnimator->velocity);
    const bool drives = PlayerAnimator->PlayerCar && PlayerAnimator->PlayerCar->IsInVehicle();
    const bool audible = pace > kAudibleSpeed && PlayerAnimator->grounded && !drives;
    // The walker of a copy is switched off and makes no moves that could gather a floor tag, so
    // the first surface serves everywhere.
    if (audible) StepSource->PlayOnce(PlayerMovement->Footsteps.front().Draw());
    co_await (audible ? Seconds(PlayerMovement->StepInterval(pace)) : NextFrame());
  }
}

}  // namespace tarvik
