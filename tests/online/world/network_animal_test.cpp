/*
 * Plays out who may hurt, kill and take an animal when a second client shares the room. Ann's game
 * is the real one behind `Net()`; Bob is a client whose calls and streams the tests send by hand,
 * so whatever his game would decide must be spelled out. A test makes Bob the master by calling
 * `Host` before `Begin`, or a guest by calling `Admit` after it. Animals are released through the
 * master's client, and the checks then compare Ann's copy of the animal, her events and the calls
 * that Bob heard.
 */
#include "hunt/events/global_events.h"
#include "hunt/statistics/user_statistics.h"
#include "hunt/traps/trap.h"
#include "hunt/traps/trap_placer.h"
#include "hunt/weapons/bullet.h"
#include "platform/input/input_feed.h"
#include "support/online_hunt_test.h"

namespace tarvik {
namespace {

using enum Animal::AnimalStage;

class SharedAnimals : public OnlineHuntTest {
 public:
  // With no herd of its own the scene holds just the animals a test releases, which the count at
  // the end of `EatenPreyLeavesTheWholeRoom` depends on.
  SharedAnimals() { herdSize = 0; }

  /// By whichever client is the master.
  Animal& Release(RoomClient& master, const std::string& species, Vec3 position) {
    // The spawn yields a view id. Ann's copy is looked up by it after `Settle`, because an animal
    // that Bob spawns has to reach her game first. The result is her copy whichever client is the
    // master.
    const int view = master.Spawn("Animals/" + species, {position}, {0}, true);
    Settle();
    return Net().FindView(view)->Object().Get<Animal>();
  }

