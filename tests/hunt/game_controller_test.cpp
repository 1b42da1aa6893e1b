/*
 * Plays whole hunts and checks what catching, unloading, driving, shooting, trapping and the
 * on-screen controls leave behind. Keys, touches and direct calls go in, simulated frames run, and
 * then the trunk, money, popups, stored preferences and sent events are read back. What a hunt
 * picks up at its start, such as trailer, gun, trap count or stored layout, is set before Begin().
 * Carcass and Release take offsets from kMiddle, while StandAt takes a place in the world, hence
 * the subtractions of kMiddle. The steering test needs no hunt and runs on the plain engine
 * fixture.
 */
#include <gmock/gmock.h>

#include "data/catalogs/hunting_guns_settings.h"
#include "data/save/player_info.h"
#include "data/save/player_money.h"
#include "data/ui/popups.h"
#include "hunt/cameras/camera_target.h"
#include "hunt/controls/virtual_joistick.h"
#include "hunt/events/global_events.h"
#include "hunt/hud/control_settings.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/player/character_motor.h"
#include "hunt/player/fps_controller.h"
#include "hunt/statistics/session_stats.h"
#include "hunt/statistics/user_statistics.h"
#include "hunt/traps/trap.h"
#include "hunt/weapons/bullet.h"
#include "hunt/weapons/gun_v2.h"
#include "hunt/wildlife/animal_hit.h"
#include "platform/core/format.h"
#include "platform/input/input_feed.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_settings.h"
#include "support/analytics_file.h"
#include "support/fingers.h"
#include "support/hunt_test.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/haulage/car_trunk.h"
#include "vehicles/ui/car_canvas.h"

