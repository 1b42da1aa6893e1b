/*
 * Runs an animal as a machine of stages. Requests go through the virtual ChangeStage, which
 * applies them at once when the animal is not shared and otherwise has the view's owner broadcast
 * them. SetStage then picks the configuration, and UpdateStage stops the old routines, starts the
 * new ones and fades in a motion. A timer started there leads to NextStage, so a stage of finite
 * time ends by itself, while wounds, shots and the distance to a target cut in from outside.
 */
#include "hunt/wildlife/animal.h"

#include <algorithm>

#include "data/catalogs/hunting_guns_settings.h"
#include "data/save/game_data.h"
#include "hunt/events/event_manager.h"
#include "hunt/events/global_events.h"
#include "hunt/weapons/gun_behaviour.h"
#include "hunt/wildlife/animal_renderer.h"
#include "hunt/wildlife/animal_zones.h"
#include "hunt/wildlife/attack_entity.h"
#include "online/remote_calls.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/net/network_view.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "platform/render/renderer.h"

namespace tarvik {

using enum Animal::AnimalStage;

namespace {

constexpr float kTurnRate = 5;
constexpr float kFallTime = 2;           ///< seconds in which a dead body still falls
// Has to stay above the 10 metres of kArrivalDistance in animal_senses.cpp. A nearer target would
// count as reached, and the next check would replace it before the animal had turned away.
constexpr float kTurnBackDistance = 12;  ///< metres
constexpr float kReactionSpread = 0.2f;  ///< seconds
constexpr int kNobody = -1;
/// Metres a second below which a body that meets an animal, or that it walks into, does no harm.
constexpr float kLeastRammingSpeed = 3;

bool IsMoving(Animal::AnimalStage stage) {
  return stage == WALK || stage == RUN || stage == ESCAPE || stage == ATTACK_RUN;
}

bool IsKeptOnDamage(Animal::AnimalStage stage) {
  return stage == HIT || stage == ATTACK || stage == ATTACK_RUN;
}

}  // namespace

void Animal::OnCreate() {
  view = Object().Get<NetworkView>();
  body = Object().Get<Rigidbody>();
  animalZone = Object().GetInParents<AnimalZone>();
  terrain = Terrain::Active();
  animator = AnimalAnimator(Object());
  targetCheck = CheckTargetPosition();
  perception = UpdateBehaviour();
  for (Renderer& renderer : Object().GetAllInChildren<Renderer>())
    renderer.Object().GetOrAdd<AnimalRenderer>();
  currentHealth = maxHealth;
  if (view) ListenToPeers();
}

void Animal::ListenToPeers() {
  view->On(Calls::DoDamage, this,
           [this](int damage, Vec3 velocity, int damager, const MessageInfo& info) {
             // A player can claim a kill only for himself.
             DoDamage(damage, velocity, damager == info.senderActor ? damager : kNobody);
           });
  view->OnFromOwner(Calls::SetStage, this, [this](int stage) {
    if (CheckStageNumber(stage)) SetStage(stage);
  });
  // Shots of two players may cross in flight, and each client then counts the kill for whoever's
  // damage reached it first. The owner's count is the one that holds.
  view->OnFromOwner(Calls::SetKiller, this, [this](int killer) {
    if (currentHealth <= 0) killerID = killer;
  });
  view->On(Calls::OnShootNear, this, &Animal::OnShootNear);
  view->On(Calls::GetAnimal, this, [this] {
    IsDead() ? GetAnimal() : Log::Warning("A peer tried to take the living {0}", Object().name);
  });
}

void Animal::OnEnable() {
  SetStage(static_cast<int>(IDLE));
  diedAnimationPlayed = false;
  shotByLocalPlayer = false;
  GlobalEvents::onShoot.Add(this, &Animal::OnGunShot);
}

void Animal::OnDisable() {
  StopAllRoutines();
  GlobalEvents::onShoot.Remove(this, &Animal::OnGunShot);
}

bool Animal::IsInteracive() const { return !view || view->IsMine(); }

bool Animal::IsShared() const { return view && Net().InRoom(); }

// Falls in a straight line from 1 at full health to 1 - woundedSpeedMultiplier at none. With 40 of
// 100 health left and a woundedSpeedMultiplier of 0.5 it is 1 - 0.6 * 0.5 = 0.7.
float Animal::SpeedMultiplier() const {
  if (!currentStage || !currentStage->useMultiplier) return 1;
  return 1 - (1 - InverseLerp(0, maxHealth, currentHealth)) * woundedSpeedMultiplier;
}

const Animal::StageConfig* Animal::GetStageOfType(AnimalStage stage) const {
  const auto found = std::ranges::find(stages, stage, &StageConfig::stage);
  return found == stages.end() ? nullptr : &*found;
}

std::vector<std::string> Animal::findAnimations(AnimalStage stage) const {
  const StageConfig* config = GetStageOfType(stage);
  return config ? config->animations : std::vector<std::string>();
}

bool Animal::CheckStageNumber(int stage) {
  const bool known = stage >= 0 && stage <= static_cast<int>(EATING);
  if (!known) Log::Warning("A peer sent the unknown animal stage {0}", stage);
  return known;
}

// A client that does not own a shared animal drops the request here silently, so callers may ask
// for a stage without checking the ownership first.
void Animal::ChangeStage(AnimalStage newStage) {
  if (!IsShared()) {
    SetStage(static_cast<int>(newStage));
  } else if (view->IsMine()) {
    view->Call(Calls::SetStage, CallTarget::All, static_cast<int>(newStage));
  }
}

// Health overrides the request: once it has run out, any number leads to DEAD, and after DEAD has
// been set up further calls change nothing.
void Animal::SetStage(int newStage) {
  if (IsDead() && diedAnimationPlayed) return;
  const StageConfig* config = GetStageOfType(IsDead() ? DEAD : static_cast<AnimalStage>(newStage));
  if (!config) config = GetStageOfType(IDLE);
  if (!config) throw std::logic_error("an animal needs an IDLE stage");
  currentStage = *config;
  if (logging) Log::Info("ChangeStage " + config->name);
  UpdateStage();
}

// With no health left but no DEAD stage yet, the death still has to be announced, so Die runs now.
// Otherwise entering the same stage again starts its timer afresh.
void Animal::TakeOver() {
  if (IsIn(DEAD)) return;
  IsDead() ? Die() : ChangeStage(currentStage->stage);
}

void Animal::UpdateStage() {
  // Points into `stages` rather than at currentStage, which a nested SetStage may overwrite while
  // the routines start.
  const StageConfig* const stage = GetStageOfType(currentStage->stage);
  StopAllRoutines();
  StartStageRoutines();
  // A look around on entry may have begun another stage, which has set itself up by now.
  if (!IsIn(stage->stage)) return;

  if (!stage->infiniteTime) {
    // The float argument selects the ChangeStage overload that waits and then calls NextStage, not
    // the one that requests a stage.
    StartRoutine(ChangeStage(
        stage->fixedStageTime ? stage->minTime : Random().Float(stage->minTime, stage->maxTime)));
  }
  if (!stage->animations.empty()) {
    currentAnimation = stage->animations[Random().Int(0, stage->animations.size())];
  }
  if (IsIn(DEAD)) {
    animator.SetAlwaysAnimate(true);
    diedAnimationPlayed = true;
    // As alone, what counts is a kill by a shot, not by a trap or a car.
    if (IsShared() && shotByLocalPlayer && killerID == Net().LocalPlayer()->actor)
      GlobalEvents::OnAnimalKilled(*this);
  }
  if (logging)
    Log::Info("CrossFade animation : {0} (speed {1})", currentAnimation, SpeedMultiplier());
  animator.CrossFade(currentAnimation, fadeTime, SpeedMultiplier());
}

// IDLE, WALK, RUN and ESCAPE forget the target, while the other stages keep it. ESCAPE does not
// start perception, so a fleeing animal looks for nothing new until a later stage.
void Animal::StartStageRoutines() {
  if (IsIn(IDLE)) {
    attackEntity = nullptr;
    StartRoutine(perception);
  } else if (IsIn(WALK) || IsIn(RUN) || IsIn(ESCAPE)) {
    attackEntity = nullptr;
    UpdateTargetPosition();
    if (!IsIn(ESCAPE)) StartRoutine(perception);
    StartRoutine(targetCheck);
  } else if (IsIn(ATTACK)) {
    StartRoutine(AttackLoop());
  } else if (IsIn(ATTACK_IDLE)) {
    if (logging && attackEntity) Log::Info("Attack - " + attackEntity->Object().name);
    StartRoutine(perception);
  }
}

Routine Animal::ChangeStage(float delay) {
  co_await Seconds(delay);
  NextStage();
}

Routine Animal::ChangeStageDelayed(float delay, AnimalStage newStage) {
  co_await Seconds(delay);
  ChangeStage(newStage);
}

void Animal::NextStage() {
  if (logging) Log::Info("Next stage");
  if (logging && IsIn(ATTACK_IDLE) && attackEntity) {
    Log::Info("Next stage from ATTACK_IDLE " + attackEntity->Object().name);
  }
  // The exchange empties attackEntity before the eaten body is destroyed, so no later step can
  // follow it.
  if (IsIn(EATING) && attackEntity && IsInteracive())
    std::exchange(attackEntity, nullptr)->DestroyEntity();
  ChangeStage(FollowingStage());
}

// Draws by chance, so two calls may differ. With an attackChance of 0.5 a wounded animal that has
// a target charges about half the time. ATTACK_RUN and DEAD return themselves: a charge is ended
// by OnPhysicsStep, not by the clock.
Animal::AnimalStage Animal::FollowingStage() {
  const auto chargeOrFlee = [this] {
    return Random().Float() <= attackChance ? ATTACK_RUN : ESCAPE;
  };
  switch (currentStage->stage) {
    case IDLE:
    case WALK:
    case EATING:
      return Random().Float() > 0.5f ? IDLE : WALK;
    case RUN:
      return WALK;
    case HIT:
      return attackEntity ? chargeOrFlee() : ESCAPE;
    case ESCAPE:
      return RUN;
    case ATTACK:
      return IDLE;
    case ATTACK_IDLE:
      if (!attackEntity) return WALK;
      return Distance(Object().Position(), attackEntity->Object().Position()) < stopAttackingRange
                 ? chargeOrFlee()
                 : WALK;
    default:
      return currentStage->stage;
  }
}

void Animal::OnFrame() {
  if (IsDead()) {
    body->SetKinematic(Time::Now() > deathTime);
    return;
  }
  body->SetKinematic(currentStage->moveSpeed <= 0.001f);
  if (Time::Scale() < 0.01f) return;

  if (IsInteracive() && Time::Now() > stopTime) {
    if (IsMoving(currentStage->stage)) {
      const float stride = Time::Delta() * currentStage->moveSpeed * SpeedMultiplier();
      Object().SetPosition(MoveTowards(Object().Position(), targetPosition, stride));
    }
    // Refreshed in standing stages too, so that a biting animal keeps turning to its prey and the
    // distances in OnPhysicsStep and UpdateAttackTarget stay current. The step above still used
    // the target's place of the frame before.
    if (attackEntity) targetPosition = attackEntity->Object().Position();
    TurnToTarget(kTurnRate);
  }
  KeepLoopPlaying(SpeedMultiplier());
}

void Animal::TurnToTarget(float rate) {
  const Quat rotation = Object().Rotation();
  const Quat wanted = LookRotation(targetPosition - Object().Position(), kUp, rotation);
  // An animal that has finished turning leaves its body, bones and hit zones at rest.
  if (Angle(rotation, wanted) > 0.05f)
    Object().SetRotation(Lerp(rotation, wanted, Time::Delta() * rate));
}

void Animal::KeepLoopPlaying(float speed) {
  if (currentStage->wrapMode == WrapMode::Loop && !animator.isPlaying()) {
    animator.CrossFade(currentAnimation, fadeTime, speed);
  }
}

void Animal::OnPhysicsStep() {
  if (!currentStage || IsDead() || !(attackEntity || IsIn(ATTACK_RUN)) || !IsInteracive()) return;
  const float distance = DistanceToTarget();
  if (IsIn(ATTACK_RUN)) {
    if (distance < attackMeeleeRange) ChangeStage(ATTACK);
    if (distance > stopAttackingRange) ChangeStage(WALK);
  }
  if (attackEntity && !attackEntity->IsActive()) ChangeStage(WALK);
  // Leaving out EATING keeps the meal from starting over at each physics step. An animal that
  // cannot eat goes to IDLE, which drops attackEntity and so ends the test.
  if (attackEntity && attackEntity->IsDead() && distance < attackMeeleeRange && !IsIn(EATING)) {
    ChangeStage(canEat ? EATING : IDLE);
  }
}

// Before damageMultiplier, a bullet of 40 gives 40 * 3 = 120 in the head; the final fraction is
// cut off. shotByLocalPlayer has to be set before the death, because entering DEAD in a room reads
// it.
void Animal::OnHit(AnimalHit::HitType type, int damage, Vec3 velocity) {
  const float amount =
      damage * AnimalHit::DamageFactor(type) * HuntingGunsSettings::Instance().damageMultiplier;
  shotByLocalPlayer = true;
  ApplyDamage(static_cast<int>(amount), velocity, true);
}

void Animal::OnHit(const Rigidbody& other) {
  // The blow is dealt where the body is driven, not by every client that sees it.
  const Ref<NetworkView> mover = other.Object().GetInParents<NetworkView>();
  if (Length(other.Velocity()) < kLeastRammingSpeed || (mover && !mover->IsMine())) return;
  // Only the surplus mass hurts: 1500 against an animal of 200 deals 1300. A lighter body deals 0,
  // which can still put the animal into HIT.
  ApplyDamage(std::max(0, static_cast<int>(other.Mass() - body->Mass())), other.Velocity(), true);
}

void Animal::ApplyDamage(int damage, Vec3 velosity, bool byPlayer) {
  if (!IsShared()) return DoDamage(damage, velosity, kNobody);
  view->Call(Calls::DoDamage, CallTarget::All, damage, velosity,
             byPlayer ? Net().LocalPlayer()->actor : kNobody);
}

// Health may end below zero: 30 less 50 leaves -20. The blow that ends it fixes killerID, since
// later ones return at the top. It is noted before the ownership test because CanInteract reads it
// on other clients too.
void Animal::DoDamage(int damage, Vec3 /*velosity*/, int damagerID) {
  if (currentHealth < 1) return;
  currentHealth -= std::max(damage, 0);
  if (currentHealth <= 0) killerID = damagerID;
  if (!IsInteracive()) return;

  if (currentHealth <= 0) return Die();
  if (!currentStage || !IsKeptOnDamage(currentStage->stage)) ChangeStage(HIT);
}

// The killer goes out ahead of the stage, because entering DEAD compares killerID with the local
// player. deathTime then leaves the body 2 seconds to fall before OnFrame freezes it.
void Animal::Die() {
  if (IsShared()) view->Call(Calls::SetKiller, CallTarget::All, killerID);
  ChangeStage(DEAD);
  deathTime = Time::Now() + kFallTime;
  if (const RoomPlayerPtr killer = Net().FindPlayer(killerID)) {
    EventManager::OnLogMessage(
        {Format("{0} Kill {1}", killer->nickname, NameOf(animalType)), kYellow, false});
  }
}

void Animal::OnGunShot(GunBehaviour& gun, Vec3 position) {
  const Vec3 direction = Object().Position() - position;
  if (Length(direction) >= gun.GetShootSoundDistance()) return;
  if (GameData::IsOnline() && view) {
    view->Call(Calls::OnShootNear, CallTarget::All, direction);
  } else {
    OnShootNear(direction);
  }
}

void Animal::OnShootNear(Vec3 /*direction*/) {
  if (!escapeOnShoot || IsIn(DEAD) || IsIn(ESCAPE) || attackEntity || !Object().IsActive()) return;
  // Cancels the stage timer and the look around, so neither cuts the wait short. Another shot
  // during the wait starts it anew. With a reactionTime of 0.7 the flight begins after 0.5 to 0.9
  // seconds.
  StopAllRoutines();
  StartRoutine(
      ChangeStageDelayed(reactionTime + Random().Float(-kReactionSpread, kReactionSpread), ESCAPE));
}

void Animal::ChangeDiretion() {
  if (!IsInteracive() || Time::Now() < nextDirectionChange) return;
  const Vec3 position = Object().Position();
  // Puts the target on the opposite side: for an animal at x = 0 heading for x = 30 it becomes x =
  // -12. Without the pause set below, a repeated call would turn the animal straight back.
  targetPosition = position - Normalized(targetPosition - position) * kTurnBackDistance;
  nextDirectionChange = Time::Now() + 1;
}

void Animal::OnCollisionWithCar(float time, Vec3 impulse) {
  stopTime = Time::Now() + time;
  body->AddImpulse(impulse);
}

bool Animal::CanInteract() const {
  return IsDead() && (!Net().IsConnected() || killerID == Net().LocalPlayer()->actor);
}

void Animal::Interact() {
  if (!IsShared()) return GetAnimal();
  view->Call(Calls::GetAnimal, CallTarget::All);
}

void Animal::GetAnimal() {
  if (Net().InRoom() && IsInteracive()) Net().Destroy(Object());
  Object().SetActive(false);
}

}  // namespace tarvik
