/*
 * Raises hunting events, clicks and game-service calls, and checks what comes out as analytics
 * lines, log lines or unlocked achievements. Hit does the hunting: it releases an animal, fires a
 * real shot and steps the world, so the events pass through the game's own code first. Other
 * events, such as a sprung trap, are raised on GlobalEvents directly.
 */
#include <gmock/gmock.h>

#include "data/save/game_data.h"
#include "hunt/events/global_events.h"
#include "hunt/traps/trap.h"
#include "hunt/weapons/bullet.h"
#include "hunt/wildlife/attack_entity.h"
#include "platform/core/service.h"
#include "platform/ui/controls/button.h"
#include "progression/analytics/analytics_senders.h"
#include "progression/games_services/games_settings.h"
#include "progression/games_services/play_games_achievements.h"
#include "progression/games_services/play_games_instance.h"
#include "support/analytics_file.h"
#include "support/meadow_test.h"
#include "support/shots.h"

namespace tarvik {
namespace {

using testing::ElementsAre;

struct ReportsTest : MeadowTest {
  // Holds the bullet and the trap that are passed as event arguments; it is inactive, as neither
  // takes part in the hunt.
  SceneObject& spare = SceneObject::Create("Spare").SetActive(false);
  Bullet& bullet = spare.Add<Bullet>();
  GamesService& service = Service<GamesService>();

  int released = 0;

  /// A real shot into the body, of an animal that stands apart from the others, out of the line.
  Animal& Hit(std::string_view species, int damage) {
    // Animals stand eight units apart: the first of a test at 0, the third at 16.
    Animal& animal = Release(species, kForward * (8.f * released++));
    Step(2);
    Shoot(animal, AnimalHit::HitType::BODY, damage);
    Step(3);
    return animal;
  }
};

TEST_F(ReportsTest, TheHuntsEventsReachAnalyticsWhileTheBridgeIsEnabled) {
  auto& bridge = SceneObject::Create("Analytics").Add<OmbrelAnalyticsManager>();
  Animal& deer = Hit("Deer", 1);
  GlobalEvents::OnAnimalPickedUp(Hit("Hare", 9999));
  GlobalEvents::OnBulletDrop({}, bullet, kZero);
  GlobalEvents::OnTrapActivated(spare.Add<Trap>(),
                                deer.Object().GetInChildren<AnimalAttackEntity>());
  GlobalEvents::OnPlayerHit(deer, 5);
  GlobalEvents::OnPlayerHit({}, 5);
  bridge.SetEnabled(false);
  Hit("Fox", 9999);
  // A lethal shot gives kill_animal without an animal_hit before it. Nothing is listed for the hit
  // on the player by no animal, nor for the Fox, shot after the bridge was disabled.
  EXPECT_THAT(SentEvents(), ElementsAre("animal_hit animal=Deer", "fire_miss gun=unknown",
                                        "kill_animal animal=Hare", "catch_animal animal=Hare",
                                        "fire_miss gun=unknown", "animal_hit_trap animal=Deer",
                                        "player_hit animal=Deer"));
}

TEST_F(ReportsTest, AButtonSendsItsEventOnceForEachClick) {
  SceneObject& object = SceneObject::Create("Button");
  Button& button = object.Add<Button>();
  object.Add<GUIAnalyticsButton>("plain");
  object.Add<GUIAnalyticsButton>("level", "Forest");
  // Switching off and on must not subscribe the senders a second time, or one click would send
  // four events rather than two.
  object.SetActive(false).SetActive(true);
  button.onClick.Raise();
  EXPECT_THAT(SentEvents(), ElementsAre("plain", "level arg=Forest"));
}

TEST_F(ReportsTest, KillsCountTowardsTheAchievementsOfTheirGroup) {
  SceneObject::Create("Games").Add<PlayGamesInstance>();
  SceneObject::Create("Achievements").Add<PlayGamesAchievements>();
  // A wound must not count, and neither must the death of an animal outside the groups.
  Hit("Deer", 1);
  Hit("Crocodile", 99999);
  EXPECT_FALSE(TakeLog("achievement "));

  // Deer and Stag share a group: three and two kills make 5, which unlocks deer_5, leaves deer_10
  // locked and moves deer_100 on by 5 steps.
  for (const char* species : {"Deer", "Stag", "Deer", "Deer", "Stag"}) Hit(species, 9999);
  EXPECT_TRUE(service.IsUnlocked("deer_first") && service.IsUnlocked("deer_5"));
  EXPECT_EQ(service.StepsDone("deer_100"), 5);
  EXPECT_FALSE(service.IsUnlocked("deer_10") || service.IsUnlocked("hare_first"));
  EXPECT_TRUE(TakeLog("Increment achievement deer_25 on 1 step(s) - result:True"));
  for (int type = 0; type < kAnimalTypeCount; ++type) {
    EXPECT_EQ(GamesSettings::Instance().GroupOf(static_cast<AnimalType>(type)) != nullptr,
              type <= 20)
        << type;
  }
}

TEST_F(ReportsTest, WhatGoesOutDependsOnTheSignInAndOnBeingOnline) {
  struct Case {
    bool signedIn, online, autoConnect, scores, unlocks;
  };
  auto& games = SceneObject::Create("Games").Add<PlayGamesInstance>();
  auto& helper = SceneObject::Create("Menu").Add<PlayGamesInstanceHelper>();
  // Being online holds back scores and progress but not the unlock of a signed-in player.
  // Connecting automatically makes up for a missing sign-in only while offline, so the third case
  // sends everything and the fourth nothing.
  for (const Case& c : {Case{true, false, false, true, true},
                        {true, true, true, false, true},
                        {false, false, true, true, true},
                        {false, true, true, false, false},
                        {false, false, false, false, false}}) {
    SCOPED_TRACE(
        Format("signed in {0}, online {1}, connects {2}", c.signedIn, c.online, c.autoConnect));
    helper.Connect();
    if (!c.signedIn) helper.SignOut();
    GameData::SetIsOnline(c.online);
    games.autoConnect = c.autoConnect;
    helper.ReportScore("best_hunt", 70);
    helper.ReportProgress("deer_10", 50);
    helper.UnlockAchievement("yeti");
    EXPECT_EQ(TakeLog("Report score 70 of leaderboard best_hunt - result:True"), c.scores);
    EXPECT_EQ(TakeLog("Report progress 50 of achievement deer_10 - result:True"), c.scores);
    EXPECT_EQ(TakeLog("Unlock achievement yeti - result: True"), c.unlocks);
    // What is held back must not be tried at all; a result of False would mean that it was.
    EXPECT_FALSE(TakeLog("False"));
  }
}

}  // namespace
}  // namespace tarvik
