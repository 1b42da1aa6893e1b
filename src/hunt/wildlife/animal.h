#pragma once

#include <optional>

#include "hunt/objects/interactive_object.h"
#include "hunt/wildlife/animal_animator.h"
#include "hunt/wildlife/animal_hit.h"
#include "hunt/wildlife/animal_type.h"
#include "platform/animation/animation_clip.h"

namespace tarvik {

class AnimalLure;
class AnimalZone;
class AttackEntity;
class GunBehaviour;
class NetworkView;
class Rigidbody;
class Terrain;

/// What can be startled and hit.
class AnimalBehaviour : public InteractiveObject {
 public:
  virtual void OnShootNear(Vec3 direction) = 0;
  virtual void OnHit(AnimalHit::HitType type, int damage, Vec3 velocity) = 0;
  virtual void OnHit(const Rigidbody& other) = 0;
};

/// A wild animal: a machine of stages, each with its own pace, motion and length, driven by time,
/// wounds, shots and what the animal notices. Online every client counts its health, but only the
/// owner of its view moves it and decides its stage.
class Animal : public AnimalBehaviour {
 public:
  using AnimalType = tarvik::AnimalType;
  using AnimalAnimator = tarvik::AnimalAnimator;

  /// The numbers travel between clients.
  enum class AnimalStage {
    IDLE,
    WALK,
    RUN,
    HIT,
    DEAD,
    ESCAPE,
    ATTACK,
    ATTACK_IDLE,
    ATTACK_RUN,
    EATING
  };

  struct StageConfig {
    std::string name;
    AnimalStage stage = AnimalStage::IDLE;
    WrapMode wrapMode = WrapMode::Loop;
    std::vector<std::string> animations;  ///< one is drawn on each entry
    bool useMultiplier = false;           ///< wounds slow it
    float moveSpeed = 3;                  ///< metres a second
    bool fixedStageTime = false;          ///< lasts exactly `minTime`
    bool infiniteTime = false;
    float minTime = 5;  ///< seconds
    float maxTime = 10;
  };

  struct RewardConfig {
    int rewardMoney = 100;
  };

  AnimalType animalType = AnimalType::Hare;
  std::vector<StageConfig> stages;  ///< a missing stage falls back to IDLE, which must be there
  int maxHealth = 100;
  float bulletAbsorbValue = 0;       ///< weakens bullets of a lower penetration
  float woundedSpeedMultiplier = 0;  ///< share of its speed lost at no health
  int weight = 300;                  ///< kilograms, counted against the car's tonnage
  RewardConfig reward;
  float fadeTime = 0.1f;  ///< seconds from one motion to the next
  bool logging = false;

  // Its temper.
  float reactionTime = 0.7f;  ///< seconds from a shot to the flight
  bool canBeLured = false;
  bool escapeOnShoot = true;
  bool canAttack = false;
  bool canAttackPlayer = false;
  float attackChance = 0.5f;  ///< of a charge rather than a flight
  bool canEat = false;
  int attackDamage = 50;
  std::vector<AnimalType> attackAnimals;

  // Its senses; ranges are in metres.
  bool useOverlap = true;
  float updateBehaviourTime = 1;  ///< seconds between looks around
  LayerMask escapeLayerMask;
  LayerMask attackLayerMask;
  LayerMask lureLayerMask;
  float escapeRange = 5;
  float lureRange = 40;
  float attackRange = 20;
  float attackMeeleeRange = 4;
  float stopAttackingRange = 200;
  // Where it roams when it is in no zone.
  int minWorldX = 0, maxWorldX = 1000;
  int minWorldZ = 0, maxWorldZ = 1000;

  // What the network keeps in step.
  Vec3 targetPosition = kZero;
  int currentHealth = 100;
  int killerID = -1;  ///< the actor number of the player who killed it

  /// None until it is first enabled.
  const std::optional<StageConfig>& CurrentStage() const { return currentStage; }
  bool IsIn(AnimalStage stage) const { return currentStage && currentStage->stage == stage; }
  bool IsDead() const { return currentStage && currentHealth <= 0; }
  /// This client decides for it.
  bool IsInteracive() const;
  /// It lives in a room, where its owner decides for it.
  bool IsShared() const;
  float SpeedMultiplier() const;
  Ref<NetworkView> View() const { return view; }
  /// Null when the stage is not configured.
  const StageConfig* GetStageOfType(AnimalStage stage) const;
  std::vector<std::string> findAnimations(AnimalStage stage) const;
  /// Whether a number from a peer names a stage; one that does not is logged.
  static bool CheckStageNumber(int stage);

  /// The one way to ask for a stage. Online only the owner's request counts.
  virtual void ChangeStage(AnimalStage newStage);
  /// Enters a stage that has been decided.
  void SetStage(int newStage);
  void SetOnlineStage(int stage) { SetStage(stage); }
  /// For a client that has just become its owner. The stage may have run out, or the animal been
  /// killed, while nobody decided for it.
  void TakeOver();

  void OnHit(AnimalHit::HitType type, int damage, Vec3 velocity) override;
  void OnHit(const Rigidbody& other) override;
  /// Hurts it on every client.
  void ApplyDamage(int damage, Vec3 velosity, bool byPlayer);
  void OnShootNear(Vec3 direction) override;
  /// Turns back from an edge, at most once a second.
  void ChangeDiretion();
  /// It is thrown aside, and does not steer for `time` seconds.
  void OnCollisionWithCar(float time, Vec3 impulse);

  /// Dead and, online, killed by the local player.
  bool CanInteract() const override;
  /// Takes it out of the world for everyone.
  void Interact() override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  virtual void UpdateTargetPosition();
  /// The height at which it would stand, or fly, at a point it has chosen.
  virtual float TargetHeight(Vec3 point) const { return GroundHeight(point); }
  float GroundHeight(Vec3 point) const;
  /// `rate` is the share of the remaining turn made in a second.
  void TurnToTarget(float rate);
  void KeepLoopPlaying(float speed);

  Ref<Rigidbody> body;
  Ref<AnimalZone> animalZone;
  Ref<AttackEntity> attackEntity;

 private:
  void ListenToPeers();
  void UpdateStage();
  void StartStageRoutines();
  Routine ChangeStage(float delay);
  Routine ChangeStageDelayed(float delay, AnimalStage newStage);
  void NextStage();
  AnimalStage FollowingStage();
  void DoDamage(int damage, Vec3 velosity, int damagerID);
  void Die();
  void OnGunShot(GunBehaviour& gun, Vec3 position);
  void GetAnimal();

  // In animal_senses.cpp.
  Routine UpdateBehaviour();
  void Notice(SceneObject& other);
  bool WantsToAttack(AttackEntity& entity) const;
  Routine CheckTargetPosition();
  Vec3 ChooseDestination();
  Routine AttackLoop();
  bool UpdateAttackTarget();
  float DistanceToTarget() const { return Distance(Object().Position(), targetPosition); }

  Ref<NetworkView> view;
  Ref<Terrain> terrain;
  AnimalAnimator animator;
  std::optional<StageConfig> currentStage;
  std::string currentAnimation;
  bool diedAnimationPlayed = false;
  bool shotByLocalPlayer = false;  ///< a bullet of this client has hit it
  Routine perception;
  Routine targetCheck;
  Ref<AnimalLure> lureNear;
  Ref<SceneObject> escapeTarget;
  // Moments of game time.
  float nextDirectionChange = 0;
  float deathTime = 0;
  float stopTime = 0;
};

}  // namespace tarvik
