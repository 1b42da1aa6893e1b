/*
 * Journeys that play the game through a scripted hunter and check which markers the maps show as a
 * hunt goes on, how the full map opens and closes, and what each level's full map holds on
 * opening.
 */
#include <gmock/gmock.h>

#include "data/save/player_info.h"
#include "journeys/support/hunter.h"
#include "platform/core/format.h"

namespace tarvik {
namespace {

/// On how many of the two maps something of that kind shows, all together.
int Shown(Tester& player, const std::string& kind) {
  player.Step(2);
  int shown = 0;
  // Each marker reports its own count, so 21 animals on both maps add up to 42.
  for (const Tester::Thing& marker : player.FindAll(kind)) shown += marker["shown"].get<int>();
  return shown;
}

bool InFullMap(Tester& player, const std::string& kind) {
  return player.Find(kind)["inFullMap"] == true;
}

TEST(MapJourney, TheMapsShowWhatMattersAndOpenByTouchOrKey) {
  Hunter ann;
  ann.PrepareSave([] { PlayerInfo::SetTrapsCount(1); });
  ann.Start("Forest");
  ann.Arrive();
  const size_t animals = ann.FindAll("Animal").size();
  // Without this, a forest with no animals would pass the next check as 0 == 0.
  EXPECT_GT(animals, 20);
  EXPECT_EQ(Shown(ann, "AnimalMapProjector"), 2 * animals);
  EXPECT_EQ(Shown(ann, "CarMapProjector"), 2);
  EXPECT_EQ(Shown(ann, "UnloadPlaceProjetable"), 0);
  ann.Tap("SetTrap");
  ann.Find("Trap");
  EXPECT_EQ(Shown(ann, "TrapMapProjector"), 2);

  ann.Tap("Minimap");
  ann.Tap("ZoomOut");
  // The zoom button stands for the open map: this press closes it, and the next reopens it for the
  // taps that follow.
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

class LevelMapJourney : public testing::TestWithParam<const char*> {};

TEST_P(LevelMapJourney, TheFullMapOpensOnTheCampAndTheUnloadPlaceTogether) {
  Hunter ann;
  ann.Start(GetParam());
  ann.Arrive();
  ann.Tap("Minimap");
  ann.Step(2);
  // Nothing zooms or drags beforehand, so both places must lie in the opening view.
  EXPECT_TRUE(InFullMap(ann, "PlaceMapProjectable"));
  EXPECT_TRUE(InFullMap(ann, "UnloadPlaceProjetable"));
  ann.Screenshot(Format("full_map_{0}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMapJourney,
                         testing::Values("Forest", "Savanna", "Mountains"));

}  // namespace
}  // namespace tarvik
