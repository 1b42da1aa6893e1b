/*
 * Tests the older gun, the older targets and the damage components on a meadow, advancing time
 * step by step and reading back counters, clip names and positions. The gun fixture builds a
 * player with a gun whose bullets and shells report themselves, then calls Shoot each frame as a
 * held trigger would. The target fixture builds animals from one recipe, with clips that exist
 * only to be named, and measures how far they travel or what a bullet does to them. Each target's
 * habit, world limits and attack range are set in the recipe, before it is instantiated.
 */
#include "content/templates/player_template.h"
#include "hunt/events/global_events.h"
#include "hunt/layers.h"
#include "hunt/legacy/action_camera.h"
#include "hunt/legacy/enemies.h"
#include "hunt/legacy/gun.h"
#include "hunt/legacy/health_holders.h"
#include "hunt/legacy/hit_receivers.h"
#include "hunt/player/fps_controller.h"
#include "hunt/weapons/bullet.h"
#include "platform/animation/clip_player.h"
#include "platform/creature/creature_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "support/meadow_test.h"

namespace tarvik {
namespace {

// The components start clips by name, so a test object needs one under each name it may ask for.
// The clips are all made alike and hold no movement of their own.
ClipPlayer& AddClips(SceneObject& object, std::initializer_list<const char*> names) {
  auto& player = object.Add<ClipPlayer>();
  for (const char* name : names) player.AddClip(name, std::make_shared<AnimationClip>(1));
  return player;
}

struct OlderGunTest : MeadowTest {
  Ref<Gun> gun;
  Ref<Camera> camera;
  int shots = 0, shells = 0, landed = 0;

  /// Two in the clip, one in the chamber and three in the pack, pointed at the ground ahead.
  OlderGunTest() {
    GlobalEvents::onShoot.Add(zone, [this] { ++shots; });
    GlobalEvents::onBulletDrop.Add(zone, [this](Ref<GunBehaviour> from, Bullet&, Vec3) {
      // The comparison adds 1 only for bullets fired by this gun.
      landed += from == Ref<GunBehaviour>(gun);
    });
    BuildWhole([this] {
      camera = BuildPlayer(SceneObject::Create("Player").SetPosition(kMiddle + kUp * 0.1f)).camera;
      SceneObject& object = camera->Object().AddChild("OlderGun", {0.2f, -0.2f, 0.5f});
      AddClips(object, {"Idle", "Shoot", "Reload", "Bolt"});
      gun = object.Add<Gun>();
      // From five metres up and tilted 30 degrees down, the line of sight meets level ground after
      // 5 / sin 30 = 10 metres, so each shot has somewhere to land.
      gun->NormalCamera = SceneObject::Create("Sight")
                              .SetWorldPose({kMiddle + kUp * 5.f, Euler(30, 0, 0)})
                              .Add<Camera>();
      gun->bullet = {"Bullet", [](SceneObject& root) {
                       root.Add<Rigidbody>();
                       // With only the ground in its mask, a bullet cannot be stopped by the
                       // player or the gun.
                       root.Add<Bullet>().collisionMask = {Layer::Ground};
                     }};
      gun->Shell = {"Shell", [this](SceneObject&) { ++shells; }};
      gun->ShellSpawn = object;
      gun->ZoomFOVLists = {30, 10};
      gun->ClipSize = gun->Clip = 2;
      gun->AmmoPack = 3;
      gun->InfinityAmmo = false;
    });
    Step();
  }

