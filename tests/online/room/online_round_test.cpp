/*
 * Plays the online round from connecting to payout: opening, losing and rejoining a room, passing
 * on the master's role, start points, cars, respawns, the clock, rewards and the HUD. Most tests
 * enter through Begin, while those about connecting call Load and step until the state they need.
 * Values such as roundSeconds are set before the level starts. Shown gives the text at a HUD path
 * or nothing when it is hidden, so it serves both as a visibility test and as a reading. The last
 * test needs no room and only parses a settings asset.
 */
#include <gmock/gmock.h>

#include "data/app/app_info.h"
#include "data/save/player_info.h"
#include "data/save/player_money.h"
#include "hunt/events/global_events.h"
#include "online/room/online_settings.h"
#include "online/room/spawn_manager.h"
#include "online/room/zq_ui_manager.h"
#include "platform/input/input_feed.h"
#include "platform/math/random.h"
#include "platform/scene/scenes.h"
#include "platform/storage/json.h"
#include "platform/ui/image.h"
#include "platform/vehicle/trailer.h"
#include "support/changed_assets.h"
#include "support/online_hunt_test.h"
#include "vehicles/haulage/car_trunk.h"

namespace tarvik {
namespace {

namespace Properties = zq_PhotonExtensions;
using OnlineRound = OnlineHuntTest;

TEST_F(OnlineRound, AHunterWithoutANameOpensARoomAsAGuest) {
  PlayerInfo::SetPlayerName("");
  Load();
  Simulate(0.9f);
  EXPECT_TRUE(Shown("Connecting") && !Net().InRoom()) << "he first waits for a second try";

  ASSERT_TRUE(StepUntil([] { return !Shown("Connecting"); }, 15));
  EXPECT_THAT(Net().LocalPlayer()->nickname, testing::MatchesRegex(R"(Guest\([0-9]+\))"));
  // One to four digits, that is a number from 0 to 9999.
  EXPECT_THAT(Net().CurrentRoom()->name, testing::MatchesRegex("Room [0-9]{1,4}"));
  EXPECT_TRUE(Properties::IsMasterSpawned(Net().CurrentRoom()));
  EXPECT_EQ(Game().CurrentCar(), Ref<Car>(CarOf(1)->Car));
  EXPECT_EQ(FindAll<Animal>().size(), 2);
}

TEST_F(OnlineRound, OneWhoComesBackAfterAPlayerHasLeftSeesHisTrailerOnHisCar) {
  Begin();
  const Peer bob = Admit("Bob");
  // Kept now, because the car is still looked up by this number after Bob has gone.
  const int bobs = bob.Actor();
  bob->SetLocalProperties({{Properties::kTrailerID, "cart"}});
  Settle();
  // The request goes to the master, who is Ann, and its last argument names the owner of the car.
  bob->Call(Online().spawnManager->View()->ViewId(), Calls::InstantiateCar, CallTarget::Master,
            std::string("pickup"), StartOf(3), kIdentity, bobs);
  Settle();
  ASSERT_TRUE(CarOf(bobs) && CarOf(bobs)->Object().GetInChildren<Trailer>());
  // Carl has to be in before the others go, as he keeps the room alive while Ann is away.
  Admit("Carl");
  bob->Disconnect();
  // Ann and Carl are the two who remain.
  ASSERT_TRUE(StepUntil([] { return Net().Players().size() == 2; }));

  // Ann leaves Carl as the master, and joins his room again.
  Net().LeaveRoom();
  ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() != kLevel; }));
  Load();
  ASSERT_TRUE(StepUntil([] { return Net().InRoom() && Online().m_Player; }, 20));
  // Bob is no longer among the players, so neither the car nor its trailer can be built from his
  // entry in the list.
  const Ref<VehicleManager> car = CarOf(bobs);
  ASSERT_TRUE(car);
  const Ref<Trailer> trailer = car->Object().GetInChildren<Trailer>();
  ASSERT_TRUE(trailer);
  EXPECT_TRUE(Near(trailer->Object().LocalPosition(), kZero, 0.1f));
  ASSERT_TRUE(car->Car.trunk->TrailerState);
  EXPECT_EQ(car->Car.trunk->TrailerState->id, "cart");
}

