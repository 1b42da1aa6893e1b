/*
 * Sets a local player, Ann, beside scripted peers in one room and checks what each side learns of
 * the other: body, gun, pause, movement, shots, flashlight, name tag, damage and death. Begin puts
 * Ann in the room and Admit brings in a peer, whose Body is the copy that stands in Ann's scene.
 * Peers act by setting properties, streaming poses or sending calls to a view id, and time has to
 * pass through Settle, Simulate or StepUntil before the scene shows the result. Checks of delays
 * come in pairs, one shortly before the deadline and one shortly after.
 */
#include "content/templates/network_player_template.h"
#include "data/app/app_info.h"
#include "data/customization/zq_player_model.h"
#include "hunt/events/event_manager.h"
#include "hunt/weapons/gun_handdle.h"
#include "hunt/weapons/weapon_spawner.h"
#include "online/players/player_damage.h"
#include "online/players/zq_player_animator.h"
#include "online/players/zq_player_sync.h"
#include "platform/animation/animator.h"
#include "platform/render/light.h"
#include "platform/scene/resources.h"
#include "platform/ui/text.h"
#include "support/online_hunt_test.h"

namespace tarvik {
namespace {

using Drumo::OnlineAction::HumanPlayer;
using NetworkPlayer = OnlineHuntTest;

TEST_F(NetworkPlayer, EachCopyHasItsOwnersBodyAndOneGun) {
  Begin();
  EXPECT_EQ(Ann().Object().Get<HumanPlayer>()->playerModel->id, "ranger");
  const Peer bob = Admit("Bob");
  EXPECT_EQ(bob.Body().GetInChildren<zq_PlayerModel>()->id, "tracker");
  EXPECT_EQ(bob.Body().GetAllInChildren<zq_PlayerModel>().size(), 1);
  // Inactive objects are counted too, so a second gun that is merely switched off would fail this.
  EXPECT_EQ(bob.Body().GetAllInChildren<ThirdPersonWeapon>(Inactive::Include).size(), 1);
}

TEST_F(NetworkPlayer, ACopyStartsWithItsOwnersPauseAndHeedsOnlyHis) {
  namespace Properties = zq_PhotonExtensions;
  Begin();
  const Peer cat = Admit("Cat");
  ScriptedPlayer& bob = ConnectPlayer("Bob", VersionUtil::VersionWithotPatch());
  // The properties are set before he joins and spawns, so the copy has to read them as it is made
  // and cannot wait for a change to be announced.
  bob.SetLocalProperties({{Properties::kModelNumber, "tracker"},
                          {Properties::kGunID, "shotgun"},
                          {Properties::kIsPaused, true}});
  bob.JoinRandomRoom();
  Settle();
  const int body = bob.Spawn(kNetworkPlayer, {kMiddle});
  Settle();
  const HumanPlayer& copy = Net().FindView(body)->Object().Get<HumanPlayer>();
  EXPECT_TRUE(copy.IsPaused && !copy.IsLocal);
  EXPECT_EQ(copy.Object().tag, "NetworkPlayer");
  EXPECT_TRUE(Ann().Object().Get<HumanPlayer>()->IsLocal);
  EXPECT_EQ(Ann().Object().tag, "Player");

  // Cat was never paused, but her properties change here with the value that would release Bob's
  // copy if it listened to everybody.
  cat->SetLocalProperties({{Properties::kIsPaused, false}});
  Settle();
  EXPECT_TRUE(copy.IsPaused);
  bob.SetLocalProperties({{Properties::kIsPaused, false}});
  Settle();
  EXPECT_FALSE(copy.IsPaused);
}

TEST_F(NetworkPlayer, ACopyStaysWhereItWasMadeAndThenFollowsItsStream) {
  Begin();
  // At 30 above the middle, a copy that fell under its own weight would be far from the ledge
  // after a second.
  const Vec3 ledge = kMiddle + kUp * 30.f, further = ledge + Vec3(2, 0.5f, 0);
  const Peer bob = Admit("Bob", ledge);
  Simulate(1);
  EXPECT_TRUE(Near(bob.Body().Position(), ledge));

  // The rotation sent is the identity, yet the body must end up facing right, towards the third
  // value, which lies 20 to the right of the new position.
  bob->Stream(bob.body, {further, kZero, further + kRight * 20.f, kIdentity, kRight * 3.f});
  ASSERT_TRUE(StepUntil([&] { return bob.Body().Position() != ledge; }));
  // After the first move the height is already right while the way along the ground is eased: 0.2
  // of the 2 to the right, but the full 0.5 up.
  EXPECT_TRUE(Near(bob.Body().Position(), ledge + Vec3(0.2f, 0.5f, 0), 0.01f));
  Simulate(1.5f);
  EXPECT_TRUE(Near(bob.Body().Position(), further));
  EXPECT_TRUE(Near(bob.Body().Forward(), kRight, 0.02f));
}

TEST_F(NetworkPlayer, ShotsAreSharedAndOnlyTheOwnerCanRaiseOrFellABody) {
  Begin();
  const Peer bob = Admit("Bob"), cat = Admit("Cat");
  Simulate(2);
  Ann().Handdle->Fire(true);
  Simulate(0.3f);
  EXPECT_EQ(bob->Heard(Calls::OnShoot).size(), 1);

  Animator& animator = bob.Body().GetInChildren<zq_PlayerAnimator>()->ModelAnimator;
  bob->Call(bob.body, Calls::OnShoot, CallTarget::Others);
  // Cat sends the death of a body that is Bob's. The copy has to ignore it, which the check of
  // IsDead below shows after 1.2 seconds.
  cat->Call(bob.body, Calls::OnDeath, CallTarget::Others);
  // The raised gun is bracketed: still up 0.9 seconds after the shot, down again at 1.2.
  Simulate(0.9f);
  EXPECT_TRUE(animator.GetBool("IsUsingWeapon"));
  Simulate(0.3f);
  EXPECT_FALSE(animator.GetBool("IsUsingWeapon") || animator.GetBool("IsDead"));
  bob->Call(bob.body, Calls::OnDeath, CallTarget::Others);
  Settle();
  EXPECT_TRUE(animator.GetBool("IsDead"));
}

TEST_F(NetworkPlayer, AFlashlightIsLitForLaterComersAndDarkWhileItsOwnerSits) {
  Begin();
  const Peer bob = Admit("Bob");
  // Ann lights her lamp before Cat is there, so Cat can hear of it only if the call is kept for
  // later comers.
  Online().FlashlightState(true);
  const Peer cat = Admit("Cat");
  ASSERT_TRUE(StepUntil([&] { return !cat->Heard(Calls::OnFlashlightStateChange).empty(); }));
  EXPECT_EQ(cat->Heard(Calls::OnFlashlightStateChange), std::vector{std::tuple(true)});

  const Light& lamp = bob.Body().Get<zq_PlayerSync>()->flashLight;
  bob->Call(bob.body, Calls::OnFlashlightStateChange, CallTarget::AllBuffered, true);
  Simulate(1);
  EXPECT_NEAR(lamp.intensity, 8, 0.01f);
  const int car = CarOf(1)->View()->ViewId();
  // Getting out comes second, so the lamp must light up again by itself, with no new flashlight
  // call from Bob.
  for (const bool seated : {true, false}) {
    bob->Call(bob.body, Calls::NetworkCarEvent, CallTarget::Others, seated, car, true);
    Simulate(1);
    EXPECT_EQ(lamp.IsEnabled(), !seated);
    EXPECT_NEAR(lamp.intensity, seated ? 0 : 8, 0.01f);
  }
}

TEST_F(NetworkPlayer, ADeathSaysWhetherACarDidItAndAKillCountsOnlyForTheOneNamed) {
  using Drumo::OnlineAction::DamageType;
  Begin();
  std::vector<bool> deaths;
  int kills = 0;
  EventManager::onLocalPlayerDeath.Add(Game(), [&](bool byCar) { deaths.push_back(byCar); });
  EventManager::onKillRemote.Add(Game(), [&] { ++kills; });
  const Peer bob = Admit("Bob"), cat = Admit("Cat"), dan = Admit("Dan");
  for (const DamageType kind : {DamageType::Car, DamageType::Gun}) {
    // Taken anew in each pass, because the first death destroys the body and the second blow must
    // go to the one she respawned with.
    const Ref<zq_PlayerDamage> ann = Ann().Object().Get<zq_PlayerDamage>();
    bob->Call(ann->View()->ViewId(), Calls::RpcDoDamage, CallTarget::AllBuffered, 100,
              static_cast<uint8_t>(kind), bob.Actor());
    // The reference turns false once the old body is destroyed.
    ASSERT_TRUE(StepUntil([&] { return !ann; }));
    Settle();
  }
  EXPECT_EQ(deaths, (std::vector{true, false}));
  // Ann was the victim both times and Bob was named as the damager, so neither death is a kill of
  // hers.
  EXPECT_EQ(kills, 0);

  const int me = Net().LocalPlayer()->actor;
  // The count runs on through the cases: no credit for damager -1, none when Bob is named, and one
  // when Ann is.
  for (const auto& [victim, damager, credited] :
       {std::tuple(bob, -1, 0), {cat, bob.Actor(), 0}, {dan, me, 1}}) {
    const int damage = victim.Body().Get<zq_PlayerDamage>()->View()->ViewId();
    // Cat sends all three calls, so the credit must follow the damager named in the call and not
    // the sender.
    cat->Call(damage, Calls::RpcDoDamage, CallTarget::AllBuffered, 100, 2, damager);
    Settle();
    EXPECT_EQ(kills, credited);
  }
}

TEST_F(NetworkPlayer, ATagGrowsWithDistanceAndHidesFarAway) {
  Begin();
  const Peer bob = Admit("Bob", StartOf(0) + kForward * 50.f);
  const SceneObject& tag = Online().WorldCanvas->Child(0);
  // One tag for two players: Ann has none for herself.
  EXPECT_EQ(Online().WorldCanvas->ChildCount(), 1);
  EXPECT_TRUE(Near(tag.Position(), bob.Body().Position() + kUp * 2.75f, 0.01f));
  EXPECT_NEAR(tag.LocalScale().x, 0.75f, 0.01f);
  const Text& name = tag.GetInChildren<Text>();
  EXPECT_EQ(name.Value(), "Bob");
  // If she started from point 0, this puts about 158 between them, the root of 50² + 150².
  Ann().Object().Move(kRight * 150.f);
  Settle();
  // What goes dark is the text component; the tag object itself is not asked about.
  EXPECT_FALSE(name.IsEnabled());
}

TEST_F(NetworkPlayer, BlowsKillAtZeroAndSheIsBackInSevenSeconds) {
  Begin();
  const Peer bob = Admit("Bob");
  const Ref<zq_PlayerDamage> damage = Ann().Object().Get<zq_PlayerDamage>();
  // Health runs 100, 70, then 100 and not 120, then 10, then 0 and not -20. The last blow would
  // heal 50, but the dead stay at 0.
  for (const auto& [blow, left] : {std::pair(30, 70), {-50, 100}, {90, 10}, {30, 0}, {-50, 0}}) {
    bob->Call(damage->View()->ViewId(), Calls::RpcDoDamage, CallTarget::AllBuffered, blow, 2, 2);
    Settle();
    EXPECT_EQ(damage->health, left);
  }
  Simulate(6.5f);
  EXPECT_TRUE(Shown("Killed/Countdown") && !Shown("Fire"));
  Simulate(1);
  // The old damage component must be gone, so the health read next is that of a new body.
  EXPECT_TRUE(Shown("Fire") && !Shown("Killed/Countdown") && !damage);
  EXPECT_EQ(Ann().Object().Get<zq_PlayerDamage>()->health, 100);
  EXPECT_EQ(FindAll<Animal>().size(), 2);
  EXPECT_EQ(Game().CurrentCar()->vehicleManager, CarOf(1));
}

TEST_F(NetworkPlayer, ADeadBodyLiesUntilSixSecondsAfterItsPlayerHasGone) {
  Begin();
  const Peer bob = Admit("Bob");
  // Points into the body, so it tells below whether the body still exists.
  const Ref<zq_PlayerAnimator> body = bob.Body().GetInChildren<zq_PlayerAnimator>();
  bob->Call(bob.body, Calls::RpcDoDamage, CallTarget::AllBuffered, 100, 0, -1);
  // He does not respawn, as when his game is in the background.
  Simulate(14);
  ASSERT_TRUE(body);
  // His leaving must not take the body along at once: it is still there 5.5 seconds later and gone
  // at 6.5.
  bob->LeaveRoom();
  Simulate(5.5f);
  EXPECT_TRUE(body);
  Simulate(1);
  EXPECT_FALSE(body);
}

TEST_F(NetworkPlayer, ABotIsSafeInACarAndLeavesTheRoomFiveSecondsAfterItsDeath) {
  using Drumo::OnlineAction::MockPlayer;
  // The template gives the room something to instantiate by name. Bot and damage refer to each
  // other, so both components are added before the links are set.
  Resources::AddTemplate("Bot", [](SceneObject& root) {
    MockPlayer& bot = root.Add<MockPlayer>();
    bot.photonView = root.Add<NetworkView>();
    bot.damage = root.Add<AIPlayerDamage>();
    bot.damage->player = bot;
  });
  Begin();
  const Ref<MockPlayer> bot = Net().InstantiateForRoom("Bot", {kMiddle})->Get<MockPlayer>();
  bot->GetInCar(CarOf(1)->View()->ViewId());
  // He sits in the car, so these 30 points must leave his health at 100.
  bot->damage->Damage(30);
  EXPECT_EQ(bot->damage->health, 100);
  bot->GetOutCar();
  EXPECT_TRUE(Near(bot->Object().Position(), CarOf(1)->ExitPoint->Position()));

  bot->Busted(1);
  // At 4.9 seconds he is dead but still there; 0.2 later, at 5.1, his object must be gone.
  Simulate(4.9f);
  EXPECT_TRUE(bot->IsDead());
  Simulate(0.2f);
  EXPECT_FALSE(bot);
}

}  // namespace
}  // namespace tarvik
