#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

/// The older, simpler targets.
namespace tarvik {

class CapsuleCollider;
class ClipPlayer;
class Rigidbody;

/// Runs from one random point to the next, within 200 metres of the world's origin.
class Enemy : public Component {
 public:
  Ref<SceneObject> Myself;  ///< has the clip "Run"
  float Speed = 3;          ///< metres a second

 private:
  void OnFrame() override;

  Vec3 targetPosition = kZero;
  int timethink = 0;  ///< frames until it picks again
};

/// Stands, walks and runs as its clips come up, and flees from the player; a lion goes for him.
/// Its object has a body and a `ClipPlayer`.
class Enemy2 : public Component {
 public:
  enum class Animal {
    rabbit,
    fox,
    wolf,
    stag,
    bear,
    elephant,
    hippopotamus,
    lion,
    rhinoceros,
    zebra,
    gazelle,
    hyena,
    buffalo,
    giraffe,
    cheetah,
    leopard
  };

  Animal animal = Animal::rabbit;
  Ref<CapsuleCollider> body;
  float walkSpeed = 3;  ///< metres a second
  float runSpeed = 5;
  float timethinkShootPanic = 10;  ///< seconds
  float timethinkClosePanic = 6;
  int maxHealth = 100;
  int hp = 100;
  int maxRange = 20;  ///< metres within which it notices the player
  int attackRange = 0;
  std::vector<std::string> anims;  ///< what it picks from when it is left alone
  std::string idle1AnimName, idle2AnimName, walkAnimName, runAnimName, attackAnimName;
  std::string deathAnimName = "death";
  int minWorldX = 0, minWorldZ = 0, maxWorldX = 1000, maxWorldZ = 1000;

  void ApplyDamage(int damage, Vec3 velosity);
  /// It has heard a shot.
  void Shoot();
  void FindPlayer(SceneObject& newPlayer) { player = newPlayer; }
  void GetAnimal() { Object().SetActive(false); }
  void Resurrection();

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Settle()); }
  void OnDisable() override { StopAllRoutines(); }
  void OnFrame() override;
  void OnPhysicsStep() override;

  Routine Settle();
  void Think();
  void Panic(float seconds);
  void PickTarget();
  void PickAnimation();
  void Animate(const std::string& name);
  void SetFallen(bool fallen);

  Ref<Rigidbody> rigidbody;
  Ref<ClipPlayer> animation;
  Ref<SceneObject> player;
  std::string currentAnimation;
  Vec3 targetPosition = kZero;
  float timethink = 0;      ///< seconds until it picks again
  float distanceTimer = 0;  ///< seconds since it looked for the player
  bool panic = false;
  bool started = false;  ///< it has had time to drop to the ground, and may be pinned there
};

}  // namespace tarvik