TEST_F(OnlineRound, ARoomThatCannotBeMadeShowsTheDisconnectedPanel) {
  // The level is the only one to draw numbers while it waits, so the room's name can be foretold.
  Load();
  Simulate(0.2f);
  // The variable is a copy, so drawing from it does not use up the number that the level will
  // draw.
  auto foresight = Random();
  // Bob takes the foretold name with a closed room, so the level can neither create that room nor
  // join it.
  roomOptions.isOpen = false;
  ConnectPlayer("Bob", VersionUtil::VersionWithotPatch())
      .JoinOrCreateRoom(Format("Room {0}", foresight.Int(0, 10000)), roomOptions);

  ASSERT_TRUE(StepUntil([] { return Shown("Disconnected").has_value(); }, 16));
  EXPECT_FALSE(Shown("Connecting"));
  zq_UIManager::Instance()->LeaveRoom();
  Step(2);
  EXPECT_EQ(Scenes::ActiveName(), "Garage");
  EXPECT_FALSE(Net().IsConnected());
}

TEST_F(OnlineRound, APausingMasterHandsOverToSomebodyWhoPlays) {
  Begin();
  const Peer bob = Admit("Bob"), cat = Admit("Cat");
  const auto pause = [this](bool paused) {
    InputFeed::Pause(paused);
    Settle();
  };
  // With both peers paused there is nobody to hand over to, so Ann stays master through her first
  // pause.
  for (const Peer& peer : {bob, cat}) peer->SetLocalProperties({{Properties::kIsPaused, true}});
  Settle();
  pause(true);
  EXPECT_TRUE(Net().IsMaster());
  // She has to resume first, so that the next pause is a new one that finds Cat playing.
  pause(false);

  cat->SetLocalProperties({{Properties::kIsPaused, false}});
  Settle();
  pause(true);
  // Bob is still paused, so the role must pass him by and go to Cat.
  EXPECT_TRUE(cat->IsMaster());
  // Read on Cat's side, where player 1 is Ann: the pause has to reach the others as well as the
  // handover.
  EXPECT_TRUE(Properties::IsPaused(cat->FindPlayer(1)));
}

TEST_F(OnlineRound, OneWhoLostTheRoomWhileAwayIsNotPausedInTheNext) {
  Begin();
  InputFeed::Pause(true);
  Settle();
  // The server gives up on a program that stays in the background.
  Net().Disconnect();
  // She resumes when the connection is already gone, so the flag must be cleared locally, without
  // a room to tell.
  InputFeed::Pause(false);
  EXPECT_FALSE(Properties::IsPaused(Net().LocalPlayer()));

  const Peer bob = Host("Bob");
  Load();
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Online().m_Player); }, 20));
  // Bob's view of her matters here, since a stale flag would travel into the new room with her
  // properties.
  EXPECT_FALSE(Properties::IsPaused(bob->FindPlayer(Net().LocalPlayer()->actor)));
}

TEST_F(OnlineRound, TheDeadComeBackAfterTenSecondsWithANewCar) {
  Begin();
  const Peer bob = Admit("Bob");
  const Ref<VehicleManager> car = CarOf(1);
  const Ref<SceneObject> body = Online().m_Player;
  // She dies at the wheel, so the check below can show that the car lets go of her while her body
  // still exists.
  TakeWheel(car);
  Settle();
  Game().PlayerDead();
  Simulate(5.5f);
  EXPECT_EQ(bob->Heard(Calls::OnDeath).size(), 1);
  // After 5.5 of the ten seconds 4.5 remain, and the countdown rounds up to 5.
  EXPECT_EQ(Shown("Countdown/Value"), "5");
  EXPECT_TRUE(body && !car->Player);
  Simulate(4);
  // At 9.5 seconds the old body is gone and no new one has been made yet; the respawn falls within
  // the next second.
  EXPECT_FALSE(body || Online().m_Player);

  Simulate(1);
  EXPECT_TRUE(Shown("Fire") && !Shown("Death") && !Ann().IsDead);
  // The old car is not handed back: she gets another, and the game must point to that one.
  EXPECT_NE(CarOf(1), car);
  EXPECT_EQ(Game().CurrentCar(), Ref<Car>(CarOf(1)->Car));
}

TEST_F(OnlineRound, AnEarlyRespawnKeepsItsBodyAndAddsNoAnimals) {
  Begin();
  Game().PlayerDead();
  Simulate(2);
  zq_UIManager::Instance()->Respawn();
  const Ref<SceneObject> body = Online().m_Player;
  // Long enough to pass the moment when the ten seconds of the death would have ended. A wait left
  // running would then take the new body or make a second one.
  Simulate(10);
  EXPECT_TRUE(body && body->IsActive());
  EXPECT_EQ(FindAll<PlayerController>().size(), 1);
  EXPECT_EQ(FindAll<Animal>().size(), 2);
}