  // Shoot is called every frame without regard to the gun's state; whether a shot results is left
  // to the gun, which is what the tests count.
  void HoldTrigger(float seconds) {
    for (float time = 0; time < seconds; time += kFrame) {
      gun->Shoot();
      Step();
    }
  }
};

TEST_F(OlderGunTest, ItWorksItsBoltBetweenShotsAndReloadsUntilThePackIsEmpty) {
  // After 1.1 seconds the first shot is over and the bolt is moving, but the shell comes out only
  // later in that movement. The next shot has to wait for the bolt: it is absent at 1.6 seconds
  // and there by 1.85.
  HoldTrigger(1.1f);
  EXPECT_EQ(gun->Object().Get<ClipPlayer>()->CurrentClip(), "Bolt");
  EXPECT_EQ(shells, 0);
  HoldTrigger(0.5f);
  EXPECT_EQ(shells, 1);
  EXPECT_EQ(shots, 1);
  HoldTrigger(0.25f);
  EXPECT_EQ(shots, 2);

  HoldTrigger(20);
  // Clip, chamber and pack add up to 2 + 1 + 3 = 6 shots, reloads included.
  EXPECT_EQ(shots, 6);
  EXPECT_EQ(landed, 6);
  EXPECT_EQ(gun->Clip + gun->AmmoIn + gun->AmmoPack, 0);
  // At rest the gun sits 0.015 above the height of -0.2 at which it was mounted.
  EXPECT_TRUE(Near(gun->Object().LocalPosition(), {0.2f, -0.185f, 0.5f}));
}

TEST_F(OlderGunTest, ASelfLoaderFiresAtItsRateAndIsNotLockedByAReloadFromAnEmptyPack) {
  gun->gunType = Gun::GunType::SEMI_AUTO;
  gun->AmmoPack = 0;
  // With nothing in the pack this reload has nothing to load, and it must not keep the three
  // cartridges in the gun from being fired.
  gun->Reload();
  HoldTrigger(0.3f);
  EXPECT_EQ(shots, 2);
  HoldTrigger(3);
  EXPECT_EQ(shots, 3);
  // Here the last cartridge throws its shell too.
  EXPECT_EQ(shells, 3);
}

TEST_F(OlderGunTest, TheScopeNarrowsTheViewUntilAReload) {
  const Camera& gunView = camera->Object().GetInParents<FPSController>()->GunView;
  // Called with true on a gun that is not zoomed, Zoom leaves it so; the plain call below opens
  // the scope.
  gun->Zoom(true);
  EXPECT_FALSE(gun->Zooming);
  gun->Zoom();
  // Three steps over a list of two entries must still end on a valid one, the view of 10.
  for (int i = 0; i < 3; ++i) gun->ZoomDelta(1);
  Simulate(1);
  EXPECT_NEAR(gun->NormalCamera->fieldOfView, 10, 0.1f);
  EXPECT_FALSE(gunView.IsActiveAndEnabled());
  gun->Reload();
  Simulate(1);
  EXPECT_NEAR(gun->NormalCamera->fieldOfView, 60, 0.1f);
  EXPECT_TRUE(gunView.IsActiveAndEnabled());
}

struct OlderTargetTest : MeadowTest {
  // Builds a target at kMiddle that has a single entry in anims, so the habit asked for is the
  // only one it can take from there.
  Enemy2& AddTarget(Enemy2::Animal animal, const std::string& habit) {
    const Template recipe{"Target", [&](SceneObject& root) {
                            // Rotation is frozen about x and z, so the body can turn but not tip
                            // over.
                            root.Add<Rigidbody>(60).FreezeRotation({true, false, true});
                            AddClips(root, {"idle", "walk", "run", "attack", "death"});
                            root.Add<Qv_BulletHit>();
                            root.Add<Qv_HitterMain>();
                            auto& target = root.Add<Enemy2>();
                            // A height of 1.2 centred at 0.6 puts the capsule's lower end at the
                            // object's own position.
                            target.body = root.Add<CapsuleCollider>(0.4f, 1.2f, kUp * 0.6f);
                            target.animal = animal;
                            target.anims = {habit};
                            target.idle1AnimName = "idle";
                            target.walkAnimName = "walk";
                            target.runAnimName = "run";
                            target.attackAnimName = "attack";
                            target.attackRange = 2;
                            target.minWorldX = 300;
                            target.maxWorldX = target.maxWorldZ = 400;
                          }};
    return Instantiate(recipe, Pose{kMiddle}).Get<Enemy2>();
  }

  // Measures the straight line between start and end, without height, so a target that turns on
  // its way scores less than its pace.
  float TravelInASecond(const Component& target) {
    const Vec3 from = target.Object().Position();
    Simulate(1);
    return Length(Horizontal(target.Object().Position() - from));
  }

  // The bullet starts ten metres behind the target on z, level with the middle of its capsule, and
  // flies forward along z. Six steps are enough for it to arrive.
  void Shoot(const Component& target, int damage) {
    SceneObject::Create("Bullet")
        .SetPosition(target.Object().Position() + Vec3(0, 0.6f, -10))
        .Add<Qv_Bullet>()
        .damage = damage;
    Step(6);
  }

