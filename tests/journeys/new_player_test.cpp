#include <gtest/gtest.h>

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

void Approach(Hunter& hunter, Vec3 point) {
  hunter.AimAt(point + kUp);
  hunter.WalkTo(point, 3);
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
  Approach(ann, Marked(ann, "Warmth"));
  ann.WaitFor("lesson_walk/Text");
  Approach(ann, Marked(ann, "Stand"));
  Read(ann, "lesson_aim");
  const Tester::Thing deer = ann.Nearest("Deer");
  ann.AimAt(deer.position + kUp);
  ann.Screenshot("new_player_2_aiming");
  EXPECT_EQ(ann.TextOf("Ammo"), "5 / INF");
  ann.Catch(ann.Shoot(deer));
  ann.WaitFor("lesson_trap/Text");
  ann.Screenshot("new_player_3_trap");
  ann.Tap("Tutorial/Overlay/Spotlight");
  ann.WaitFor("lesson_return/Text");
  EXPECT_EQ(ann.FindAll("Trap").size(), 1);

  // Without the steering panel, which would stand between him and the lesson.
  ann.AimAt(ann.OwnCar().position + kUp);
  ann.WalkTo(ann.OwnCar().position, 4);
  ann.Tap("EnterCar");
  ann.WaitFor("lesson_drive/Text");
  EXPECT_FALSE(ann.Sees("CarControls/Panel/Body/Done"));
  std::vector<Vec3> route;
  for (const Tester::Thing& waypoint : ann.FindAll("Waypoint")) route.push_back(waypoint.position);
  ann.Drive({route.begin() + 1, route.begin() + 6});
  ann.Touch("Gas");
  ann.WaitFor("lesson_unload/Text");
  ann.Wait(4);
  EXPECT_LT(std::abs(ann.OwnCar()["speed"].get<float>()), 0.5f);
  ann.Screenshot("new_player_4_unloading");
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
  const auto begin = [&] {
    ann.Tap("GuidedHunt");
    ann.WaitForScene("Forest");
    Read(ann, "lesson_welcome");
    EXPECT_EQ(traps(), 1);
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

  // As after a death. The forest is then the usual one.
  begin();
  ann.Tap("PauseButton");
  ann.Tap("Restart");
  EXPECT_EQ(ann.TextOf("Traps/Text"), "5");
  EXPECT_FALSE(ann.FindAll("Animal").empty());
  EXPECT_EQ(ann.TextOf("Sums/Money/Value"), "0");
}

class GuidedHuntOnScreens : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GuidedHuntOnScreens, TheFirstMarkerCoversNoControl) {
  Hunter ann;
  std::tie(ann.width, ann.height) = GetParam();
  ann.Start();
  ann.Tap("GuidedHunt");
  ann.WaitForScene("Forest");
  Read(ann, "lesson_welcome");
  ann.WaitFor("lesson_fire/Text");
  ann.Wait(0.5f);
  ann.Screenshot(Format("guided_hunt_{0}x{1}", ann.width, ann.height));

  std::vector<Tester::Widget> marker, controls;
  for (const Tester::Widget& widget : ann.Widgets()) {
    if (widget.path.starts_with("Hud/Markers/Marker/")) marker.push_back(widget);
    // The car's button is greyed until the lesson comes to it; the view takes a touch everywhere.
    const bool isControl = widget.interactable || widget.path.ends_with("/EnterCar");
    if (isControl && widget.path != "Hud/OnFoot/Controls/Aim") controls.push_back(widget);
  }
  ASSERT_EQ(marker.size(), 3);
  EXPECT_TRUE(ann.Look("Walking/Stick")->interactable);
  for (const Tester::Widget& part : marker) {
    for (const Tester::Widget& control : controls) {
      EXPECT_FALSE(part.rect.Overlaps(control.rect)) << part.path << " covers " << control.path;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Smallest, GuidedHuntOnScreens, testing::Values(std::pair(800, 480)));
INSTANTIATE_TEST_SUITE_P(Widest, GuidedHuntOnScreens, testing::Values(std::pair(2400, 1080)));

}  // namespace
}  // namespace tarvik
