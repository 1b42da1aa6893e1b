#include <gmock/gmock.h>

#include "data/save/player_info.h"
#include "journeys/support/hunter.h"

namespace tarvik {
namespace {

/// On how many of the two maps something of that kind shows.
int Shown(Tester& player, const std::string& kind) {
  player.Step(2);
  return std::ranges::count_if(player.FindAll(kind),
                               [](const Tester::Thing& marker) { return marker["shown"] == true; });
}

TEST(MapJourney, TheMapsShowWhatMattersAndOpenByTouchOrKey) {
  Hunter ann;
  ann.PrepareSave([] { PlayerInfo::SetTrapsCount(1); });
  ann.Start("Forest");
  ann.Arrive();
  EXPECT_GT(Shown(ann, "AnimalMapProjector"), 0);
  EXPECT_EQ(Shown(ann, "CarMapProjector"), 2);
  EXPECT_EQ(Shown(ann, "UnloadPlaceProjetable"), 0);
  ann.Tap("SetTrap");
  ann.Find("Trap");
  EXPECT_EQ(Shown(ann, "TrapMapProjector"), 2);

  ann.Tap("Minimap");
  ann.Tap("ZoomOut");
  ann.Press("M");
  ann.Step(2);
  EXPECT_FALSE(ann.Sees("ZoomOut"));
  ann.Press("M");
  ann.Tap("ZoomIn");
  ann.Tap("Close");

  ann.Catch(ann.Shoot(ann.Nearest("Deer")));
  EXPECT_EQ(Shown(ann, "UnloadPlaceProjetable"), 2);
  ann.GetIn();
  EXPECT_EQ(Shown(ann, "CarMapProjector"), 0);
}

}  // namespace
}  // namespace tarvik