TEST_F(OnlineRound, APlayerTakesHisOwnPointThenTheSecondRowThenTheLastFreeOne) {
  Begin();
  const auto chosen = [](int index) {
    return Online().spawnManager->ChoosePoint(index)->Object().Position();
  };
  // All four are 2 modulo 16: 18 - 16, 34 - 32 and -14 + 16. The negative one matters because the
  // % of C++ would leave it at -14.
  for (const int index : {2, 18, 34, -14}) EXPECT_EQ(chosen(index), StartOf(2)) << index;
  Admit("Bob", StartOf(2));
  // Point 2 is taken, so the choice moves eight on, to the same place in the second row.
  EXPECT_EQ(chosen(2), StartOf(10));
  Admit("Cat", StartOf(10));
  Admit("Dan", StartOf(15));
  // With 2, 10 and 15 all taken, the search from the end stops at 14.
  EXPECT_EQ(chosen(2), StartOf(14));
}

TEST_F(OnlineRound, TheMasterMakesACarOnlyForTheOneWhoAsks) {
  Begin();
  const Peer bob = Admit("Bob");
  // Bob is the sender every time; only the car and the owner he names differ. The result is the
  // number of cars in the scene, where Ann's is the first.
  const auto ask = [&](const char* id, int owner) {
    bob->Call(Online().spawnManager->View()->ViewId(), Calls::InstantiateCar, CallTarget::Master,
              id, kMiddle, kIdentity, owner);
    Settle();
    return FindAll<VehicleManager>().size();
  };
  // He asks in the name of player 1, so no car may be added.
  EXPECT_EQ(ask("pickup", 1), 1);
  // The owner is right this time, but the car is unknown; it is dropped with a line in the log.
  EXPECT_EQ(ask("tank", bob.Actor()), 1);
  EXPECT_TRUE(TakeLog("A request for a car by player 2 was dropped"));
  EXPECT_EQ(ask("", bob.Actor()), 2);
  EXPECT_TRUE(CarOf(bob.Actor()));
}

TEST_F(OnlineRound, WithoutAStartTimeTheClockWaitsForOne) {
  roundSeconds = 5;
  const Peer bob = Host("Bob");
  Begin();
  // Twice the length of a round, so a clock that ran without a start time would have ended it.
  Simulate(10);
  EXPECT_FALSE(Shown("RoundEnd"));

  bob->SetRoomProperties({{Properties::kStartTimeKey, static_cast<float>(bob->NetworkTime())}});
  Simulate(1.5f);
  // 5 - 1.5 leaves 3.5 seconds, shown rounded up.
  EXPECT_EQ(Shown("RoundTime/Value"), "00:04");
  EXPECT_TRUE(bob->CurrentRoom()->isOpen);
  Simulate(1.5f);
  // Three seconds in, the room closes and leaves the list although two seconds of the round
  // remain.
  EXPECT_FALSE(bob->CurrentRoom()->isOpen || bob->CurrentRoom()->isVisible);
}

TEST_F(OnlineRound, AYoungLevelThatFindsTheRoundOverWaitsForTheNextWithTheRoomOpen) {
  roundSeconds = 5;
  const Peer bob = Host("Bob");
  bob->SetRoomProperties({{Properties::kStartTimeKey, 0.f}});
  // With a start time of 0 and a round of 5 seconds, these 6 put the end of the round in the past
  // before Ann arrives.
  Simulate(6);
  Begin();
  EXPECT_FALSE(Shown("RoundEnd"));
  EXPECT_TRUE(bob->CurrentRoom()->isOpen && bob->CurrentRoom()->isVisible);

  // A whole new round fits into this limit, so the end seen here is that of the next one.
  ASSERT_TRUE(StepUntil([] { return Shown("RoundEnd").has_value(); }, 5));
  Settle();
  EXPECT_FALSE(bob->CurrentRoom()->isOpen || bob->CurrentRoom()->isVisible);
}