namespace tarvik {
namespace {

// Adds the questions and moves that several hunts share. Each helper looks its object up anew on
// every call, so it answers for the scene as it is at that moment, and needs the hunt to have
// begun.
struct GameTest : HuntTest {
  int Load() { return Find<CarTrunkController>()->TotalWeight; }
  bool CanCatch() { return hud->catchButton->Object().IsActive(); }
  SceneObject& UnloadButton() { return *FindByName("Hud")->FindChild("Overlay/Unload"); }
  bool UnloadOffered() { return UnloadButton().IsActive(); }
  /// How far the player, or the car he drives, stands from the middle of the unload place.
  float FromUnloadPlace() {
    const SceneObject& mover =
        game->IsPlayerInCar() ? Find<CarController>()->Object() : player->Object();
    // Height is left out, so that the player and the car are measured alike.
    return Distance(Horizontal(mover.Position()), Horizontal(kUnloadPlace));
  }
  /// A kill leaves the body to fall for a moment before it lies still.
  bool FallsAndLies(const Animal& animal) {
    const Rigidbody& body = animal.Object().Get<Rigidbody>();
    // The body must still be moving under physics when asked; one that was frozen from the start
    // would fail here instead of passing as having fallen.
    return animal.IsIn(Animal::AnimalStage::DEAD) && !body.IsKinematic() &&
           StepUntil([&] { return body.IsKinematic(); }, 2.5f);
  }
  /// Holds the key down until the unload button comes, or goes, and then lets go.
  bool HoldUntilUnloadOffered(Key key, bool offered) {
    InputFeed::KeyDown(key);
    const bool reached = StepUntil([&] { return UnloadOffered() == offered; });
    // The key is let go even if the wait failed, so that no later step runs with it held down.
    InputFeed::KeyUp(key);
    return reached;
  }
};

TEST_F(GameTest, ACatchSkipsWhatIsTooHeavyTakesOneThingAndFitsExactly) {
  PlayerInfo::SetCurrentTrailer("cart");
  Begin();
  ASSERT_EQ(game->Tonnage(), 500);
  Animal &heavy = Carcass("Bear", kForward), &exact = Carcass("Deer", kRight),
         &spare = Carcass("Deer", -kRight);
  // The bear is one over the 500 that the cart allows and the first deer fills it exactly. The
  // spare deer shows that one call takes one thing.
  heavy.weight = 501;
  exact.weight = 500;
  game->InteractWithFocusedObjects();
  EXPECT_EQ(Load(), 500);
  EXPECT_TRUE(heavy.Object().IsActive() && spare.Object().IsActive());
  // The popup about the bear comes up although the same call did catch a deer.
  EXPECT_TRUE(UIPopup::Instance()->popupTransform->IsActive());
  // The session counts the reward at the catch, before anything is unloaded.
  EXPECT_EQ(Find<SessionStats>()->Total, exact.reward.rewardMoney);

  const int before = Find<PlayerMoney>()->Money();
  game->UnloadTrunk();
  // The second unload finds the trunk empty and must not pay again.
  game->UnloadTrunk();
  EXPECT_EQ(Find<PlayerMoney>()->Money() - before, exact.reward.rewardMoney);
  EXPECT_EQ(Load(), 0);
}

TEST_F(GameTest, OneUnloadPaysForEveryCatchSinceTheLastAndTheMoneyKeepsIt) {
  Begin();
  const PlayerMoney& money = Find<PlayerMoney>();
  // Read before the first catch, so the final sum also proves that catching alone pays nothing
  // into the purse.
  const int before = money.Money();
  int worth = 0, weight = 0;
  for (const char* species : {"Deer", "Fox", "Hare"}) {
    const Animal& animal = Carcass(species, kRight);
    worth += animal.reward.rewardMoney;
    weight += animal.weight;
    ASSERT_TRUE(CanCatch()) << species;
    Strike(*this, Key::F);
    // The load is compared with a running sum, so a catch that replaced the earlier ones instead
    // of adding to them would fail at the second animal.
    EXPECT_EQ(Load(), weight) << species;
  }

  // He walks back into the ring from beyond its edge.
  StandAt(kUnloadPlace + kForward * 12.f);
  ASSERT_TRUE(HoldUntilUnloadOffered(Key::S, true));
  Tap(*this, UnloadButton());
  EXPECT_EQ(money.Money(), before + worth);
  // The sum on the hud must follow the purse, not just the purse itself change.
  EXPECT_EQ(
      FindByName("Hud")->FindDescendant("Sums")->FindChild("Money/Value")->Get<Text>()->Value(),
      std::to_string(before + worth));
  EXPECT_EQ(Load(), 0);
  EXPECT_FALSE(UnloadOffered());
}

TEST_F(GameTest, LeavingTheUnloadPlaceWithALoadWithdrawsItsButtonAndComingBackOffersItAgain) {
  Begin();
  Carcass("Deer", kRight);
  Strike(*this, Key::F);
  ASSERT_EQ(Load(), 70);
  CarController& car = *Find<CarController>();
  // Beyond the ring, the car facing it and the hunter with his back to it.
  car.Object().SetWorldPose({kUnloadPlace + kForward * 22.f + kUp * 0.15f, Euler(0, 180, 0)});
  StandAt(kUnloadPlace + kForward * 12.f);
  constexpr float kRadius = 10;
  for (const bool byCar : {false, true}) {
    SCOPED_TRACE(byCar ? "by car" : "on foot");
    if (byCar) {
      // Two metres beside the car is near enough for the car key to work.
      StandAt(car.Object().Position() + kRight * 2.f);
      Strike(*this, Key::G);
      ASSERT_TRUE(game->IsPlayerInCar());
    }
    // The hunter has his back to the place and the car faces it, so backwards leads him in, but
    // forwards leads the car in.
    const Key in = byCar ? Key::W : Key::S, out = byCar ? Key::S : Key::W;
    EXPECT_GT(FromUnloadPlace(), kRadius);
    EXPECT_FALSE(UnloadOffered());
    ASSERT_TRUE(HoldUntilUnloadOffered(in, true));
    // Two more seconds with no key held show that the offer lasts and does not flicker at the
    // edge.
    Simulate(2);
    EXPECT_TRUE(UnloadOffered());

    ASSERT_TRUE(HoldUntilUnloadOffered(out, false));
    EXPECT_GT(FromUnloadPlace(), kRadius);
    Simulate(2);
    EXPECT_FALSE(UnloadOffered());

    ASSERT_TRUE(HoldUntilUnloadOffered(in, true));
    // Coming in, the button may appear up to three metres outside the radius, which leaves room
    // for how the ring and the mover's size meet.
    EXPECT_LT(FromUnloadPlace(), kRadius + 3);
    // On foot he goes out again, because the next round begins with no offer. The car stays
    // inside, so that the button is there to be tapped after the loop.
    if (!byCar) {
      ASSERT_TRUE(HoldUntilUnloadOffered(out, false));
    }
  }
  Tap(*this, UnloadButton());
  EXPECT_EQ(Load(), 0);
}

TEST_F(GameTest, ACatchNeedsSomethingWithinReachAndALiveHub) {
  Begin();
  int caught = 0;
  // Held by the scene, so that it goes with it.
  GlobalEvents::onAnimalPickedUp.Add(game, [&caught](Animal&) { ++caught; });
  // Nothing lies within reach yet, so this call must do nothing.
  game->InteractWithFocusedObjects();
  Carcass("Deer", kRight);
  GlobalEvents& hub = GlobalEvents::Instance();
  hub.SetEnabled(false);
  // The deer is in reach but the hub is disabled: the catch fails as a whole and leaves the deer
  // lying, so the same animal can be caught once the hub is back.
  game->InteractWithFocusedObjects();
  EXPECT_EQ(caught, 0);
  hub.SetEnabled(true);
  game->InteractWithFocusedObjects();
  EXPECT_EQ(caught, 1);
  EXPECT_EQ(Load(), 70);
}

TEST_F(GameTest, TheTonnagePopupAsksForAnUnloadOnlyWhenOneWouldHelp) {
  Begin();
  // One over the full tonnage, so the bear does not fit even into an empty car.
  Carcass("Bear", kForward).weight = game->Tonnage() + 1;
  Carcass("Deer", kRight);
  const auto said = [] {
    UIPopup& popup = UIPopup::Instance();
    // A hidden popup counts as silent; otherwise the text of an earlier message could pass for a
    // new one.
    return popup.popupTransform->IsActive() ? popup.message->PlainText() : "";
  };
  // The trunk is empty when this call begins, so the popup speaks of a bigger car, though the deer
  // is taken. The next call begins with 70 aboard, and then the text mentions unloading.
  game->InteractWithFocusedObjects();
  ASSERT_EQ(Load(), 70);
  EXPECT_EQ(said(), "Your car is too small for this animal. Buy a trailer or a bigger car.");
  game->InteractWithFocusedObjects();
  EXPECT_THAT(said(), testing::HasSubstr("Unload first"));
}

// The parameter is a row number in the table of cases inside the test.
struct EquipmentTest : GameTest, testing::WithParamInterface<int> {};

TEST_P(EquipmentTest, AHuntReportsTheGunThatIsTakenAndItsPaint) {
  const struct {
    std::optional<std::string> chosen;
    const char *gun, *paint;
  } cases[] = {{std::nullopt, "bolt_rifle", "none"}, {"shotgun", "shotgun", "winter"}};
  // With no gun chosen the hunt falls back to the bolt rifle. The choice has to be stored before
  // Begin(), since the events are sent as the hunt starts.
  const auto& [chosen, gun, paint] = cases[GetParam()];
  PlayerInfo::SetCurrentGun(chosen);
  // Only the chosen gun's paint counts.
  HuntingGunsSettings::Instance().FindById("shotgun")->SetCurrentSkinIndex(2);
  Begin();
  // Other events may be sent as well; only these three have to be among them.
  EXPECT_THAT(SentEvents(), testing::IsSupersetOf({Format("use_gun gun={0}", gun),
                                                   Format("use_skin skin={0} : {1}", gun, paint),
                                                   std::string("use_trailer trailer=")}));
}

// Range(0, 2) yields 0 and 1, one for each row; a new row needs a higher end.
INSTANTIATE_TEST_SUITE_P(EachChoice, EquipmentTest, testing::Range(0, 2));

TEST_F(GameTest, WhatIsEatenOrLeftBehindLeavesTheReach) {
  Begin();
  // The hare is destroyed while in reach, so a catch that still remembered it would touch a dead
  // object instead of taking the deer.
  Carcass("Hare", kForward).Object().Destroy();
  Carcass("Deer", kRight);
  game->InteractWithFocusedObjects();
  EXPECT_EQ(Load(), 70);

  StandAt(kCar - kRight * 2.f);
  // Three metres to the left of the car, which is one metre from where he stands.
  Carcass("Deer", kCar - kMiddle - kRight * 3.f);
  ASSERT_TRUE(CanCatch());
  game->EnterCar();
  InputFeed::KeyDown(Key::W);
  // Three seconds of driving carry him away from the deer. He leaves it without walking out of
  // reach, so the reach has to be cleared all the same.
  Simulate(3);
  InputFeed::KeyUp(Key::W);
  game->ExitCar();
  Step(4);
  EXPECT_FALSE(CanCatch());
  game->InteractWithFocusedObjects();
  EXPECT_EQ(Load(), 70);
}

TEST_F(GameTest, TheCarKeyGetsInAndOutOnceEachAndLeavesTheHudRight) {
  Begin();
  Strike(*this, Key::G);
  EXPECT_FALSE(game->IsPlayerInCar()) << "the car is out of reach";
  StandAt(kCar - kRight * 2.f);
  // Zoomed in before the drive, so that the factor of 1 checked after it shows that getting in has
  // ended the zoom.
  hud->OnZoomPressed();
  for (const bool inside : {true, false}) {
    Strike(*this, Key::G);
    // A single press must count once: if it were taken again in the next frame, he would be back
    // where he was.
    Step(2);
    EXPECT_EQ(game->IsPlayerInCar(), inside);
    EXPECT_EQ(game->carCanvas->Object().IsActive(), inside);
    EXPECT_EQ(hud->Object().IsActive(), !inside);
    EXPECT_EQ(Find<CarController>()->IsEngineRunning(), inside);
  }
  EXPECT_EQ(Gun().GetZoomFactor(), 1);

  // With the car closed the key neither lets him in nor opens it.
  Find<Kova_EnterExitCar>()->IsOpened = false;
  Strike(*this, Key::G);
  EXPECT_FALSE(game->IsPlayerInCar() || Find<Kova_EnterExitCar>()->IsOpened);
}

TEST_F(GameTest, AReloadThatADriveBreaksOffIsAnnouncedAsOver) {
  Begin();
  StandAt(kCar - kRight * 2.f);
  std::vector<bool> told;
  Gun().onReloading.Add(zone, [&](bool reloading) { told.push_back(reloading); });
  Gun().infinityPack = true;
  hud->OnReloadPressed();
  // Getting in cuts the reload short. Listeners must still hear the end, or whatever waits for it
  // would go on showing a reload.
  game->EnterCar();
  EXPECT_EQ(told, (std::vector{true, false}));
}

TEST_F(GameTest, ADeerThatWalksIntoTheParkedCarLivesAndABlowOfJustItsHealthKillsOneItRunsInto) {
  Begin();
  int hits = 0;
  GlobalEvents::onAnimalHit.Add(zone, [&hits] { ++hits; });
  const CarController& car = *Find<CarController>();
  const Vec3 ahead = Horizontal(car.Object().Forward());
  const Vec3 side = Cross(kUp, ahead);
  Animal& passer = Release("Deer", kCar - kMiddle + side * 3.f);
  for (int frame = 0; frame < 90; ++frame) {
    // Ninety steps of 0.07 make 6.3 metres, from 3 on one side of the car to about -3.3 on the
    // other. Being beyond -2 proves that the deer went across and was not stopped.
    passer.Object().Move(-side * 0.07f);
    Step();
  }
  EXPECT_LT(Dot(passer.Object().Position() - kCar, side), -2);
  EXPECT_EQ(passer.currentHealth, passer.maxHealth);

  StandAt(kCar - kRight * 2.f);
  game->EnterCar();
  Animal& deer = Release("Deer", kCar - kMiddle + ahead * 25.f);
  deer.escapeLayerMask = {};
  // The blow is the car's weight beyond the deer's.
  deer.currentHealth = static_cast<int>(car.Body().Mass() - deer.Object().Get<Rigidbody>()->Mass());
  InputFeed::KeyDown(Key::W);
  EXPECT_TRUE(StepUntil([&] { return deer.IsDead(); }));
  InputFeed::KeyUp(Key::W);
  EXPECT_GT(Length(car.Body().Velocity()), 5);
  // Exactly zero shows that the blow was the difference of the two masses; one point of health
  // more would have left it alive.
  EXPECT_EQ(deer.currentHealth, 0);
  EXPECT_TRUE(FallsAndLies(deer));
  // Neither walking into the car nor being run over is announced as an animal hit.
  EXPECT_EQ(hits, 0);

  // The car is left to roll out before he gets off.
  ASSERT_TRUE(StepUntil([&] { return Length(car.Body().Velocity()) < 0.5f; }));
  game->ExitCar();
  StandAt(deer.Object().Position() - kRight * 1.5f);
  ASSERT_TRUE(CanCatch());
  game->InteractWithFocusedObjects();
  EXPECT_FALSE(deer.Object().IsActive());
  EXPECT_EQ(Load(), 70);
}

TEST_F(GameTest, AShotThatTakesJustAnAnimalsHealthKillsItAndOneAPointShortLeavesItStanding) {
  Begin();
  // The cast drops any fraction, so the health set below is compared in whole points.
  const int shot =
      static_cast<int>(Gun().GetDamage() * HuntingGunsSettings::Instance().damageMultiplier);
  // The survivor comes first: one point above the shot leaves 1, an equal amount leaves 0 and
  // kills.
  for (const int spare : {1, 0}) {
    SCOPED_TRACE(spare);
    Animal& moose = Release("Elch", {0, 0, 18});
    // Wherever the bullet strikes, it deals the gun's damage.
    for (AnimalHit& part : moose.Object().GetAllInChildren<AnimalHit>())
      part.type = AnimalHit::HitType::BODY;
    moose.currentHealth = shot + spare;
    PullTrigger();
    EXPECT_EQ(moose.currentHealth, spare);
    if (spare == 0) {
      EXPECT_TRUE(FallsAndLies(moose));
    } else {
      EXPECT_TRUE(moose.IsIn(Animal::AnimalStage::HIT));
      // Taken out of the way, since the next moose is released at the same spot and the bullet has
      // to reach that one.
      moose.Object().SetActive(false);
      // Till the bolt is worked again.
      Simulate(2);
    }
  }
  StandAt(kMiddle + kForward * 18.f - kRight * 1.5f);
  EXPECT_TRUE(CanCatch());
}

TEST_F(GameTest, TwoLethalBlowsAreOneDeathAndTakeTheScopeFromHisEye) {
  Begin();
  hud->OnZoomPressed();
  ASSERT_TRUE(Gun().scope->Object().IsActive());
  int deaths = 0;
  game->onPlayerDead.Add([&] { ++deaths; });
  GlobalEvents::OnPlayerHit(nullptr, 100);
  // The first blow already kills; the second arrives at a dead player and must not report another
  // death.
  GlobalEvents::OnPlayerHit(nullptr, 100);
  Simulate(2);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(Gun().scope->Object().IsActive());
  // Two seconds after the death the camera looks straight up.
  EXPECT_TRUE(Near(player->fpsController->FPSmain->Forward(), kUp, 0.05f));
}

TEST_F(GameTest, ATrapCostsOneOnlyWhenThePlayerStandsStillForIt) {
  PlayerInfo::SetTrapsCount(1);
  Begin();
  game->SpawnTrap();
  // Moving off right after the press breaks the laying off, so after four seconds the trap is
  // still in stock.
  StandAt(kMiddle + kRight * 1.5f);
  Simulate(4);
  EXPECT_EQ(PlayerInfo::TrapsCount(), 1);
  // The first press lays the only trap and uses it up. The second finds none left, so the scene
  // holds one trap and the button is dead.
  for (int press = 0; press < 2; ++press) {
    game->SpawnTrap();
    Simulate(4);
  }
  EXPECT_EQ(FindAll<Trap>().size(), 1u);
  EXPECT_EQ(PlayerInfo::TrapsCount(), 0);
  EXPECT_FALSE(hud->trapPlaceButton->interactable);
}

TEST_F(GameTest, HoweverOftenItsSceneLoadsAKillCountsOnce) {
  Begin();
  // As the next load of the level brings its own.
  SceneObject::Create("Statistics").Add<UserStatistics>();
  Step();
  Animal& moose = Release("Elch", {0, 0, 18});
  // One point of health makes any hit lethal, as this test is about the count and not the damage.
  moose.currentHealth = 1;
  PullTrigger();
  ASSERT_TRUE(moose.IsDead());
  EXPECT_EQ(UserStatistics::GetKilledAnimals(AnimalType::Elch), 1);
  // The duplicate must not take the shared instance down with it.
  EXPECT_TRUE(UserStatistics::Instance());
}

TEST_F(GameTest, TheStickSprintsAlikeInEveryDirectionWhileAnotherFingerAims) {
  Begin();
  const Vec2 stick = Widget::Of(hud->Object().FindDescendant("Stick")).ScreenRect().Center();
  // Finger 1 holds the stick upwards while finger 2 rests elsewhere on the screen, ready to aim.
  InputFeed::TouchDown(1, stick + Vec2(0, 40));
  InputFeed::TouchDown(2, {700, 400});
  const CharacterMotor& motor = player->Object().Get<CharacterMotor>();
  // Before a second is over he still moves at walking speed; holding the stick for longer brings
  // the sprint, above 2.5 times that.
  Simulate(0.9f);
  EXPECT_NEAR(Length(motor.Velocity), motor.maxForwardSpeed, 0.1f);
  Simulate(2);
  const float northwards = Length(motor.Velocity);
  EXPECT_GT(northwards, motor.maxForwardSpeed * 2.5f);

  // The aiming finger turns him, so the same push on the stick now leads mostly along x. The speed
  // has to stay what it was northwards.
  InputFeed::TouchMove(2, {1270, 400});
  Simulate(2);
  EXPECT_GT(motor.Velocity.x, motor.Velocity.z);
  EXPECT_NEAR(Length(motor.Velocity), northwards, 0.3f);
  InputFeed::TouchUp(1, stick);
  Simulate(1);
  EXPECT_NEAR(Length(motor.Velocity), 0, 0.05f);
}

TEST_F(GameTest, ALayoutMovesTheButtonsAndOneBeyondTheListIsLeftAlone) {
  Preferences::SetInt("fps_gui_settings", 7);
  Begin();
  // Layout 7 is beyond the list: the stored number is kept as it is and the fire button stays in
  // the right half.
  EXPECT_EQ(Preferences::GetInt("fps_gui_settings", 0), 7);
  EXPECT_GT(hud->fireButton->Box().ScreenRect().x, Screen::Width() / 2);
  EXPECT_FLOAT_EQ(FPSController::AimSenstivity, 1.15f);

  hud->Object().Get<FPSGUISettings>()->ShowSettings();
  Step();
  // Choosing a layout stores its number and moves the button at once, without a new load.
  Tap(*this, hud->Object().FindDescendant("LeftFire"));
  EXPECT_EQ(Preferences::GetInt("fps_gui_settings", 0), 1);
  EXPECT_LT(hud->fireButton->Box().ScreenRect().x, Screen::Width() / 2);
}

using SteeringTest = EngineTest;

TEST_F(SteeringTest, AModeIsStoredAndOnlyAKnownOneChangesTheSteering) {
  Preferences::SetInt("car_gui_settings", 2);
  CarGUISettings& panel = SceneObject::Create("Steering").Add<CarGUISettings>();
  const VehicleSettings& steering = VehicleSettings::Instance();
  // The stored mode 2 is in force as soon as the panel is added.
  EXPECT_TRUE(steering.steerByWheel && !steering.steerByTilt);
  const struct {
    int mode;
    // The order of rows matters: 5 is unknown, so it is stored but leaves the steering that mode 0
    // has just set.
    bool tilt, wheel;
  } cases[] = {{0, true, false}, {5, true, false}, {1, false, false}, {2, false, true}};
  for (const auto& [mode, tilt, wheel] : cases) {
    panel.ApplySettings(mode);
    EXPECT_EQ(Preferences::GetInt("car_gui_settings", -1), mode);
    EXPECT_EQ(steering.steerByTilt, tilt) << mode;
    EXPECT_EQ(steering.steerByWheel, wheel) << mode;
  }
}

TEST_F(GameTest, AMarkerTellsTheDistanceAndWaitsAtTheSideOfWhatIsBehind) {
  Begin();
  SceneObject& spot = SceneObject::Create("Spot");
  const CameraTargetController& marker =
      CameraTarget::AddTarget(spot, "Spot", true, false).controller;
  const struct {
    Vec3 offset;
    const char* distance;
    // Where the marker should stand: 0 is the middle of the screen, 1 the right edge and -1 the
    // left edge, which the formula below turns into a half, the whole or none of the width.
    int side;
  } cases[] = {
      {{0, 0, 150.7f}, "150m", 0}, {{20, 0, -1234}, "1.2km", 1}, {{-20, 0, -200}, "0.2km", -1}};
  // 150.7 is cut to 150m. A point 20 aside and 200 behind is about 201 metres away and reads
  // 0.2km, so the unit has changed by then.
  for (const auto& [offset, distance, side] : cases) {
    spot.SetPosition(player->fpsController->FPSmain->Position() + offset);
    Step();
    EXPECT_EQ(marker.distanceText->Value(), distance);
    // At a side it keeps clear of the buttons there.
    EXPECT_NEAR(marker.Object().Position().x, Screen::Width() * (1 + side) / 2,
                side == 0 ? 2 : Screen::Width() / 6);
  }
}

TEST_F(GameTest, MarkersThatWaitAtOnePointSpreadClearOfOneAnotherAndOfThePanels) {
  Begin();
  const Vec3 eye = player->fpsController->FPSmain->Position();
  const CameraTargetManager& manager = Find<CameraTargetManager>();
  std::vector<Ref<CameraTargetController>> markers;
  // Three points lie behind to the left and two far to the right, so their markers crowd together
  // at the sides; the last lies ahead in view.
  for (const Vec3& offset : {Vec3(-30, 0, -200), Vec3(-40, 0, -250), Vec3(-20, 0, -150),
                             Vec3(90, 0, 2), Vec3(95, 0, 0), Vec3(-20, -2, 40)}) {
    SceneObject& spot = SceneObject::Create("Spot").SetPosition(eye + offset);
    markers.push_back(CameraTarget::AddTarget(spot, "Unload here", true, false).controller);
  }
  Step(3);
  std::vector<Rect> taken;
  for (const Ref<SceneObject>& panel : manager.panels) {
    // An entry may be empty or switched off, and then it takes no room.
    if (panel && panel->IsActive()) taken.push_back(Widget::Of(*panel).ScreenRect());
  }
  for (const Ref<CameraTargetController>& marker : markers) {
    const Rect rect = Widget::Of(marker->Object()).ScreenRect();
    for (const Rect& other : taken) EXPECT_FALSE(rect.Overlaps(other)) << rect.x << ", " << rect.y;
    // Each rectangle joins the list after its own check, so every marker is compared with the
    // panels and with all markers before it, and no pair is missed.
    taken.push_back(rect);
  }
  // The one in plain view stays on its point.
  const Vec2 inView = markers.back()->CorrectScreenPos();
  EXPECT_TRUE(Near(markers.back()->Object().Position(), {inView, 0}));
}

TEST_F(GameTest, WhileTheSettingsAreOpenTheStickIsDeadAndTheOverlayIsHidden) {
  Begin();
  const SceneObject& overlay = Find<GameUIHolder>()->disableObjects.at(0);
  FPSGUISettings& settings = hud->Object().Get<FPSGUISettings>();
  const CharacterMotor& motor = player->Object().Get<CharacterMotor>();
  const Vec2 stick = ScreenCenter(hud->Object().FindDescendant("Stick"));
  // Open comes first, so the second round also shows that closing gives the stick back.
  for (const bool open : {true, false}) {
    open ? settings.ShowSettings() : settings.HideSettings();
    Step();
    EXPECT_EQ(overlay.IsActive(), !open);
    // The stick reads the fingers itself, under the panel as well.
    InputFeed::TouchDown(1, stick + Vec2(0, 40));
    Simulate(1);
    EXPECT_EQ(Length(motor.Velocity) > 1, !open) << open;
    InputFeed::TouchUp(1, stick);
    // He gets a second to come to rest, or the speed left over would spoil the next round.
    Simulate(1);
  }
}

TEST_F(GameTest, TheStickFollowsTheNearestFingerWithinItsRimAndLetsGoOfAJump) {
  Begin();
  VirtualJoistick& stick = hud->Object().GetInChildren<VirtualJoistick>();
  std::vector<Vec3> told;
  stick.onPositionUpdate.Add([&](Vec3 direction) { told.push_back(direction); });
  Widget& pad = Widget::Of(hud->Object().FindDescendant("Stick"));
  const SceneObject& thumb = hud->Object().FindDescendant("Thumb");
  const Rect onScreen = pad.ScreenRect();
  // One whole pad size beyond the corner, and so still nearer to it than to the middle of the pad.
  const Vec2 centre = onScreen.Center(), far = onScreen.Max() + onScreen.Size();

  InputFeed::TouchDown(1, centre + Vec2(10, 10));
  Step();
  // Another finger aims, far from the thumb but nearer the corner that the first makes for.
  InputFeed::TouchDown(2, far);
  // Eight moves of a sixteenth of the pad each end at its corner. The strides are short enough to
  // be followed as one finger.
  for (int step = 1; step <= 8; ++step) {
    InputFeed::TouchMove(1, centre + onScreen.Size() * (step / 16.f));
    Step();
  }
  EXPECT_TRUE(stick.Pressed());
  // The corner is about 1.41 half-widths from the middle, so the thumb is held back at the rim,
  // while the direction told is the plain diagonal of length 1.
  EXPECT_NEAR(Distance(thumb.LocalPosition(), Vec3(pad.LocalRect().Center(), 0)), pad.Size().x / 2,
              0.5f);
  EXPECT_TRUE(Near(told.back(), Normalized(Vec3(1, 1, 0)), 0.01f));

  // A leap across the screen is taken for another finger.
  const Vec2 leap{Screen::Width() - 5.f, centre.y};
  InputFeed::TouchMove(1, leap);
  Step();
  EXPECT_FALSE(stick.Pressed());
  // Letting go is itself told, as a zero direction; without it the listener would keep the last
  // push.
  EXPECT_EQ(told.back(), kZero);
  InputFeed::TouchUp(1, leap);
  InputFeed::TouchUp(2, far);
  Step(2);
  EXPECT_EQ(told.back(), kZero);
  EXPECT_TRUE(Near(thumb.LocalPosition(), Vec3(pad.LocalRect().Center(), 0), 0.01f));
}

}  // namespace
}  // namespace tarvik
