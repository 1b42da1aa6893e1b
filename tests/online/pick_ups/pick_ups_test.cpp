/*
 * Checks that players in a room agree on which pick-ups are shown, who is paid for one and when it
 * returns, with the master deciding. PickUpsTest lays out a track and two groups, and a test then
 * calls Host to make Ann the master or Join to make her a guest. Visit walks her over an item,
 * while the other player acts through raw calls to the manager's view. Heard shows what Ann's
 * client told him. Changes to kinds belong before Host, as the first test does it.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "data/save/player_money.h"
#include "hunt/environment/waypoint.h"
#include "hunt/weapons/gun_handdle.h"
#include "online/pick_ups/pick_up_settings.h"
#include "online/pick_ups/zq_pick_up_item.h"
#include "online/pick_ups/zq_pick_up_manager.h"
#include "online/remote_calls.h"
#include "platform/core/service.h"
#include "platform/physics/terrain.h"
#include "support/proving_ground_test.h"
#include "vehicles/haulage/car_pick_up_manager.h"

namespace tarvik {
namespace {

using Flags = std::vector<bool>;
using testing::ElementsAre;

// The values index both kinds and Spawneables and are sent as group numbers in calls, so their
// order must match that of kinds.
enum Group { kAmmo, kMoney };
constexpr int kView = 3;
constexpr float kRespawnSeconds = 3;

/// A track of ten waypoints, so each group has five places.
class PickUpsTest : public ProvingGroundTest {
 public:
  PickUpsTest() {
    // Each entry holds the type, the amount, how many are shown at once and the seconds until one
    // returns. A crate gives 2 clips, 3 crates are out, and one is back after 3 seconds. A bag
    // gives 50, and its 0 means that it does not come back.
    kinds = {{PickUpObjectType::RifleAmmo, 2, 3, kRespawnSeconds},
             {PickUpObjectType::Money, 50, 2, 0}};
    furnish = [] {
      SceneObject::Create("Land")
          .SetPosition(kUp * 0.25f)
          .Add<Terrain>(std::make_shared<TerrainData>(25, 25, 8.f));
      for (int i = 1; i <= 10; ++i)
        SceneObject::Create("Waypoint").SetPosition({20, 0, i * 6.f}).Add<Waypoint>();
    };
  }

  static PickUpItemsGroup& Items(Group group) {
    return Find<zq_PickUpManager>()->Spawneables[group];
  }
  static Flags Shown(Group group) { return Items(group).IsElementsActive(); }
  static int Count(Group group) { return std::ranges::count(Shown(group), true); }
  static ManagedPickUpObject& FirstShown(Group group) {
    return *std::ranges::find_if(Items(group).pickUpObjects, &ManagedPickUpObject::IsActive);
  }
  static int Money() { return Find<PlayerMoney>()->Money(); }

  void Visit(const PickUpObject& item) {
    // Items hover, so their height is dropped. Stepping back to the origin, off the track, makes
    // the next Visit a new touch.
    StandAt(item.Object().Position() * Vec3(1, 0, 1));
    StandAt(kZero);
  }

  static void Take(ScriptedPlayer& player, Group group, int id) {
    // What a client sends when it takes an item: first the time for the group's respawn, then the
    // item's hiding.
    player.Call(kView, Calls::Respawn, CallTarget::Others, group, player.NetworkTime());
    player.Call(kView, Calls::PickUpStateChange, CallTarget::Others, group, id, false);
  }

  // A reference into the service itself, so changing it changes the settings that the manager
  // gets.
  std::vector<PickUpSettings::Group>& kinds = Service<PickUpSettings>().groups;
};

TEST_F(PickUpsTest, TheMasterFillsEachGroupAndTellsANewcomerWhatIsLeft) {
  // Nine are asked for, but the group has five places, so five are shown.
  kinds[kMoney].shown = 9;
  Host();
  EXPECT_EQ(Count(kAmmo), 3);
  EXPECT_EQ(Count(kMoney), 5);
  EXPECT_EQ(Items(kMoney).currentAmount, 6);

  Visit(Items(kMoney).pickUpObjects[1]);
  const auto told = AddPlayer("Bob").Heard(Calls::PickUpInitState);
  ASSERT_EQ(told.size(), 1u);
  // Ann has just taken bag 1, so its flag is the one that is down.
  EXPECT_THAT(std::get<0>(told[0]), ElementsAre(Shown(kAmmo), Flags{1, 0, 1, 1, 1}));
}

TEST_F(PickUpsTest, MoneyPaysOnceAndOnlyThePlayerWhoIsHere) {
  Host();
  ScriptedPlayer& bob = AddPlayer("Bob");
  const int before = Money();
  const ManagedPickUpObject& bag = FirstShown(kMoney);
  // Bob's copy stands on the bag in Ann's game, which must not pay her for his touch.
  SpawnWalker(bob, bag.Object().Position());
  Simulate(0.2f);
  EXPECT_EQ(Money(), before);

  Visit(bag);
  EXPECT_TRUE(FindByName("Sparkle"));
  // The bag is gone by now, so the same walk pays nothing more.
  Visit(bag);
  EXPECT_EQ(Money(), before + 50);
  EXPECT_THAT(bob.Heard(Calls::PickUpStateChange), ElementsAre(std::tuple(kMoney, bag.ID, false)));
  // Longer than the crates take to return, yet of two bags one is still missing.
  Simulate(kRespawnSeconds + 1);
  EXPECT_EQ(Count(kMoney), 1);
}

// Neither has heard of the other's touch when he touches, and Bob's game is paid on the master's
// word.
class TouchedAtOnce : public PickUpsTest, public testing::WithParamInterface<bool> {};

TEST_P(TouchedAtOnce, OfTwoWhoTouchOneBagTheMasterPaysTheFirst) {
  const bool bobFirst = GetParam();
  Host();
  ScriptedPlayer& bob = AddPlayer("Bob");
  const int before = Money();
  const ManagedPickUpObject& bag = FirstShown(kMoney);
  // In one case Bob's claim reaches the master before Ann touches the bag. In the other it is sent
  // only after she has stepped on it.
  if (bobFirst) {
    bob.Call(kView, Calls::PickUpClaim, CallTarget::Master, kMoney, bag.ID);
    Settle();
  }
  StandAt(bag.Object().Position() * Vec3(1, 0, 1));
  if (!bobFirst) bob.Call(kView, Calls::PickUpClaim, CallTarget::Master, kMoney, bag.ID);
  StandAt(kZero);
  Settle();

  // Counted in bags, so that the two sums can be added: whoever is first, the total must be 1.
  const int annPaid = (Money() - before) / 50;
  const int bobPaid = std::ssize(bob.Heard(Calls::PickUpGrant));
  EXPECT_EQ(annPaid + bobPaid, 1);
  EXPECT_EQ(bobPaid, bobFirst);
  if (bobFirst) {
    // A grant by itself hides nothing. The bag goes when the one who was granted it reports the
    // change, which Take does for Bob.
    EXPECT_TRUE(bag.IsActive()) << "until Bob says that he has it";
    Take(bob, kMoney, bag.ID);
    Settle();
  }
  EXPECT_FALSE(bag.IsActive());
}

INSTANTIATE_TEST_SUITE_P(WhoeverIsFirst, TouchedAtOnce, testing::Bool());

TEST_F(PickUpsTest, AGuestIsPaidWhenTheMasterLetsHimHaveTheItem) {
  ScriptedPlayer& bob = AddHost("Bob");
  Join();
  // Bob is a scripted master and fills nothing by himself, so he shows bag 0 by hand.
  bob.Call(kView, Calls::PickUpStateChange, CallTarget::Others, kMoney, 0, true);
  Settle();
  const int before = Money();
  const ManagedPickUpObject& bag = Items(kMoney).pickUpObjects[0];
  Visit(bag);
  // As a guest Ann only sends a claim when she touches the bag. The money comes with the grant,
  // and then her client tells the others that the bag is gone.
  EXPECT_EQ(Money(), before);
  EXPECT_THAT(bob.Heard(Calls::PickUpClaim), ElementsAre(std::tuple(kMoney, 0)));

  // Sent to Ann alone by the call's name, with the group turned into a plain int for the list of
  // values.
  bob.SendCall(kView, Calls::PickUpGrant.name, {int{kMoney}, 0}, CallTarget::OnePlayer,
               Net().LocalPlayer()->actor);
  Settle();
  EXPECT_EQ(Money(), before + 50);
  EXPECT_THAT(bob.Heard(Calls::PickUpStateChange), ElementsAre(std::tuple(kMoney, 0, false)));
}

TEST_F(PickUpsTest, AmmunitionFillsThePackAndStaysForOthersOnceThatIsFull) {
  Host();
  GunV2& gun = ann->Get<GunHanddle>()->CurrentGun;
  const int before = gun.State->Ammo();
  Visit(FirstShown(kAmmo));
  EXPECT_EQ(gun.clip + gun.pack, before + 2 * gun.clipSize);
  EXPECT_EQ(gun.State->Ammo(), gun.clip + gun.pack);

  // Leaves room for one round. The first crate fills it and is used up, the second is refused and
  // stays, so of three crates one is left.
  gun.pack = gun.State->maxPackSize - 1;
  Visit(FirstShown(kAmmo));
  Visit(FirstShown(kAmmo));
  EXPECT_EQ(gun.pack, gun.State->maxPackSize);
  EXPECT_EQ(Count(kAmmo), 1);
}

TEST_F(PickUpsTest, AnItemThatTwoTookAtOnceComesBackOnceAndOnTime) {
  Host();
  ScriptedPlayer& bob = AddPlayer("Bob");
  const ManagedPickUpObject& crate = FirstShown(kAmmo);
  Visit(crate);
  // Bob reports the same crate that Ann took, which must not put a second return in the queue. At
  // 2.5 seconds there are still two crates, and at 3.5 there are three.
  Take(bob, kAmmo, crate.ID);
  Simulate(kRespawnSeconds - 0.5f);
  EXPECT_EQ(Count(kAmmo), 2);
  Simulate(1);
  EXPECT_EQ(Count(kAmmo), 3);
  // The group is told as any one of its items being shown, so the id is checked against what is
  // shown and not against the crate taken.
  const auto [group, id, active] = bob.Heard(Calls::PickUpStateChange).back();
  EXPECT_TRUE(group == kAmmo && active && Shown(kAmmo)[id]);
}

TEST_F(PickUpsTest, ANewcomerShowsTheMastersItemsAndFillsTheGapsAsHisHeir) {
  ScriptedPlayer& bob = AddHost("Bob");
  Join();
  EXPECT_EQ(Count(kAmmo) + Count(kMoney), 0);

  // What the master tells is already stale, and for a level with other lists.
  Take(bob, kAmmo, 0);
  // Crate 0 stays hidden although this list shows it, because word of its taking came first. Flags
  // beyond the five places and the third group are dropped, and places without a flag stay empty.
  bob.Call(kView, Calls::PickUpInitState, CallTarget::Others, {{1, 1, 0, 0, 1, 1, 1}, {0, 1}, {1}});
  // The wait is long enough for a return, but while Ann is a guest she brings nothing back.
  Simulate(kRespawnSeconds + 1);
  EXPECT_EQ(Shown(kAmmo), (Flags{0, 1, 0, 0, 1}));
  EXPECT_EQ(Shown(kMoney), (Flags{0, 1, 0, 0, 0}));

  // Ann is now the master and fills the crates from 2 up to 3. Money does not return, so its
  // single bag stays single.
  bob.Disconnect();
  Simulate(kRespawnSeconds + 1);
  EXPECT_EQ(Count(kAmmo), 3);
  EXPECT_EQ(Count(kMoney), 1);
}

TEST_F(PickUpsTest, WildCallsChangeNothing) {
  Host();
  ScriptedPlayer& bob = AddPlayer("Bob");
  const Flags before = Shown(kAmmo);
  // Groups are 0 and 1 and ids run from 0 to 4, so each pair lies just outside one end of a range.
  for (const auto& [group, id] : {std::pair(-1, 0), {2, 0}, {0, -1}, {0, 5}}) {
    bob.Call(kView, Calls::PickUpStateChange, CallTarget::Others, group, id, false);
    Settle();
    EXPECT_TRUE(TakeLog("There is no pick-up"));
  }
  const int hidden = Items(kAmmo).GetRandomInactiveItem()->ID;
  // Bob is a guest here, so neither a single item nor a whole state shown by him may count.
  bob.Call(kView, Calls::PickUpStateChange, CallTarget::Others, kAmmo, hidden, true);
  bob.Call(kView, Calls::PickUpInitState, CallTarget::Others, {Flags(5, true)});
  bob.Call(kView, Calls::Respawn, CallTarget::Others, 7, 0.0);
  bob.Call(kView, Calls::Respawn, CallTarget::Others, kAmmo, -1e300);
  Simulate(0.5f);
  EXPECT_TRUE(TakeLog("Only the master may show"));
  EXPECT_TRUE(TakeLog("Cannot bring back"));
  EXPECT_EQ(Shown(kAmmo), before);
}

TEST_F(PickUpsTest, AnItemIsOfferedToWhatTouchesItButCarsAndBodiesRefuse) {
  struct Collector : Component, IPickUp {
    int total = 0;
    void PickUp(PickUpObjectType, int amount, const Answer& answer) override {
      total += amount;
      answer(true);
    }
  };
  Host();
  ASSERT_TRUE(StepUntil([] { return !!Find<CarPickUpManager>(); }));
  ManagedPickUpObject& bag = FirstShown(kMoney);
  // With the item's own script off, the bag can only go to something that accepts an offer. The
  // car and Ann's bare body both leave it.
  bag.Object().Get<zq_PickUpItem>()->SetEnabled(false);
  bag.OfferTo(Find<CarPickUpManager>());
  Visit(bag);
  ASSERT_TRUE(bag.IsActive());

  const Collector& collector = ann->Add<Collector>();
  // Now that Ann carries a Collector, the same walk works: it answers true, and that hides the
  // bag.
  Visit(bag);
  EXPECT_EQ(collector.total, 50);
  EXPECT_FALSE(bag.IsActive());
}

using PickUpItemTest = EngineTest;

TEST_F(PickUpItemTest, WithoutAManagerItHoversButCannotBeTaken) {
  zq_PickUpItem& item = SceneObject::Create("Item").SetPosition({1, 2, 3}).Add<zq_PickUpItem>();
  // Fails the test if the event is ever raised, including by the PickUp call at the end.
  item.OnPickup.Add([] { ADD_FAILURE() << "taken"; });
  float highest = 0;
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    highest = std::max(highest, item.Object().Position().y);
  }
  // The item starts at height 2, so it rises by 0.08 at most. A hundred frames turn it by 100
  // degrees, one a frame.
  EXPECT_NEAR(highest, 2.08f, 0.001f);
  EXPECT_NEAR(item.Object().EulerAngles().y, 100, 0.1f);
  EXPECT_TRUE(TakeLog("Need a 'zq_PickUpManager'"));
  item.PickUp();
}

TEST(RespawnTimeTest, HasAByteFormAndAText) {
  using Record = zq_PickUpManager::RespawnTime;
  const Record record{3, 12.5};
  // The group is a four-byte integer and the time an eight-byte double, both with the lowest byte
  // first. 12.5 is 0x4029000000000000, so it ends in 0x29, 0x40.
  EXPECT_THAT(record.ToBytes(), ElementsAre(3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x29, 0x40));
  EXPECT_EQ(Record::FromBytes(record.ToBytes()), record);
  EXPECT_EQ(record.ToString(), "Group 3, time 12.5");
}

}  // namespace
}  // namespace tarvik