TEST_F(OnlineRound, TheRoundPaysOnceByTheSumOfTheUnloads) {
  roundSeconds = 12;
  Begin();
  Admit("Bob")->SetLocalProperties({{Properties::kPlayerScores, 500}});
  Admit("Cat")->SetLocalProperties({{Properties::kPlayerScores, 300}});
  // The loads add up to 400, between Cat's 300 and Bob's 500, hence the second place. Counting the
  // last load alone would give 250 and the third.
  for (const int load : {150, 250}) GlobalEvents::OnPlayerUnloadTrunk(load);
  ASSERT_TRUE(StepUntil([] { return Shown("RoundEnd").has_value(); }, 12));
  zq_UIManager::Instance()->Respawn();
  Simulate(2);
  EXPECT_EQ(Shown("Score/Value"), "400");
  EXPECT_EQ(Shown("Place/Value"), "2");
  EXPECT_EQ(Shown("Reward/Value"), "100");
  // A reward paid twice would show 600 here.
  EXPECT_EQ(Shown("Money/Value"), "500");
  EXPECT_FALSE(Shown("Fire")) << "nobody comes back once it is over";
}

TEST_F(OnlineRound, TheRoomsHudShowsAndHidesTheGunControlsTheScopeTheRoundsAndTheCurtain) {
  Begin();
  zq_UIManager& hud = zq_UIManager::Instance();
  const auto shownAll = [](const std::vector<std::string>& paths, bool shown) {
    // Each path is compared with the wanted state, so asking for false demands that all are hidden
    // and not just one.
    return std::ranges::all_of(
        paths, [&](const std::string& path) { return Shown(path).has_value() == shown; });
  };
  const std::vector<std::string> controls{"Fire", "Zoom", "Reload", "HoldBreath"};
  ASSERT_TRUE(shownAll(controls, true));
  hud.DisplayGunButtons(false);
  Step();
  EXPECT_TRUE(shownAll(controls, false));
  hud.DisplayGunButtons(true);
  Step();
  EXPECT_TRUE(shownAll(controls, true));

  EXPECT_FALSE(Shown("Scope/Lens"));
  hud.DisplaySniperScope(true);
  Step();
  EXPECT_TRUE(Shown("Scope/Lens"));
  hud.DisplaySniperScope(false);
  Step();
  EXPECT_FALSE(Shown("Scope/Lens"));

  hud.DisplayAmmo(4, 17);
  Step();
  EXPECT_EQ(Shown("Rounds/Loaded"), "4");
  EXPECT_EQ(Shown("Rounds/Spare"), "17");

  Image& curtain = hud.BlackBackground;
  EXPECT_FALSE(curtain.Object().IsActive());
  hud.StartRoutine(hud.FadeOut(0.5f));
  Simulate(0.25f);
  EXPECT_TRUE(curtain.Object().IsActive());
  // The opacity grows by 1 a second: 0.25 after a quarter of a second, and 0.5 is reached after
  // half a second.
  EXPECT_NEAR(curtain.color.a, 0.25f, 0.02f);
  EXPECT_EQ(curtain.Box().ScreenRect(), Rect(0, 0, Screen::Width(), Screen::Height()));
  Simulate(1);
  EXPECT_EQ(curtain.color.a, 0.5f) << "it stops at the opacity asked for";
  hud.StartRoutine(hud.FadeIn(1));
  Simulate(0.5f);
  // The way back starts from 1 and not from the 0.5 that was showing: 1 - 0.5 leaves 0.5. At 1.1
  // seconds it is 0 and the curtain is switched off.
  EXPECT_NEAR(curtain.color.a, 0.5f, 0.02f);
  Simulate(0.6f);
  EXPECT_FALSE(curtain.Object().IsActive());
  EXPECT_EQ(curtain.color.a, 0);
}

using RoundRules = ChangedAssetsTest;

TEST_F(RoundRules, EachLevelPaysThePlacesOfItsOwnTable) {
  assets.Write("Hunting/Online.json",
               R"({"roundSeconds": 60, "rewards": {"Forest": [30, 10], "Savanna": []}})");
  // The asset is read on construction, so it has to be written first.
  const OnlineSettings settings;
  EXPECT_THAT(settings.RewardsOf("Forest"), testing::ElementsAre(30, 10));
  EXPECT_THAT(settings.RewardsOf("Savanna"), testing::IsEmpty());
  // A level missing from the table pays nothing, just like one with an empty list.
  EXPECT_THAT(settings.RewardsOf("Mountains"), testing::IsEmpty());

  assets.Write("Hunting/Online.json", R"({"roundSeconds": 60, "rewards": {"Forest": [30, -10]}})");
  // One negative reward makes the whole file unacceptable, even though the first place is valid.
  EXPECT_THROW(OnlineSettings{}, JsonError);
}

}  // namespace
}  // namespace tarvik
