#include <gtest/gtest.h>

#include "content/levels/world/land.h"
#include "journeys/support/hunter.h"

namespace tarvik {
namespace {

using Message = Tester::Message;

/// Starts in a forest that is empty but for what `change` puts there. The hunter stands near
/// (426, 329) and faces north.
void StartInQuietForest(Hunter& hunter, const std::function<void(Message&)>& change) {
  hunter.ChangeAsset("Levels/Forest.json", [&](Message& level) {
    level["herds"] = Message::array();
    change(level);
  });
  hunter.Start("Forest");
  hunter.Arrive();
}

void ExpectEveryAnimalInItsPlace(Hunter& hunter) {
  const std::vector<Tester::Thing> animals = hunter.FindAll("Animal");
  EXPECT_GE(animals.size(), 40u);
  for (const Tester::Thing& animal : animals) {
    EXPECT_GT(animal["aboveGround"], -0.5f) << animal.path;
    EXPECT_GT(animal.position.y, Land::kWaterLevel - 2) << animal.path;
    EXPECT_TRUE(Land::IsWithinWalls(PlaceOf(animal.position))) << animal.path;
  }
}

TEST(WorldJourney, ANewHunterHasDeerBeforeHimAfterAFewSteps) {
  Hunter ann;
  ann.Start("Forest");
  ann.Arrive();
  ann.WalkTo(ann.Position() + kForward * 12.f);
  const Vec3 way = ann.Nearest("Deer").position - ann.Position();
  EXPECT_LT(Length(way), 55);
  EXPECT_LT(Angle(way, ann.Find("IdleCamera").forward), 40);
}

TEST(WorldJourney, ABirdIsShotOutOfTheAirAndCaught) {
  Hunter ann;
  StartInQuietForest(ann, [](Message& level) {
    level["herds"].push_back(
        {{"species", "DUCK"}, {"count", 1}, {"at", {428, 348}}, {"radius", 1}, {"altitude", 7}});
  });
  const Tester::Thing duck = ann.Nearest("DUCK");
  EXPECT_GT(duck["aboveGround"], 4);
  ann.Shoot(duck);
  ann.WaitUntil("it to fall", [&] { return ann.Track(duck).value()["aboveGround"] < 0.3f; });
  ann.Catch(duck);
  EXPECT_FALSE(ann.Track(duck));
}

TEST(WorldJourney, HeSurvivesByComingUpForAirAndDrownsByStayingDown) {
  constexpr Vec3 kBank{452, 0, 329}, kPool{485, 0, 329};
  Hunter ann;
  StartInQuietForest(ann, [](Message& level) {
    level["waters"].push_back(
        {{"course", {{485, 329}}}, {"radius", 20}, {"depth", 5}, {"valley", 25}});
  });
  ann.AimAt(kPool);
  ann.WalkTo(kPool, 8);
  ann.WaitFor("Breath/Air");
  ann.WalkTo(kBank, 8);
  EXPECT_FALSE(ann.Sees("Breath/Air"));
  ann.Wait(10);
  EXPECT_EQ(ann.Self()["dead"], false);

  ann.WalkTo(kPool, 8);
  ann.Wait(4);
  EXPECT_EQ(ann.Self()["dead"], false);
  ann.WaitFor("Restart", 10);
  EXPECT_EQ(ann.Self()["dead"], true);
}

TEST(WorldJourney, AFireHealsWhatABoarHasDone) {
  Hunter ann;
  ann.ChangeAsset("Hunting/Species.json", [](Message& file) {
    for (Message& species : file["species"]) {
      if (species["name"] != "Boar") continue;
      species["health"] = 1;
      species["attack"] = {{"damage", 6}, {"range", 30}, {"chance", 1}};
    }
  });
  StartInQuietForest(ann, [](Message& level) {
    level["herds"].push_back(
        {{"species", "Boar"}, {"count", 1}, {"at", {426, 340}}, {"radius", 1}});
  });
  ann.WaitUntil("a bite", [&] { return ann.Self()["health"] < 100; });
  ann.Shoot(ann.Nearest("Boar"));
  const Vec3 fire = ann.Find("CampFire").position;
  ann.WalkTo(fire, 2.5f);
  const int wounded = ann.Self()["health"];
  ann.Wait(2);
  EXPECT_EQ(ann.Self()["health"], wounded);
  ann.Tap("Catch");
  ann.Wait(3.5f);
  EXPECT_EQ(ann.Self()["health"], wounded + 3);
}

TEST(WorldJourney, AFindPaysOnceAcrossRestarts) {
  Hunter ann;
  StartInQuietForest(ann, [](Message& level) { level["find"] = {427, 352}; });
  ann.WalkTo(ann.Find("DeadHunter").position);
  ann.Tap("Catch");
  const std::string money = ann.TextOf("Money/Value");
  EXPECT_GE(std::stoi(money), 500);
  EXPECT_LE(std::stoi(money), 1499);

  ann.Restart("Forest");
  ann.Arrive();
  ann.WalkTo(ann.Find("DeadHunter").position);
  EXPECT_FALSE(ann.Sees("Catch"));
  ann.Press("F");
  EXPECT_EQ(ann.TextOf("Money/Value"), money);
}

class EachLevelJourney : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Levels, EachLevelJourney,
                         testing::Values("Forest", "Savanna", "Mountains"),
                         [](const auto& info) { return info.param; });

TEST_P(EachLevelJourney, ADayAndANightPassWithNoAnimalLost) {
  Hunter ann;
  ann.Start(GetParam());
  ann.Arrive();
  // The key hurries the sun fivefold.
  ann.KeyDown("E");
  const float morning = ann.Find("DayTimeCycle")["daylight"];
  bool wasNight = false;
  float daylight = 0;
  for (int check = 0; !wasNight || daylight < morning; ++check) {
    ASSERT_LT(check, 50);
    ann.Wait(5);
    ExpectEveryAnimalInItsPlace(ann);
    ASSERT_FALSE(HasFailure());
    daylight = ann.Find("DayTimeCycle")["daylight"];
    wasNight |= daylight == 0;
  }
  EXPECT_EQ(ann.Self()["health"], 100);
}

TEST(WorldJourney, TenIdleMinutesLoseNoAnimalAndLeaveTheHunterInPeace) {
  Hunter ann;
  ann.Start("Forest");
  ann.Arrive();
  for (int check = 0; check < 40; ++check) {
    ann.Wait(15);
    ExpectEveryAnimalInItsPlace(ann);
  }
  EXPECT_EQ(ann.Self()["health"], 100);
}

}  // namespace
}  // namespace tarvik
