/*
 * Plays whole hunts through the running game, from the camp to the kill, the haul and the pay.
 * Tests that need a certain herd or save set it up before Start, and Arrive comes before anything
 * is done in the forest. A Thing holds what was read at one moment, so Track is asked again
 * wherever an animal may have moved, fallen or been taken away. Screenshots are taken along the
 * way, but the checks rest on texts, widgets and values read from the scene.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "data/catalogs/hunting_guns_settings.h"
#include "data/save/player_info.h"
#include "journeys/support/hunter.h"
#include "platform/storage/preferences.h"

namespace tarvik {
namespace {

using Message = Tester::Message;
using testing::ElementsAre;

/// Leaves the forest with one herd of this kind, where the first herd stands.
void KeepOnly(Hunter& hunter, const char* species, int count) {
  hunter.ChangeAsset("Levels/Forest.json", [&](Message& level) {
    // The herd is copied whole and only species and count are overwritten, so its place and other
    // fields stay as the level has them.
    Message herd = level["herds"][0];
    herd.update({{"species", species}, {"count", count}});

    level["herds"] = Message::array({herd});
  });
}

/// The track's first waypoints beyond the camp.
std::vector<Vec3> TrackUpTo(Hunter& hunter, size_t last) {
  const std::vector<Tester::Thing> waypoints = hunter.FindAll("Waypoint");
  std::vector<Vec3> route;
  // Index 0 is the camp's own waypoint and is left out: a last of 6 gives waypoints 1 to 6. On a
  // track with fewer, at() throws.
  for (size_t i = 1; i <= last; ++i) route.push_back(waypoints.at(i).position);
  return route;
}

TEST(HuntJourney, TheKeysShowBesideTheButtonsOnlyWhileThePlayerUsesKeys) {
  Hunter ann;
  ann.Start("Forest");
  ann.Arrive();
  // Each call also checks that the two key labels and the mouse hint agree, so the answer for one
  // holds for all three.
  const auto keysShown = [&] {
    const bool fire = ann.Sees("Fire/Key"), pause = ann.Sees("PauseButton/Key");
    EXPECT_EQ(fire, pause);
    EXPECT_EQ(fire, ann.Sees("MouseHint"));
    return fire;
  };
  ann.Press("L");
  EXPECT_TRUE(keysShown());
  ann.TapAt({640, 200});
  // The tap takes a frame to reach the screen.
  ann.Step();
  EXPECT_FALSE(keysShown());
  ann.Screenshot("hunt_touched");
  ann.Press("L");
  EXPECT_TRUE(keysShown());
}

TEST(HuntJourney, TheSteeringPanelOpensOnTheFirstDriveAndNotAgain) {
  Hunter ann;
  ann.Start();
  ann.Quit();
  // Without this key the next drive counts as the first one, which is what opens the panel.
  ann.PrepareSave([] { Preferences::DeleteKey("car_gui_settings"); });
  ann.Start("Forest");
  ann.Arrive();
  // He walks up and gets in step by step instead of through GetIn, because the panel comes up in
  // the middle and has to be closed by hand.
  ann.AimAt(ann.OwnCar().position + kUp);
  ann.WalkTo(ann.OwnCar().position, 4);
  ann.Tap("EnterCar");
  ann.Tap("CarControls/Panel/Body/Done");
  ann.WaitFor("Gas");
  // Closing the panel here leads straight to driving. It was not opened from the pause, so the
  // pause must not appear.
  EXPECT_FALSE(ann.Sees("Resume"));
  ann.Tap("ExitCar");
  ann.GetIn();
  EXPECT_FALSE(ann.Sees("CarControls/Panel/Body/Done"));
}

TEST(HuntJourney, TheControlsOpenedFromThePauseGoBackToItHoweverTheyAreClosed) {
  Hunter ann;
  ann.Start("Forest");
  ann.Arrive();
  const std::vector<std::function<void(const std::string&)>> closings = {
      [&](const std::string& panel) { ann.Tap(panel + "/Panel/Body/Done"); },
      [&](const std::string& panel) { ann.Tap(panel + "/Panel/Header/Close"); },
      [&](const std::string&) { ann.Press("Escape"); }};
  for (const std::string panel : {"FootControls", "CarControls"}) {
    // The pause offers the controls for what the player is doing, so the second round has to be
    // played from the car.
    if (panel == "CarControls") ann.GetIn();
    // Two panels and three ways to close make six rounds. Each one ends back in the hunt, so that
    // the next can begin with the pause button.
    for (size_t closing = 0; closing < closings.size(); ++closing) {
      ann.Tap("PauseButton");
      ann.Tap("Controls");
      ann.WaitFor(panel + "/Panel/Body/Done");
      closings[closing](panel);
      ann.WaitFor("Resume");
      EXPECT_FALSE(ann.Sees(panel + "/Panel/Body/Done")) << panel << ", closing " << closing;
      ann.Tap("Resume");
      ann.Step();
      EXPECT_FALSE(ann.Sees("Resume")) << panel << ", closing " << closing;
    }
  }
}

TEST(HuntJourney, ADeerIsShotHauledAndPaidForAndThePayIsThereAfterARestart) {
  Hunter ann;
  ann.Start("Forest");
  ann.Arrive();
  ann.Screenshot("hunt_camp");

  const Tester::Thing deer = ann.Nearest("Deer");
  ann.AimAt(deer.position + kUp);
  ann.Tap("Zoom");
  ann.Wait(1.2f);
  ann.Screenshot("hunt_scope");
  ann.Shoot(deer);
  // Zoom is a toggle, and whether the scope is still up after the shot is not known. It is tapped
  // until the range reading is gone, with time between taps for the scope to move.
  ann.WaitUntil("the scope to be put away", [&] {
    ann.Tap("Zoom");
    ann.Wait(0.6f);
    return !ann.Sees("Range");
  });
  // The deer may have fallen away from where it was first read, so its place is asked for again
  // before each move.
  ann.AimAt(ann.Track(deer).value().position);
  ann.WalkTo(ann.Track(deer).value().position, 5);
  ann.AimAt(ann.Track(deer).value().position);
  ann.Screenshot("hunt_kill");
  ann.Catch(deer);
  // The deer adds 70 to the load and 150 to its worth, but the money stays at 0 until it is
  // unloaded.
  EXPECT_EQ(ann.TextOf("Load/Bar/Value"), "70 / 300");
  EXPECT_EQ(ann.TextOf("Status/Sums/Worth/Value"), "150");
  EXPECT_EQ(ann.TextOf("Status/Sums/Money/Value"), "0");

  ann.GetIn();
  // Unload is not offered at the camp; the sixth waypoint brings the car to where it is.
  EXPECT_FALSE(ann.Sees("Unload"));
  ann.Drive(TrackUpTo(ann, 6));
  ann.Screenshot("hunt_unload_place");
  ann.Tap("Unload");
  ann.Wait(2);
  EXPECT_EQ(ann.TextOf("Load/Bar/Value"), "0 / 300");
  EXPECT_EQ(ann.TextOf("Status/Sums/Money/Value"), "150");

  ann.Restart();
  EXPECT_EQ(ann.TextOf("Money/Value"), "150");
}

TEST(HuntJourney, AQuestIsFinishedInTheHuntPaidOnceAndOfferedAgainADayLater) {
  Hunter ann;
  // Three deer are enough for a quest that asks for two.
  KeepOnly(ann, "Deer", 3);
  ann.Start();
  for (const char* widget :
       {"Quests", "quest_deer_first/Actions/Offered/Start", "Close", "Hunt", "Forest/Alone"})
    ann.Tap(widget);
  ann.WaitForScene("Forest");
  ann.Arrive();
  ann.Shoot(ann.Nearest("Deer"));
  EXPECT_EQ(ann.TextOf("Running/Progress"), "1 / 2");
  ann.Shoot(ann.Nearest("Deer"));
  ann.WaitFor("Display/Collect");
  ann.Screenshot("quest_finished");
  ann.Tap("Display/Collect");
  EXPECT_FALSE(ann.Sees("Display/Collect"));

  ann.Restart();
  // The 300 is the quest's pay alone, as neither deer was caught and unloaded.
  EXPECT_EQ(ann.TextOf("Money/Value"), "300");
  ann.Tap("Quests");
  ann.Wait(0.5f);
  // The wait is a full day, of which only seconds have passed, so the countdown has just dropped
  // below 24 hours.
  EXPECT_TRUE(ann.TextOf("quest_deer_first/Actions/Locked/Wait/Countdown").starts_with("23:59:"));
  EXPECT_FALSE(ann.Sees("quest_deer_first/Actions/Finished/Collect"));
  EXPECT_FALSE(ann.Sees("quest_deer_first/Actions/Offered/Start"));

  ann.utcSeconds += 24 * 3600;
  ann.Restart();
  // After a day the daily gift opens first and has to be claimed and closed before the quests can
  // be reached.
  for (const char* widget : {"Claim", "Close", "Quests", "quest_deer_first/Actions/Offered/Start"})
    ann.Tap(widget);
  // The quest starts over from nothing; the two kills of the first time do not count again.
  EXPECT_EQ(ann.TextOf("quest_deer_first/Actions/Running/Progress"), "0/2");
}

TEST(HuntJourney, AnAnimalTooHeavyForTheCarIsRefusedAndStaysWhereItFell) {
  Hunter ann;
  KeepOnly(ann, "Giraffe", 1);
  ann.Start("Forest");
  ann.Arrive();
  const Tester::Thing giraffe = ann.Shoot(ann.Nearest("Giraffe"));
  ann.Catch(giraffe);
  ann.WaitFor("Too heavy");
  ann.Wait(0.5f);
  ann.Screenshot("hunt_too_heavy");
  EXPECT_EQ(ann.TextOf("Message/Text"),
            "Your car is too small for this animal. Buy a trailer or a bigger car.");
  EXPECT_EQ(ann.TextOf("Load/Bar/Value"), "0 / 300");
  // A refused animal is not lost: it is still in the scene and can still be caught later.
  EXPECT_TRUE(ann.Track(giraffe));
  EXPECT_TRUE(ann.Sees("Catch"));
}

TEST(HuntJourney, ADeerThatTheCarRunsIntoFallsAndIsCaughtFromTheRoad) {
  Hunter ann;
  KeepOnly(ann, "Deer", 1);
  // One that does not see the car coming, and stays in its way.
  ann.ChangeAsset("Hunting/Species.json", [](Message& species) {
    for (Message& row : species["species"]) {
      if (row["name"] == "Deer") row["fleesWithin"] = 0;
    }
  });
  ann.Start("Forest");
  ann.Arrive();
  const Tester::Thing deer = ann.Nearest("Deer");
  ann.GetIn();
  const Vec3 start = ann.OwnCar().position;
  // The second goal lies 20 beyond the deer on the same line, so the car is not already stopping
  // when it reaches the animal. With the deer 30 away, the drive goes on to 50.
  const Vec3 beyond = deer.position + Normalized(Horizontal(deer.position - start)) * 20.f;
  // Stays empty until the deer is found with no health left, and then holds the speed of that
  // moment. The first condition in the callback keeps later calls from overwriting it.
  std::optional<float> speedAtTheBlow;
  ann.Drive({deer.position, beyond}, [&] {
    if (speedAtTheBlow || ann.Track(deer).value()["health"] > 0) return;
    speedAtTheBlow = ann.OwnCar()["speed"].get<float>();
    ann.Screenshot("hunt_run_over");
  });
  // Stops the test if the deer was never killed, since the value is read right after.
  ASSERT_TRUE(speedAtTheBlow);
  EXPECT_GT(*speedAtTheBlow, 3);

  ann.Tap("ExitCar");
  ann.AimAt(ann.Track(deer).value().position);
  ann.Screenshot("hunt_run_over_fallen");
  ann.Catch(deer);
  EXPECT_EQ(ann.TextOf("Load/Bar/Value"), "70 / 300");
  EXPECT_EQ(ann.TextOf("Status/Sums/Worth/Value"), "150");
  ann.Screenshot("hunt_run_over_caught");
}

TEST(HuntJourney, ARifleHeldThroughItsReloadFiresAgainOnlyWhenPressedAnew) {
  Hunter ann;
  // Six rounds are five in the magazine and one to spare, which reads as "5 / 1".
  ann.PrepareSave([] { HuntingGunsSettings::Instance().FindById("bolt_rifle")->SetAmmo(6); });
  ann.Start("Forest");
  ann.Arrive();
  ASSERT_EQ(ann.TextOf("Ammo"), "5 / 1");
  for (int shot = 0; shot < 5; ++shot) {
    // The wait gives the rifle time to be ready, so that each of the five taps fires.
    ann.Wait(1.5f);
    ann.Tap("Fire");
  }
  ASSERT_EQ(ann.TextOf("Ammo"), "0 / 1");
  // The button stays down while the last round is loaded. Had the hold fired it, the count would
  // be "0 / 0" and not "1 / 0"; only the fresh tap below may do that.
  ann.Hold("Fire", 5);
  EXPECT_EQ(ann.TextOf("Ammo"), "1 / 0");
  ann.Screenshot("hunt_held_through_reload");
  ann.Tap("Fire");
  ann.Wait(0.5f);
  EXPECT_EQ(ann.TextOf("Ammo"), "0 / 0");
}

TEST(HuntJourney, ATrapSetAmongTheGameKillsWhatStepsIntoIt) {
  Hunter ann;
  KeepOnly(ann, "Deer", 4);
  ann.PrepareSave([] { PlayerInfo::SetTrapsCount(2); });
  ann.Start("Forest");
  ann.Arrive();
  // Both places are noted at the start: the camp to go back to, and the spot where a deer stands
  // now, which will have moved on by the time he gets there.
  const Vec3 camp = ann.Position(), glade = ann.Nearest("Deer").position;
  ann.AimAt(glade);
  ann.WalkTo(glade);
  ann.Tap("SetTrap");
  const Vec3 trap = ann.Find("Trap").position;
  ann.WaitFor("SetTrap/Traps");
  // He goes back to within 10 of the camp, because deer flee from a hunter nearby and would not
  // come to the trap.
  ann.WalkTo(camp, 10);

  std::optional<Tester::Thing> victim;
  ann.WaitUntil(
      "a deer to be trapped",
      [&] {
        // Time passes inside the condition, so the herd is looked over about once a second.
        ann.Wait(1);
        for (const Tester::Thing& deer : ann.FindAll("Animal")) {
          if (deer["health"] <= 0) victim = deer;
        }
        return victim.has_value();
      },
      300);
  // A deer that died far from the trap would not be its kill.
  EXPECT_LT(Distance(victim->position, trap), 4);
  // The sprung trap has its one marker.
  std::vector<std::string> markers;
  for (const Tester::Widget& widget : ann.Widgets()) {
    if (widget.path.ends_with("Markers/Marker/Title")) markers.push_back(widget.text);
  }
  EXPECT_EQ(markers.size(), 1) << testing::PrintToString(markers);
  ann.Catch(*victim);
  // The press goes to the sprung trap when that came within reach first.
  if (ann.Track(*victim)) ann.Tap("Catch");
  EXPECT_EQ(ann.TextOf("Status/Sums/Worth/Value"), "150");
}

TEST(HuntJourney, AHunterKilledByABearStartsAgain) {
  Hunter ann;
  KeepOnly(ann, "Bear", 2);
  ann.Start("Forest");
  ann.Arrive();
  const Vec3 camp = ann.Position();
  ann.AimAt(ann.Nearest("Bear").position + kUp);
  ann.WalkTo(ann.Nearest("Bear").position, 15);
  ann.WaitUntil(
      "a wound", [&] { return ann.Self()["health"] < 100; }, 120);
  ann.Screenshot("hunt_attacked");
  // Gives 0 when the fill is not on the screen, so an emptied bar and a missing one read the same.
  const auto bar = [&] {
    const auto fill = ann.Look("Health/Bar/Fill");
    return fill ? fill->rect.width : 0.f;
  };
  float alive = bar();
  // Runs frame by frame so that alive keeps the bar's length from the last frame in which he
  // lived. The limit of 3600 frames ends a hunt in which the bear loses interest.
  for (int frame = 0; ann.Self()["health"] > 0; ++frame) {
    ASSERT_LT(frame, 60 * 60) << "the bear lets him be";
    alive = bar();
    ann.Step();
  }
  // The blow that kills takes the bar down over some frames, to nothing.
  std::vector<float> lengths{bar()};
  for (int frame = 0; frame < 45; ++frame) {
    ann.Step();
    lengths.push_back(bar());
    if (frame == 3) ann.Screenshot("hunt_dying");
  }
  // Right after the blow the bar is still more than half as long as it was, so it cannot have
  // jumped to nothing.
  EXPECT_GT(lengths.front(), alive / 2);
  // Sorting by greater lets neighbouring lengths be equal, so the bar may pause on its way down
  // but never grow.
  EXPECT_TRUE(std::ranges::is_sorted(lengths, std::greater()));
  EXPECT_LT(lengths.back(), 1);
  ann.WaitFor("Death");
  EXPECT_FALSE(ann.Sees("Fire"));
  EXPECT_EQ(ann.TextOf("Health/Bar/Value"), "0");
  ann.Wait(1.5f);
  ann.Screenshot("hunt_death");

  ann.Tap("Restart");
  ann.Arrive();
  // He starts again with full health and within 1 of where he first stood.
  EXPECT_EQ(ann.Self()["health"], 100);
  EXPECT_LT(Distance(ann.Position(), camp), 1);
}

/// The tracks that the music's source is playing.
std::vector<std::string> MusicHeard(Tester& player) {
  // All matching tracks are returned, so silence or two tunes at once would both fail a check for
  // exactly one.
  std::vector<std::string> tracks;
  for (const Tester::Thing& source : player.FindAll("AudioSource")) {
    if (source.path == "Music" && source["playing"] == true) tracks.push_back(source["clip"]);
  }
  return tracks;
}

/// What plays while the loading screen shows, which is only for a few frames.
std::vector<std::string> MusicWhileLoading(Tester& player) {
  // Steps a frame at a time, as a longer wait could pass over the loading screen altogether. If it
  // has not shown after some 60 frames, the test is stopped with an error.
  for (int frame = 0; player.Scene() != "Preloader"; ++frame) {
    if (frame > 60) throw std::runtime_error("The loading screen did not show");
    player.Step();
  }
  return MusicHeard(player);
}

TEST(HuntJourney, TheMusicPlaysOnThroughTheLoadingAndChangesWithTheScene) {
  Hunter ann;
  ann.Start();
  EXPECT_THAT(MusicHeard(ann), ElementsAre("Sounds/MusicGarage"));
  // The tune of the scene left plays on through the loading screen, and the next scene's follows.
  const auto travel = [&](std::vector<const char*> taps, const std::string& scene,
                          const char* onTheWay, const char* there) {
    for (const char* widget : taps) ann.Tap(widget);
    EXPECT_THAT(MusicWhileLoading(ann), ElementsAre(onTheWay)) << "on the way to " << scene;
    ann.Screenshot("music_loading_" + scene);
    ann.WaitForScene(scene);
    // One more frame lets the new scene's tune take over before it is read.
    ann.Step();
    EXPECT_THAT(MusicHeard(ann), ElementsAre(there)) << "in " << scene;
  };
  travel({"Hunt", "Forest/Alone"}, "Forest", "Sounds/MusicGarage", "Sounds/MusicHunt");
  ann.Arrive();
  // The way back swaps the two tunes, so the hunt's music is now the one heard during the loading.
  travel({"PauseButton", "ToGarage"}, "Garage", "Sounds/MusicHunt", "Sounds/MusicGarage");
}

TEST(HuntJourney, ACarHoldsItsTrailerOverAKilometreOfTrack) {
  Hunter ann;
  KeepOnly(ann, "Hare", 1);
  ann.PrepareSave([] { PlayerInfo::SetCurrentTrailer("flatbed"); });
  ann.Start("Forest");
  ann.Arrive();
  ann.GetIn();
  // The car alone holds 300, so the flatbed brings 550 more.
  EXPECT_EQ(ann.TextOf("Load/Bar/Value"), "0 / 850");

  Vec3 before = ann.OwnCar().position;
  // The distance between car and trailer at rest is the measure for how far the hitch gives on the
  // way.
  const float drawbar = Distance(ann.Find("Trailer").position, before);
  float driven = 0, leastUpright = 1, mostSlack = 0;
  // The callback keeps the worst values of the whole drive, so a lean or a stretch that has
  // righted itself by the end still counts.
  ann.Drive(TrackUpTo(ann, 55), [&] {
    const Tester::Thing car = ann.OwnCar();
    // The exchange stores the new position and hands back the old one, so each call adds just the
    // stretch since the last.
    driven += Distance(std::exchange(before, car.position), car.position);
    leastUpright = std::min(leastUpright, car["upright"].get<float>());
    mostSlack = std::max(mostSlack, Distance(ann.Find("Trailer").position, car.position) - drawbar);
  });
  ann.Screenshot("hunt_trailer");
  // Makes sure the kilometre was really driven, or the two checks below would say little.
  EXPECT_GT(driven, 1000);
  EXPECT_GT(leastUpright, 0.85f);
  EXPECT_LT(mostSlack, 0.3f);
}

// He drives the longest car and trailer in along the track, and stops as soon as the stripes on the
// ground are under his bonnet.
TEST(HuntJourney, TheLongestCarAndTrailerAreInTheUnloadPlaceAsSoonAsTheyReachItsRing) {
  Hunter ann;
  ann.PrepareSave([] {
    PlayerInfo::SetCurrentCar("truck");
    PlayerInfo::SetCurrentTrailer("hauler");
  });
  ann.Start("Forest");
  ann.Arrive();
  // Without a load there would be nothing to put down at the place.
  ann.Catch(ann.Shoot(ann.Nearest("Deer")));
  ann.GetIn();

  const Tester::Thing place = ann.Find("UnloadPlace");
  std::vector<Vec3> route = TrackUpTo(ann, 5);
  const Vec3 way = Normalized(Horizontal(place.position - route.back()));
  // The goal is 2 inside the ring, on the line from the last waypoint to its middle. With a radius
  // of 10 he would stop 8 from the middle.
  route.push_back(place.position - way * (place["radius"].get<float>() - 2));
  ann.Drive(route);
  // His trailer is still outside.
  EXPECT_GT(Distance(Horizontal(ann.Find("Trailer").position), Horizontal(place.position)),
            place["radius"].get<float>());
  ann.Screenshot("hunt_unload_ring");
  // The car alone has to be enough for the offer, as the trailer behind it has not reached the
  // ring.
  ann.Tap("Unload");
  ann.Wait(1);
  EXPECT_EQ(ann.TextOf("Load/Bar/Value"), "0 / 3400");

  // Nothing is checked after this drive; it brings the car to the middle for the picture.
  ann.Drive({place.position});
  ann.Screenshot("hunt_unload_ring_inside");
}

}  // namespace
}  // namespace tarvik
