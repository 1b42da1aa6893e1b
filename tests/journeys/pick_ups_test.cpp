/*
 * Two clients in one room check that a find by the track goes to the hunter who takes it and
 * disappears for the other, whether he was there or came later. GoOnline starts a client and leads
 * it to the forest, but the test itself must call Arrive, which leaves room to pair the second
 * client with the first beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "journeys/support/hunter.h"
#include "support/room_test.h"

namespace tarvik {
namespace {

using Message = Tester::Message;
using Thing = Tester::Thing;

/// Into a forest without animals, where every place by the track is filled, and only once.
void GoOnline(Hunter& hunter, const TestServer& server) {
  hunter.server = server.Address();
  hunter.ChangeAsset("Levels/Forest.json",
                     [](Message& level) { level["herds"] = Message::array(); });
  hunter.ChangeAsset("Hunting/PickUps.json", [](Message& settings) {
    for (Message& group : settings["groups"])
      group.update({{"shown", 1000}, {"respawnSeconds", 0}});
  });
  hunter.Start();
  hunter.Tap("Hunt");
  hunter.Tap("Forest/Online");
}

// Height is left out, and the coordinates are compared exactly, so two clients must hold the very
// same numbers for their sets to be equal.
std::set<std::pair<float, float>> PlacesOfFinds(Hunter& hunter) {
  std::set<std::pair<float, float>> places;
  for (const Thing& find : hunter.FindAll("zq_PickUpItem"))
    places.emplace(find.position.x, find.position.z);
  return places;
}

void FetchTheFindBy(Hunter& hunter, int waypoint, const std::string& picture) {
  const Vec3 near = hunter.FindAll("Waypoint").at(waypoint).position;
  // Picks the find nearest to the waypoint; at least one must still be lying, as the minimum of an
  // empty list is undefined.
  const Thing find = std::ranges::min(hunter.FindAll("zq_PickUpItem"), {}, [&](const Thing& item) {
    return Distance(item.position, near);
  });
  hunter.WalkTo(near, 4);
  hunter.AimAt(find.position);
  hunter.Screenshot(picture);
  hunter.WalkTo(find.position, 1);
}

TEST(PickUpJourney, WhatOneHunterTakesIsHisAndIsGoneForTheOthersEvenIfTheyComeLate) {
  const TestServer server;
  Hunter ann, bob;
  GoOnline(ann, server);
  ann.Arrive();
  const size_t atFirst = PlacesOfFinds(ann).size();
  ASSERT_EQ(ann.TextOf("Ammo"), "5 / 15");
  FetchTheFindBy(ann, 2, "pick_up_ammo");
  EXPECT_EQ(ann.TextOf("Ammo"), "5 / 25");

  GoOnline(bob, server);
  bob.PlayAlongside(ann);
  bob.Arrive();
  EXPECT_EQ(PlacesOfFinds(bob), PlacesOfFinds(ann));

  FetchTheFindBy(ann, 3, "pick_up_money");
  ann.Wait(2);
  EXPECT_EQ(ann.TextOf("Money/Value"), "50");
  EXPECT_EQ(bob.TextOf("Money/Value"), "0");
  // Two are missing: the ammunition taken before Bob came and the money taken while he was there.
  EXPECT_EQ(PlacesOfFinds(bob).size(), atFirst - 2);
}

}  // namespace
}  // namespace tarvik
