#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "data/save/player_info.h"
#include "journeys/support/hunter.h"
#include "platform/core/format.h"

namespace tarvik {
namespace {

/// Reads the popup with this text id, and goes on.
void Read(Hunter& hunter, const std::string& popup) { hunter.Tap(popup + "/GoOn"); }

Vec3 Marked(Hunter& hunter, const std::string& name) {
  for (const Tester::Thing& marker : hunter.FindAll("CameraTarget")) {
    if (marker.path.ends_with(name)) return marker.position;
  }
  throw std::runtime_error("Nothing marks " + name);
}

/// Each target on the screen has one marker, and these are their titles.
std::multiset<std::string> Markers(Hunter& hunter) {
  std::multiset<std::string> titles;
  for (const Tester::Widget& widget : hunter.Widgets()) {
    if (widget.path.ends_with("Markers/Marker/Title")) titles.insert(widget.text);
  }
  return titles;
}

void Approach(Hunter& hunter, Vec3 point) {
  hunter.AimAt(point + kUp);
  hunter.WalkTo(point, 3);
}

/// Walks to the fire until the lesson stops him there, looks round with `meanwhile`, and lights it.
void LightTheFire(
    Hunter& hunter, const std::function<void()>& meanwhile = [] {}) {
  const Vec3 fire = Marked(hunter, "Warmth");
  hunter.AimAt(fire + kUp);
  hunter.WalkTo(fire, 3, [&] { return hunter.Sees("lesson_light/Text"); });
  hunter.WaitFor("lesson_light/Text");
  meanwhile();
  hunter.Tap("Tutorial/Overlay/Spotlight");
  hunter.WaitFor("lesson_walk/Text");
}

TEST(NewPlayerJourney, HeIsShownRoundTaughtToHuntAndPaidOnce) {
  Hunter ann;
  ann.newcomer = true;
  ann.Start();
  Read(ann, "tour_welcome");
  ann.Press("Escape");
  ann.Screenshot("new_player_1_tour");
  ann.Tap("Tutorial/Overlay/Spotlight");
  for (const char* page : {"tour_cars", "tour_quests", "tour_hunt", "tour_guided"}) Read(ann, page);
  ann.Tap("Close");
  ann.Tap("GuidedHunt");

  ann.WaitForScene("Forest");
  Read(ann, "lesson_welcome");
  EXPECT_TRUE(ann.FindAll("Animal").empty());
  ann.WaitFor("lesson_fire/Text");
  // Told of the hand button while it is up, and held at the fire until he has used it.
  LightTheFire(ann, [&] {
    EXPECT_TRUE(ann.Sees("Controls/Catch"));
    ann.Screenshot("new_player_2_fire");
  });
  EXPECT_FALSE(ann.Sees("Controls/Catch"));
  EXPECT_EQ(Markers(ann), std::multiset<std::string>{"Stand here"});
  Approach(ann, Marked(ann, "Stand"));
  Read(ann, "lesson_aim");

  // It stays where it was put, at the range that its marker gives.
  const Tester::Thing deer = ann.Nearest("Deer");
  ann.AimAt(deer.position + kUp);
  float strayed = 0;  ///< metres
  for (int second = 0; second < 30; ++second) {
    ann.Wait(1);
    strayed = std::max(strayed, Distance(ann.Track(deer)->position, deer.position));
  }
  EXPECT_LT(strayed, 0.5f);
  EXPECT_EQ(Markers(ann), std::multiset<std::string>{"Deer"});
  const std::string range = ann.TextOf("Markers/Marker/Distance");
  EXPECT_NEAR(std::stof(range), Distance(ann.Position(), deer.position), 3) << range;
  ann.Screenshot("new_player_3_aiming");
  EXPECT_EQ(ann.TextOf("Ammo"), "5 / INF");
  ann.Catch(ann.Shoot(deer));

  // The sum of the catch is seen before the next popup comes.
  EXPECT_EQ(ann.TextOf("Messages/Reward"), "+ 150");
  EXPECT_FALSE(ann.Sees("lesson_trap/Text"));
  ann.Screenshot("new_player_4_caught");
  ann.WaitFor("lesson_trap/Text");
  EXPECT_FALSE(ann.Sees("Messages/Reward"));
  EXPECT_EQ(Markers(ann), std::multiset<std::string>{"Unload here"});
  ann.Screenshot("new_player_5_trap");
  ann.Tap("Tutorial/Overlay/Spotlight");
  ann.WaitFor("lesson_return/Text");
  EXPECT_EQ(ann.FindAll("Trap").size(), 1);
  EXPECT_EQ(Markers(ann), (std::multiset<std::string>{"Unload here", "Your car"}));

  // Without the steering panel, which would stand between him and the lesson.
  ann.AimAt(ann.OwnCar().position + kUp);
  ann.WalkTo(ann.OwnCar().position, 4);
  ann.WaitFor("lesson_get_in/Text");
  EXPECT_TRUE(ann.Sees("Controls/EnterCar"));
  // Stepping away again takes the car's button off the screen, and its hint with it.
  const Vec3 byTheCar = ann.Position();
  ann.AimAt(byTheCar + (byTheCar - ann.OwnCar().position) + kUp);
  ann.WalkTo(byTheCar + Normalized(Horizontal(byTheCar - ann.OwnCar().position)) * 12.f, 2);
  EXPECT_FALSE(ann.Sees("Controls/EnterCar"));
  EXPECT_FALSE(ann.Sees("lesson_get_in/Text"));
  ann.AimAt(ann.OwnCar().position + kUp);
  ann.WalkTo(ann.OwnCar().position, 4);
  ann.WaitFor("lesson_get_in/Text");
  EXPECT_TRUE(ann.Sees("Controls/EnterCar"));
  ann.Tap("EnterCar");
  ann.WaitFor("lesson_drive/Text");
  EXPECT_FALSE(ann.Sees("CarControls/Panel/Body/Done"));
  ann.Step(2);
  EXPECT_EQ(Markers(ann), std::multiset<std::string>{"Unload here"});
  ann.Screenshot("new_player_6_driving");
  // Straight at the marker, as someone who does not know the way would.
  // The place offers its button only once the lesson has come to it, so that he cannot unload
  // early and leave the lesson waiting for a load that is gone.
  int offeredEarly = 0;
  ann.Drive({Marked(ann, "UnloadPlace")},
            [&] { offeredEarly += ann.Sees("lesson_drive/Text") && ann.Sees("Unload"); });
  EXPECT_EQ(offeredEarly, 0);
  ann.WaitFor("lesson_unload/Text");
  ann.Wait(4);
  EXPECT_LT(std::abs(ann.OwnCar()["speed"].get<float>()), 0.5f);
  EXPECT_FALSE(ann.Sees("Death"));
  EXPECT_TRUE(Markers(ann).empty());
  ann.Screenshot("new_player_7_unloading");
  ann.Tap("Tutorial/Overlay/Spotlight");
  Read(ann, "lesson_done");
  ann.WaitForScene("Garage");

  ann.Restart();
  ann.Tap("Close");
  ann.Wait(1);
  EXPECT_EQ(ann.TextOf("Corner/Money/Value"), "1150");
  EXPECT_FALSE(ann.Sees("GoOn"));
  EXPECT_FALSE(ann.Sees("GuidedHunt"));
}

TEST(GuidedHuntJourney, BreakingItOffCostsNoTraps) {
  Hunter ann;
  ann.PrepareSave([] { PlayerInfo::SetTrapsCount(5); });
  const auto traps = [&] { return ann.Prefs()[PlayerInfo::GenerateTag("player_traps_count")]; };
  const auto welcomed = [&] {
    ann.WaitForScene("Forest");
    Read(ann, "lesson_welcome");
    EXPECT_EQ(traps(), 1);
  };
  const auto begin = [&] {
    ann.Tap("GuidedHunt");
    welcomed();
  };
  ann.Start();

  begin();
  ann.Kill();
  ann.Start();
  EXPECT_EQ(traps(), 5);

  begin();
  ann.Tap("PauseButton");
  ann.Tap("ToGarage");
  ann.WaitForScene("Garage");
  EXPECT_EQ(traps(), 5);

  // A restart, from the pause panel or after a death, begins the lesson again with its one trap.
  begin();
  ann.Tap("PauseButton");
  ann.Tap("Restart");
  welcomed();
  EXPECT_TRUE(ann.FindAll("Animal").empty());
  const Vec3 lake{505, 0, 470};
  ann.AimAt(lake);
  ann.WalkTo(lake, 2, [&] { return ann.Sees("Death"); });
  ann.WaitFor("Restart", 10);
  ann.Wait(1.5f);
  ann.Screenshot("guided_hunt_drowned");
  ann.Tap("Restart");
  welcomed();
  ann.WaitFor("lesson_fire/Text");
  EXPECT_EQ(ann.TextOf("Ammo"), "5 / INF");
  EXPECT_TRUE(ann.FindAll("Animal").empty());
  ann.Screenshot("guided_hunt_restarted");
  ann.Tap("PauseButton");
  ann.Tap("ToGarage");
  ann.WaitForScene("Garage");
  EXPECT_EQ(traps(), 5);
}

TEST(GuidedHuntJourney, HeWhoLooksWithTheMouseNeedNotClickAgainAfterACardThatOnlyTells) {
  Hunter ann;
  ann.Start();
  ann.Tap("GuidedHunt");
  ann.WaitForScene("Forest");
  Read(ann, "lesson_welcome");
  ann.WaitFor("lesson_fire/Text");
  const Vec2 view(ann.width * 0.5f, ann.height * 0.3f);
  const auto click = [&] {
    ann.MoveMouse(view);
    ann.Press("MouseLeft");
  };
  /// Degrees that the view turns when the mouse is moved to the right.
  const auto turned = [&] {
    const Vec3 before = ann.Find("IdleCamera").forward;
    ann.MoveMouse(view + Vec2(60, 0));
    ann.Wait(0.5f);
    ann.MoveMouse(view);
    return Angle(before, ann.Find("IdleCamera").forward);
  };
  click();
  ann.Wait(0.5f);
  EXPECT_GT(turned(), 1);

  // A card that asks for a press on a control frees the pointer to reach it.
  LightTheFire(ann);
  EXPECT_LT(turned(), 0.1f);
  click();
  Approach(ann, Marked(ann, "Stand"));
  ann.WaitFor("lesson_aim/Text");
  ann.Press("Return");
  ann.WaitUntil("the card to go", [&] { return !ann.Sees("lesson_aim/Text"); });
  EXPECT_GT(turned(), 1);
}

TEST(GuidedHuntJourney, ANewcomerWhoTakesAQuarterOfAnHourOverItHuntsAndHaulsByDay) {
  Hunter ann;
  ann.Start();
  ann.Tap("GuidedHunt");
  ann.WaitForScene("Forest");
  // He lingers at six points of the lesson, which with the walking and driving between them takes
  // him well over a quarter of an hour, and the sun is high at each and when he unloads.
  const auto expectDay = [&](const char* where) {
    const float daylight = ann.Find("DayTimeCycle")["daylight"];
    EXPECT_GT(daylight, 0.45f) << "at the " << where;
  };
  const auto dawdle = [&](const char* where) {
    ann.Wait(150);
    expectDay(where);
  };
  ann.WaitFor("lesson_welcome/Text");
  ann.Screenshot("guided_hunt_by_day_1_welcome");
  dawdle("welcome");
  Read(ann, "lesson_welcome");
  ann.WaitFor("lesson_fire/Text");
  LightTheFire(ann, [&] { dawdle("fire"); });
  Approach(ann, Marked(ann, "Stand"));
  ann.WaitFor("lesson_aim/Text");
  dawdle("stand");
  Read(ann, "lesson_aim");
  ann.Catch(ann.Shoot(ann.Nearest("Deer")));
  ann.WaitFor("lesson_trap/Text");
  dawdle("catch");
  ann.Tap("Tutorial/Overlay/Spotlight");
  ann.WaitFor("lesson_return/Text");
  ann.AimAt(ann.OwnCar().position + kUp);
  ann.WalkTo(ann.OwnCar().position, 4);
  ann.WaitFor("lesson_get_in/Text");
  dawdle("car");
  ann.Tap("EnterCar");
  ann.WaitFor("lesson_drive/Text");
  ann.Step(2);
  // He stops halfway, to look round.
  const Vec3 place = Marked(ann, "UnloadPlace");
  ann.Drive({(ann.OwnCar().position + place) / 2.f});
  dawdle("halfway");
  ann.Screenshot("guided_hunt_by_day_2_halfway");
  ann.Drive({place});
  ann.WaitFor("lesson_unload/Text");
  expectDay("unload place");
  ann.Tap("Tutorial/Overlay/Spotlight");
  Read(ann, "lesson_done");
  ann.WaitForScene("Garage");
}

/// The markers' pieces, one list for each marker, and the HUD's drawn pieces that are no marker.
struct Screenful {
  std::vector<std::vector<Tester::Widget>> markers;
  std::vector<Tester::Widget> hud;
};

Screenful Survey(Hunter& hunter) {
  Screenful seen;
  const float screen = static_cast<float>(hunter.width * hunter.height);
  for (const Tester::Widget& widget : hunter.Widgets()) {
    if (widget.path.starts_with("Hud/Markers/Marker/")) {
      if (widget.path.ends_with("/Title")) seen.markers.emplace_back();
      seen.markers.back().push_back(widget);
    } else if (widget.path.starts_with("Hud/") &&
               widget.rect.width * widget.rect.height < screen / 4) {
      // Not the view's own touch surface, nor a veil over the whole screen.
      seen.hud.push_back(widget);
    }
  }
  return seen;
}

void ExpectClear(const Screenful& seen) {
  for (size_t i = 0; i < seen.markers.size(); ++i) {
    for (const Tester::Widget& part : seen.markers[i]) {
      for (const Tester::Widget& other : seen.hud) {
        EXPECT_FALSE(part.rect.Overlaps(other.rect)) << part.path << " covers " << other.path;
      }
      for (size_t j = i + 1; j < seen.markers.size(); ++j) {
        for (const Tester::Widget& next : seen.markers[j]) {
          EXPECT_FALSE(part.rect.Overlaps(next.rect))
              << seen.markers[i][0].text << " covers " << seen.markers[j][0].text;
        }
      }
    }
  }
}

class GuidedHuntOnScreens : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GuidedHuntOnScreens, TheMarkersCoverNeitherOneAnotherNorThePanels) {
  Hunter ann;
  std::tie(ann.width, ann.height) = GetParam();
  ann.Start();
  ann.Tap("GuidedHunt");
  ann.WaitForScene("Forest");
  Read(ann, "lesson_welcome");
  ann.WaitFor("lesson_fire/Text");
  ann.Wait(0.5f);
  ann.Screenshot(Format("guided_hunt_{0}x{1}", ann.width, ann.height));
  const Screenful first = Survey(ann);
  ASSERT_EQ(first.markers.size(), 1);
  EXPECT_TRUE(ann.Look("Walking/Stick")->interactable);
  ExpectClear(first);