  /// Ann's shot, strong enough to kill.
  static void Shoot(Animal& animal) {
    // `OnHit` is called directly, so the bullet stays inactive and just carries the damage. Ten
    // times full health would still kill if a mere tenth of it counted.
    Bullet& bullet = SceneObject::Create("Bullet").SetActive(false).Add<Bullet>();
    bullet.damage = 10 * animal.maxHealth;
    animal.Object().GetInChildren<AnimalHit>()->OnHit(bullet, kZero);
  }
};

// Each shot reaches its own client first, so either shooter alone would count the kill.
class CrossedShots : public SharedAnimals, public testing::WithParamInterface<bool> {};

// Runs once with Ann as the owner of the deer and once with Bob. The sum of both players' kills
// must be one in either case.
TEST_P(CrossedShots, TwoKillingShotsInOneExchangeCountOnceForWhomTheOwnerNames) {
  const bool annHosts = GetParam();
  std::optional<Peer> bob;
  if (!annHosts) bob.emplace(Host("Bob"));
  Begin();
  if (annHosts) bob.emplace(Admit("Bob"));
  RoomClient& owner = annHosts ? static_cast<RoomClient&>(Net()) : bob->client;
  Animal& deer = Release(owner, "Deer", kMiddle);
  const int view = deer.View()->ViewId();
  int hits = 0, kills = 0;
  GlobalEvents::onAnimalHit.Add(deer, [&hits](Animal&) { ++hits; });
  GlobalEvents::onAnimalKilled.Add(deer, [&kills](Animal&) { ++kills; });
  // The statistics are static and may hold kills from earlier tests, so the difference is what
  // gets compared.
  const int before = UserStatistics::GetKilledAnimals(AnimalType::Deer);

  (*bob)->Call(view, Calls::DoDamage, CallTarget::All, 500, kZero, bob->Actor());
  // No `Settle` stands between Bob's call and this shot. With one there, Ann's game would know of
  // his hit before she fired, and the shots would no longer cross.
  Shoot(deer);
  if (!annHosts) {
    // What Bob's game does as the owner, which had his own shot first.
    (*bob)->Call(view, Calls::SetKiller, CallTarget::All, bob->Actor());
    (*bob)->Call(view, Calls::SetStage, CallTarget::All, static_cast<int>(DEAD));
  }
  Settle();
  ASSERT_TRUE(deer.IsIn(DEAD));
  EXPECT_EQ(hits, 1) << "her hit marker";

  // Bob's game counts the kill when the owner names him.
  const auto named = (*bob)->Heard(Calls::SetKiller);
  // When Ann owns the deer, her game names the killer, so Bob's kills are the `SetKiller` calls
  // that carry his actor. When Bob owns it, the test has named him itself, which makes one.
  const int bobsKills = annHosts ? std::ranges::count(named, std::tuple(bob->Actor())) : 1;
  EXPECT_EQ(kills + bobsKills, 1);
  EXPECT_EQ(UserStatistics::GetKilledAnimals(AnimalType::Deer) - before, kills);
  // Whoever is credited with the kill is also the one who may take the animal.
  EXPECT_EQ(deer.CanInteract(), kills == 1);
  if (annHosts) {
    EXPECT_EQ(named, std::vector{std::tuple(Net().LocalPlayer()->actor)});
  }
}

INSTANTIATE_TEST_SUITE_P(WhoeverOwnsTheDeer, CrossedShots, testing::Bool());

TEST_F(SharedAnimals, AHitAfterTheKillCountsForNothingEvenBeforeTheOwnerHasSpoken) {
  const Peer bob = Host("Bob");
  Begin();
  Animal& deer = Release(bob.client, "Deer", kMiddle);
  int hits = 0;
  GlobalEvents::onAnimalHit.Add(deer, [&hits](Animal&) { ++hits; });
  Bullet& bullet = SceneObject::Create("Bullet").SetActive(false).Add<Bullet>();
  bullet.damage = 10 * deer.maxHealth;
  // The first shot already takes all the health in Ann's game, so the second must give no hit
  // marker and send no damage, although the owner has not answered.
  for (int shot = 0; shot < 2; ++shot)
    deer.Object().GetInChildren<AnimalHit>()->OnHit(bullet, kZero);
  bob->Call(deer.View()->ViewId(), Calls::DoDamage, CallTarget::All, 500, kZero, bob.Actor());
  Settle();
  // Bob owns the deer and never sends `SetStage`, so it does not reach `DEAD` here. Ann may
  // interact with it all the same, because her own killing shot came first.
  EXPECT_FALSE(deer.IsIn(DEAD));
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(bob->Heard(Calls::DoDamage).size(), 2) << "hers and his own";
  EXPECT_TRUE(deer.CanInteract());
}

TEST_F(SharedAnimals, ACarHurtsAnAnimalOnlyInTheGameOfItsDriverWhoMayThenCatchIt) {
  Begin();
  const Peer bob = Admit("Bob");
  const Ref<VehicleManager> mine = CarOf(Net().LocalPlayer()->actor);
  ASSERT_TRUE(mine);
  TakeWheel(*mine);
  // The forward direction is flattened so that a tilted car does not put the deer above or below
  // the ground 25 units ahead.
  const Vec3 ahead = Horizontal(mine->Object().Forward());
  Animal& deer = Release(Net(), "Deer", mine->Object().Position() + ahead * 25.f);
  deer.escapeLayerMask = {};

  // Bob drives through another on her screen: his game alone judges that.
  const Vec3 far = kMiddle + kRight * 60.f;
  Animal& witness = Release(Net(), "Deer", far);
  witness.escapeLayerMask = {};
  const int car = bob->Spawn("Cars/pickup", {far - kForward * 12.f}, {bob.Actor(), "pickup"});
  Settle();
  ASSERT_FALSE(Net().FindView(car)->IsMine());
  // The streamed car moves from 12 units before the witness to 149 / 6 - 12, about 12.8, beyond
  // it, and is level with it at frame 72.
  for (int frame = 0; frame < 150; ++frame) {
    const Vec3 at = far + kForward * (frame / 6.f - 12);
    bob->Stream(car, {at, Quat(), kForward * 10.f, 0.5f, 1.f});
    Step();
  }
  // Shows that the car really went past on Ann's screen. Without this the unhurt witness would
  // prove nothing.
  EXPECT_GT(Net().FindView(car)->Object().Position().z, far.z + 5);
  EXPECT_EQ(witness.currentHealth, witness.maxHealth);

  InputFeed::KeyDown(Key::W);
  EXPECT_TRUE(StepUntil([&] { return deer.IsDead(); }));
  InputFeed::KeyUp(Key::W);
  Settle();
  EXPECT_EQ(deer.killerID, Net().LocalPlayer()->actor);
  EXPECT_TRUE(deer.CanInteract());
  const auto blows = bob->Heard(Calls::DoDamage);
  // The car may touch the deer over several frames, yet one call must go out. Its third value is
  // the actor to whom the damage is credited.
  ASSERT_EQ(blows.size(), 1u);
  EXPECT_EQ(std::get<2>(blows[0]), Net().LocalPlayer()->actor);
}

TEST_F(SharedAnimals, OnlyADeadAnimalCanBeTakenAndNoKillClaimedForAnother) {
  Begin();
  const Peer bob = Admit("Bob");
  // Held as a `Ref` because the animal is destroyed in this test, and the last check has to ask
  // whether it still exists.
  const Ref<Animal> deer = Release(Net(), "Deer", kMiddle + kRight * 60.f);
  const int view = deer->View()->ViewId();
  // While the deer lives, a guest can neither take it nor declare it dead: both calls must leave
  // it as it was.
  bob->Call(view, Calls::GetAnimal, CallTarget::All);
  bob->Call(view, Calls::SetStage, CallTarget::All, static_cast<int>(DEAD));
  Settle();
  ASSERT_TRUE(deer && !deer->IsIn(DEAD));

  // The damage is exactly enough to kill. The last argument names actor 1 where Bob's other calls
  // pass his own number, so the deer dies but Ann gets no right to it.
  bob->Call(view, Calls::DoDamage, CallTarget::All, deer->maxHealth, kZero, 1);
  Settle();
  EXPECT_TRUE(deer->IsIn(DEAD) && !deer->CanInteract());
  bob->Call(view, Calls::GetAnimal, CallTarget::All);
  Settle();
  EXPECT_FALSE(deer || bob->objects.contains(view));
}

TEST_F(SharedAnimals, EatenPreyLeavesTheWholeRoom) {
  Begin();
  const Peer bob = Admit("Bob", StartOf(5));
  Animal& hare = Release(Net(), "Hare", kMiddle);
  hare.useOverlap = false;
  // One point of health lets a single bite kill, and an `attackChance` of 1 takes the luck out of
  // the wolf's attack.
  hare.currentHealth = 1;
  const int view = hare.View()->ViewId();
  Release(Net(), "Wolf", kMiddle + kRight * 4.f).attackChance = 1;
  ASSERT_TRUE(bob->objects.contains(view));
  EXPECT_TRUE(StepUntil([&] { return !bob->objects.contains(view); }, 40));
  EXPECT_EQ(FindAll<Animal>().size(), 1);
}

TEST_F(SharedAnimals, AWolfBitesAPeerThroughHisOwnClient) {
  Begin();
  const Peer bob = Admit("Bob");
  Animal& wolf = Release(Net(), "Wolf", kMiddle + kRight * 8.f);
  wolf.attackChance = 1;
  // The wolf runs in Ann's game, but its bite goes to Bob as a call with the damage and the wolf's
  // view id. Ann's own health must stay full.
  ASSERT_TRUE(StepUntil([&] { return !bob->Heard(Calls::DoDamageToPlayer).empty(); }));
  EXPECT_EQ(bob->Heard(Calls::DoDamageToPlayer)[0],
            std::tuple(wolf.attackDamage, wolf.View()->ViewId()));
  EXPECT_EQ(Ann().health, Ann().maxHealth);
}

TEST_F(SharedAnimals, AGuestsTrapLuresForTheMasterAndKillsInHerName) {
  const Peer bob = Host("Bob");
  Begin();
  const Vec3 spot = Ann().Object().Get<TrapPlacer>()->PlaceNew()->Object().Position();
  Animal& hare = Release(bob.client, "Hare", kMiddle);
  EXPECT_EQ(bob->objects.rbegin()->second.templatePath, "OnlineLure");

  // Bob owns the hare, so his stream is what moves it onto the trap in Ann's game. Her trap then
  // has to spring and send one damage call.
  bob->Stream(hare.View()->ViewId(), {spot, kIdentity, spot});
  Simulate(0.3f);
  EXPECT_EQ(bob->Heard(Calls::TrapAcive), std::vector{std::tuple(true)});
  EXPECT_EQ(bob->Heard(Calls::DoDamage).size(), 1);
  EXPECT_TRUE(hare.CanInteract());
}

TEST_F(SharedAnimals, TheNextMasterCarriesOnWhatASilentOneLeftUndecided) {
  const Peer bob = Host("Bob");
  Begin();
  Animal& living = Release(bob.client, "Deer", kMiddle);
  Animal& shot = Release(bob.client, "Deer", kMiddle + kRight * 50.f);
  // Bob leaves one deer in the `HIT` stage and the other without a verdict on Ann's damage. Five
  // seconds of his silence must not make her game decide in his place.
  bob->Call(living.View()->ViewId(), Calls::SetStage, CallTarget::All, static_cast<int>(HIT));
  int kills = 0;
  GlobalEvents::onAnimalKilled.Add(shot, [&kills](Animal&) { ++kills; });
  shot.ApplyDamage(shot.maxHealth, kZero, true);
  Simulate(5);
  ASSERT_TRUE(living.IsIn(HIT) && !shot.IsIn(DEAD));

  bob->Disconnect();
  // Once Bob is gone Ann's game is the master: it finishes the kill that was waiting and lets the
  // wounded deer flee.
  EXPECT_TRUE(StepUntil([&] { return shot.IsIn(DEAD) && living.IsIn(ESCAPE); }));
  EXPECT_TRUE(shot.CanInteract());
  EXPECT_EQ(kills, 0) << "hers, but not by a shot";
}

}  // namespace
}  // namespace tarvik
