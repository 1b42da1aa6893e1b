/*
 * Plays out animal behaviour in a simulated meadow, from wounds and flight to packs, herds, traps,
 * spawners and the edges of the map. The fixture counts hits and misses through the global events,
 * and its helpers plant a target to bite and step the scene until an animal reaches a stage or the
 * time runs out. Tests set chances, radii and damage on the animals before stepping, so that the
 * outcome does not hang on luck, and then read stage, health or position.
 */
#include "content/templates/animal_templates.h"
#include "content/templates/species.h"
#include "hunt/events/global_events.h"
#include "hunt/layers.h"
#include "hunt/traps/animal_lure.h"
#include "hunt/traps/trap.h"
#include "hunt/weapons/bullet.h"
#include "hunt/wildlife/animal_spawner.h"
#include "hunt/wildlife/animal_zones.h"
#include "hunt/wildlife/attack_entity.h"
#include "hunt/wildlife/herd_animal.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/meadow_test.h"
#include "support/shots.h"

namespace tarvik {
namespace {

using enum Animal::AnimalStage;
using enum AnimalHit::HitType;

/// Stands in the meadow and notes when it is bitten.
struct Scarecrow : AttackEntity {
  std::vector<float> bites;

  // However often it is bitten it stays alive, so a wolf can go on biting and must never come to
  // the point of eating it.
  bool IsDead() const override { return false; }
  void ApplyDamage(int, SceneObject&) override { bites.push_back(Time::Now()); }
  void DestroyEntity() override { ADD_FAILURE() << "only the dead are eaten"; }
};

// A gun that matters only for its sound: it does no damage and is heard within 50, between the
// deer at 49 and the one at 51.
struct Starter : GunBehaviour {
  int GetDamage() const override { return 0; }
  float GetShootSoundDistance() const override { return 50; }
  float GetZoomFactor() const override { return 1; }
};

struct WildlifeTest : MeadowTest {
  int hits = 0, misses = 0;

  WildlifeTest() {
    GlobalEvents::onAnimalHit.Add(zone, [this] { ++hits; });
    GlobalEvents::onBulletDrop.Add(zone, [this] { ++misses; });
  }

  Scarecrow& PlantScarecrow(Vec3 offset) {
    SceneObject& object =
        SceneObject::Create("Scarecrow").SetPosition(kMiddle + offset).SetLayer(Layer::Player);
    object.Add<CapsuleCollider>(0.4f, 1.8f, kUp * 0.9f);
    return object.Add<Scarecrow>();
  }