  static std::string_view ClipOf(const Component& target) {
    return target.Object().Get<ClipPlayer>()->CurrentClip();
  }
};

TEST_F(OlderTargetTest, TargetsWanderAtTheirOwnPace) {
  SceneObject& runner = SceneObject::Create("Runner");
  AddClips(runner, {"Run"});
  Enemy& enemy = runner.Add<Enemy>();
  enemy.Myself = runner;
  EXPECT_NEAR(TravelInASecond(enemy), 3, 0.1f);
  EXPECT_EQ(runner.Position().y, 0);

  Enemy2& stag = AddTarget(Enemy2::Animal::stag, "walk");
  EXPECT_NEAR(TravelInASecond(stag), 3, 0.2f);
  stag.Shoot();
  EXPECT_NEAR(TravelInASecond(stag), 5, 0.2f);
}

TEST_F(OlderTargetTest, AGrazerFleesFromThePlayerAndCalmsDownAgain) {
  Enemy2& stag = AddTarget(Enemy2::Animal::stag, "idle");
  // At 21 metres the player is ignored, and two metres nearer sets the stag running, so the
  // distance of alarm lies between 19 and 21.
  SceneObject& player = SceneObject::Create("Player").SetPosition(kMiddle - kRight * 21.f);
  stag.FindPlayer(player);
  Simulate(5);
  EXPECT_LT(TravelInASecond(stag), 0.01f);
  EXPECT_TRUE(stag.Object().Get<Rigidbody>()->IsKinematic());
  player.Move(kRight * 2.f);
  EXPECT_GT(TravelInASecond(stag), 4);
  // The player stays where it is; the distance gained and the time passed bring the stag back to
  // rest.
  Simulate(5.5f);
  EXPECT_EQ(ClipOf(stag), "idle");
}

TEST_F(OlderTargetTest, ALionRunsAtThePlayerAndStrikesFromItsRange) {
  Enemy2& lion = AddTarget(Enemy2::Animal::lion, "idle");
  SceneObject& player = SceneObject::Create("Player").SetPosition(kMiddle - kRight * 15.f);
  lion.FindPlayer(player);
  Simulate(4);
  EXPECT_EQ(ClipOf(lion), "attack");
  // The tolerance spans 1.35 to 2.05 metres, about the attack range of 2 and somewhat inside it.
  EXPECT_NEAR(Distance(lion.Object().Position(), player.Position()), 1.7f, 0.35f);
}

TEST_F(OlderTargetTest, HitsHurtByTheirPartUntilTheTargetFalls) {
  using enum Qv_BulletHit::HitType;
  Enemy2& stag = AddTarget(Enemy2::Animal::stag, "idle");
  auto& creature = stag.Object().Add<CreatureController>();
  Qv_BulletHit& part = stag.Object().Get<Qv_BulletHit>();
  part.damageMultiplier = 0.5f;
  stag.Object().Get<Qv_HitterMain>()->DecayFX = {"Mark", [](SceneObject&) {}};
  // The hits share one target, so hp carries over: head and leg leave it at 100, the body hit
  // takes the full 25 without the multiplier of 0.5, and the hand hit brings 75 down to 0.
  for (const auto& [type, left] : {std::pair{HEAD, 100}, {LEG, 100}, {BODY, 75}, {HAND, 0}}) {
    part.hitType = type;
    Shoot(stag, 25);
    EXPECT_EQ(stag.hp, left);
  }
  // The creature keeps a health of its own, which the same hits lower by a different amount.
  EXPECT_EQ(creature.health, 50);
  EXPECT_TRUE(FindByName("Mark"));
  // Shot again when already dead, the stag must neither run off nor leave its death clip.
  stag.Shoot();
  Simulate(11);
  EXPECT_FALSE(FindByName("Mark"));
  EXPECT_EQ(ClipOf(stag), "death");
  EXPECT_TRUE(Near(stag.Object().Position(), kMiddle, 0.5f));

  // The second call must change nothing: the collider keeps the radius it was built with and stays
  // solid.
  for (int i = 0; i < 2; ++i) stag.Resurrection();
  EXPECT_EQ(stag.hp, 100);
  EXPECT_FLOAT_EQ(stag.body->Radius(), 0.4f);
  EXPECT_FALSE(stag.body->IsTrigger());
}

TEST_F(OlderTargetTest, TheDeadLeaveOneBodyInTheirOwnPose) {
  SceneObject& entity = SceneObject::Create("Entity").SetWorldPose({kMiddle, Euler(0, 90, 0)});
  // The entity faces along x after its quarter turn, so the head is one metre up and one along x
  // from kMiddle.
  const Vec3 head = entity.AddChild("Neck", kUp).AddChild("Head", kForward).Position();
  auto& camera = SceneObject::Create("Camera").Add<Qv_ActionCamera>();
  camera.lookAtRoot = entity;
  const Ref<EntityStatus> status = entity.Add<EntityStatus>();
  int bodies = 0;
  status->deadbody = {{"Body", [&](SceneObject& root) {
                         // The body's neck and head have the same names as the entity's but no
                         // offsets, so only a copied pose can put this head where the old one was.
                         root.Add<Qv_RagdollReplace>().lookAtObject =
                             root.AddChild("Neck").AddChild("Head");
                         ++bodies;
                       }}};
  // More blows than are needed, all before the next step, must still leave a single body.
  for (int i = 0; i < 3; ++i) status->ApplyDamage(60, kZero);
  Step();
  EXPECT_FALSE(status);
  EXPECT_EQ(bodies, 1);
  // The camera stands at the origin, so the direction to the head is the head's own position,
  // normalized.
  EXPECT_TRUE(Near(camera.Object().Forward(), Normalized(head), 1e-4f));

  SceneObject& other = SceneObject::Create("Other");
  AddClips(other, {"death"});
  const Rigidbody& body = other.Add<Rigidbody>();
  auto& simple = other.Add<Status2>();
  simple.Myself = other;
  simple.ApplyDamage(99, kZero);
  // 99 points are survived and one more kills, so the limit is exactly 100.
  EXPECT_FALSE(body.IsKinematic());
  simple.ApplyDamage(1, kZero);
  EXPECT_TRUE(body.IsKinematic() && ClipOf(simple) == "death");
}

}  // namespace
}  // namespace tarvik