  // Back from the kill, between the car and the unload place, which wait at the two edges.
  LightTheFire(ann);
  Approach(ann, Marked(ann, "Stand"));
  Read(ann, "lesson_aim");
  ann.Catch(ann.Shoot(ann.Nearest("Deer")));
  ann.WaitFor("lesson_trap/Text");
  ann.Tap("Tutorial/Overlay/Spotlight");
  ann.WaitFor("lesson_return/Text");
  const Vec3 car = ann.OwnCar().position, unload = Marked(ann, "UnloadPlace");
  ann.AimAt(ann.Position() + Cross(kUp, (car + unload) / 2.f - ann.Position()) + kUp);
  ann.Wait(0.5f);
  ann.Screenshot(Format("guided_hunt_return_{0}x{1}", ann.width, ann.height));
  const Screenful apart = Survey(ann);
  EXPECT_EQ(apart.markers.size(), 2);
  ExpectClear(apart);

  // Beyond the car, with both in one line, and looking up: both wait at the bottom edge.
  const Vec3 beyond = car + Normalized(Horizontal(car - unload)) * 25.f;
  ann.AimAt(beyond + kUp);
  ann.WalkTo(beyond, 3);
  ann.AimAt(ann.Position() + Normalized(Horizontal(unload - beyond)) + kUp * 4.f);
  ann.Wait(0.5f);
  ann.Screenshot(Format("guided_hunt_sky_{0}x{1}", ann.width, ann.height));
  const Screenful inLine = Survey(ann);
  EXPECT_EQ(inLine.markers.size(), 2);
  ExpectClear(inLine);

  // The scope shows the world alone.
  ann.Tap("Zoom");
  ann.WaitFor("Range");
  EXPECT_TRUE(Survey(ann).markers.empty());
  ann.Screenshot(Format("guided_hunt_scope_{0}x{1}", ann.width, ann.height));
}

INSTANTIATE_TEST_SUITE_P(Smallest, GuidedHuntOnScreens, testing::Values(std::pair(800, 480)));
INSTANTIATE_TEST_SUITE_P(Usual, GuidedHuntOnScreens, testing::Values(std::pair(1280, 720)));
INSTANTIATE_TEST_SUITE_P(Widest, GuidedHuntOnScreens, testing::Values(std::pair(2400, 1080)));

}  // namespace
}  // namespace tarvik