  // Gives false when the limit passes before the animal is in the stage, so a test can also use a
  // short limit to check how quickly a change comes.
  bool Reaches(Animal& animal, Animal::AnimalStage stage, float limit = 10) {
    return StepUntil([&] { return animal.IsIn(stage); }, limit);
  }
};

TEST_F(WildlifeTest, DamageGoesByZoneAndHideAndNeverHeals) {
  const struct {
    AnimalHit::HitType type;
    float hide;
    // For the same shot of 100 a head counts three times a body, a hide of 1.5 halves a body hit,
    // and a hide of 5 leaves exactly 0, not a negative damage that would add health.
    int damage;
  } cases[] = {{BODY, 0, 100}, {HEAD, 0, 300}, {LEG, 1, 60}, {BODY, 1.5f, 50}, {BODY, 5, 0}};
  for (const auto& [type, hide, damage] : cases) {
    Animal& elk = Release("Elch");
    elk.bulletAbsorbValue = hide;
    Shoot(elk, type, 100);
    Step(2);
    EXPECT_EQ(elk.maxHealth - elk.currentHealth, damage);
    // The next elk is released on the same spot, so this one has to be out of the line of fire.
    elk.Object().SetActive(false);
  }
  // No elk is active any more, so this shot straight down is the one miss. The hit that the thick
  // hide swallowed still counts among the five.
  Shoot(kMiddle + kUp, kMiddle, 100);
  Step(2);
  EXPECT_EQ(hits, 5);
  EXPECT_EQ(misses, 1);
}

TEST_F(WildlifeTest, AWoundedDeerFlinchesFleesSlowerAndCalmsDown) {
  Animal& deer = Release("Deer");
  deer.ApplyDamage(45, kZero, true);
  EXPECT_TRUE(deer.IsIn(HIT));
  ASSERT_TRUE(Reaches(deer, ESCAPE));
  const Vec3 from = deer.Object().Position();
  Simulate(1);
  // One second was simulated, so the distance covered equals the speed, which for this wounded
  // deer is 72.5 % of the stage's own.
  EXPECT_NEAR(Distance(from, deer.Object().Position()), deer.CurrentStage()->moveSpeed * 0.725f,
              0.3f);
  ASSERT_TRUE(Reaches(deer, RUN));
  ASSERT_TRUE(Reaches(deer, WALK));
}

TEST_F(WildlifeTest, AKillCountsOnceIsFinalAndCanBeCaught) {
  Animal& deer = Release("Deer");
  EXPECT_FALSE(deer.CanInteract());
  Shoot(deer, BODY, 100);
  // The second bullet must not raise the count again, so hits stays at 1.
  Shoot(deer, BODY, 100);
  Step(2);
  EXPECT_EQ(hits, 1);
  // Death is final: asking for RUN may neither change the stage nor move the body.
  deer.ChangeStage(RUN);
  Simulate(3);
  EXPECT_TRUE(deer.IsIn(DEAD));
  EXPECT_TRUE(Near(deer.Object().Position(), kMiddle, 0.1f));
  ASSERT_TRUE(deer.CanInteract());
  deer.Interact();
  EXPECT_EQ(AnimalSpawner::ActiveCount(), 0);
}

TEST_F(WildlifeTest, ShyAnimalsFleeFromAShotInEarshotAndFromAHunter) {
  Animal &near = Release("Deer", {49, 0, 0}), &far = Release("Deer", {-51, 0, 0});
  GlobalEvents::OnShoot(SceneObject::Create("Gun").Add<Starter>(), kMiddle);
  // The flight does not start at once. The deer is still idle after 0.45 s and must be off within
  // the next 0.5 s.
  Simulate(0.45f);
  EXPECT_TRUE(near.IsIn(IDLE));
  ASSERT_TRUE(Reaches(near, ESCAPE, 0.5f));
  EXPECT_TRUE(far.IsIn(IDLE));

  // This puts the scarecrow 6 from the deer that did not hear the shot, so now it is the sight of
  // him that drives it off.
  PlantScarecrow({-45, 0, 0});
  EXPECT_TRUE(Reaches(far, ESCAPE, 1.1f));
}

TEST_F(WildlifeTest, APackChargesTogetherBitesOnceASecondAndGivesUpWhenThePreyIsGone) {
  Animal &behind = Release("Wolf", {0, 0, -20}), &scout = Release("Wolf");
  // Only the scout is made sure to attack. The other wolf stands 40 from the scarecrow, twice as
  // far, and has to be in ATTACK_RUN at the same moment because the scout calls it.
  scout.attackChance = 1;
  Scarecrow& scarecrow = PlantScarecrow({0, 0, 20});
  ASSERT_TRUE(Reaches(scout, ATTACK_RUN));
  EXPECT_TRUE(behind.IsIn(ATTACK_RUN));
  // With one wolf left, all the bites timed below are the scout's, and the herd now has a gap for
  // the later rally to cope with.
  behind.Object().Destroy();

  ASSERT_TRUE(Reaches(scout, ATTACK));
  const float start = Time::Now();
  ASSERT_TRUE(StepUntil([&] { return scarecrow.bites.size() == 2; }));
  // The first bite lands about 0.31 s into the attack, and the next follows a second after it.
  EXPECT_NEAR(scarecrow.bites[0] - start, 0.31f, 0.03f);
  EXPECT_NEAR(scarecrow.bites[1] - scarecrow.bites[0], 1, 0.04f);

  scout.ChangeStage(ATTACK_RUN);  // rallies a herd of which one is gone
  scarecrow.Object().SetActive(false);
  EXPECT_TRUE(Reaches(scout, WALK, 0.1f));
}

TEST_F(WildlifeTest, AStrayMakesForTheFirstOfItsKindAndOtherwiseRoams) {
  // The boar is released before any deer, so a stray that followed simply the first animal would
  // go to the wrong one.
  Release("Boar", {0, 0, 30});
  const SceneObject& leader = Release("Deer").Object();
  // With a herd radius of 20, a stray 30 away heads for the leader's exact position, while one 10
  // away is already with the herd and picks a target of its own.
  for (const auto& [away, follows] : {std::pair{30.f, true}, {10.f, false}}) {
    HerdAnimal& stray = Release("Deer", {away, 0, 0}).Object().Get<HerdAnimal>();
    stray.herdRadius = 20;
    stray.ChangeStage(WALK);
    EXPECT_EQ(stray.targetPosition == leader.Position(), follows) << away;
    stray.Object().SetActive(false);
  }
}

TEST_F(WildlifeTest, AFoxPassesOverADeerAndKillsAndEatsAHare) {
  Animal& fox = Release("Fox");
  fox.attackChance = 1;
  // The deer is nearer, 4 against 6, so distance alone would choose it. The animals are held by
  // Ref because the hare's object goes away once it is eaten, which is what !hare waits for.
  const Ref<Animal> deer = Release("Deer", {4, 0, 0}), hare = Release("Hare", {0, 0, 6});
  // One bite is enough to kill the hare.
  fox.attackDamage = hare->maxHealth;
  ASSERT_TRUE(Reaches(fox, EATING, 30));
  EXPECT_TRUE(hare->IsDead() && hare->IsIn(DEAD));
  EXPECT_EQ(hare->killerID, -1);
  EXPECT_TRUE(StepUntil([&] { return !hare; }, 31));
  EXPECT_EQ(deer->currentHealth, deer->maxHealth);
}

TEST_F(WildlifeTest, ATrapLuresKillsOnceAndIsArmedAgain) {
  SceneObject& object =
      SceneObject::Create("Trap").SetPosition(kMiddle).SetLayer(Layer::Interactive);
  object.Add<SphereCollider>(0.6f);
  Trap& trap = object.Add<Trap>();
  object.Add<AnimalLure>();
  Animal& first = Release("Deer", {10, 0, 0});
  ASSERT_TRUE(Reaches(first, DEAD, 120));
  ASSERT_TRUE(trap.CanInteract());

  // This deer is released right on the sprung trap and must live through the steps. It is then
  // taken away so that the trap, once armed again, has only the next deer to kill.
  Animal& spared = Release("Deer");
  Step(5);
  EXPECT_FALSE(spared.IsDead());
  spared.Object().SetActive(false);
  trap.Interact();
  EXPECT_TRUE(Reaches(Release("Deer"), DEAD, 0.2f));
}

TEST_F(WildlifeTest, ABirdKeepsItsZonesHeightFliesOnWhenGrazedAndFallsWhenKilled) {
  // The zone is replaced by one 20 up before the eagle is released, and the eagle starts at that
  // same height.
  zone = SceneObject::Create("Sky").SetPosition(kMiddle + kUp * 20.f);
  zone->Add<BirdZone>();
  Animal& eagle = Release("EAGLE", kUp * 20.f);
  Simulate(20);
  eagle.ApplyDamage(1, kZero, true);
  // A graze leaves the bird in WALK, where a wounded deer goes to HIT.
  EXPECT_TRUE(eagle.IsIn(WALK));
  EXPECT_NEAR(eagle.Object().Position().y, 20, 5);
  eagle.ApplyDamage(100, kZero, true);
  Simulate(5);
  EXPECT_NEAR(eagle.Object().Position().y, 0, 0.2f);
}

TEST_F(WildlifeTest, EachSpawnerTopsUpAgainstTheWholeScene) {
  for (const int limit : {5, 3}) {
    const auto build = [&](SceneObject& object) {
      object.AddChild("Animals").Add<AnimalsContainer>();
      object.AddChild("Points").Add<SpawnPoints>().Object().AddChild("Point");
      AnimalSpawner& spawner = object.Add<AnimalSpawner>();
      spawner.templates = {AnimalTemplate("Hare")};
      spawner.maxSceneCount = limit;
      spawner.updatePopulationSeconds = 2;
    };
    Instantiate({"Spawner", build}, zone);
  }
  // At the start each spawner fills up to its own limit, 5 + 3 = 8, whatever the other has put
  // out.
  EXPECT_EQ(AnimalSpawner::ActiveCount(), 8);
  while (AnimalSpawner::ActiveCount() > 3) Find<Animal>()->Interact();
  // One update has passed after 2.1 s. The spawner with limit 5 sees 3 hares and adds one, while
  // the one with limit 3 finds the scene full enough. Later updates stop at 5.
  Simulate(2.1f);
  EXPECT_EQ(AnimalSpawner::ActiveCount(), 4);
  Simulate(6);
  EXPECT_EQ(AnimalSpawner::ActiveCount(), 5);
  // Inactive hares are counted too, so the ones caught above must not have piled up under the
  // zone.
  EXPECT_EQ(zone->GetAllInChildren<Animal>(Inactive::Include).size(), 5u);
}

TEST_F(WildlifeTest, AnEdgeTurnsBackWhatBacksInAndRemovesWhatPutsItsHeadIn) {
  SceneObject& edge = SceneObject::Create("Edge").SetPosition(kMiddle).SetLayer(Layer::Edge);
  edge.Add<BoxCollider>(Vec3(40, 10, 4)).SetTrigger();
  edge.Add<AnimalBlockZone>().mask = {Layer::HitZone};
  // Both stand 2.2 from the middle of a box 4 deep, on opposite sides, so one reaches in with its
  // hind part and the other with its head.
  Animal &backing = Release("Deer", {5, 0, 2.2f}), &nosy = Release("Deer", {-5, 0, -2.2f});
  Step(3);
  EXPECT_FALSE(backing.IsDead());
  EXPECT_NEAR(Distance(backing.targetPosition, backing.Object().Position()), 12, 0.1f);
  EXPECT_TRUE(nosy.IsDead());
  Simulate(1.6f);
  EXPECT_FALSE(nosy.Object().IsActive());
}

TEST_F(WildlifeTest, EverySpeciesLivesOnTheGroundWithAMotionForEachStage) {
  std::vector<Ref<Animal>> animals;
  for (const Species& species : Species::All()) {
    animals.push_back(Release(species.name, {animals.size() * 5.f - 80, 0, 0}));
    // An animal that attacked would leave the stage set below.
    animals.back()->canAttack = false;
  }
  // EATING is taken as the last stage; one declared after it would go untried here.
  for (int stage = 0; stage <= static_cast<int>(EATING); ++stage) {
    for (Animal& animal : animals) animal.SetStage(stage);
    Step(10);
  }
  for (Animal& animal : animals)
    EXPECT_GT(animal.Object().Position().y, -0.2f) << animal.Object().name;
  // The message is built only on failure, so front() is not called on an empty log.
  EXPECT_TRUE(log.empty()) << log.front().text;
}

TEST_F(WildlifeTest, ASecondHubRemovesItself) {
  const Ref<GlobalEvents> first = GlobalEvents::Instance();
  const Ref<GlobalEvents> second = SceneObject::Create("Second").Add<GlobalEvents>();
  // The second hub is gone only after a step, and its Ref then turns empty while the first stays
  // the instance.
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(GlobalEvents::Instance(), first);
}

}  // namespace
}  // namespace tarvik
