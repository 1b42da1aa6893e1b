/*
 * Spawns one car from a hand-made catalog entry into a joined room and checks what the scripted
 * second player hears of it. The spawn data must hold owner number, entry id and trailer name, in
 * that order.
 */
#include "data/catalogs/cars_settings.h"
#include "support/room_test.h"

namespace tarvik {
namespace {

using RoomVehiclesTest = RoomTest;

TEST_F(RoomVehiclesTest, ACarReachesOthersWithItsOwnerItsIdAndHisTrailer) {
  Resources::AddTemplate("Net/Car", [](SceneObject& car) { car.Add<NetworkView>(); });
  CarsSettings::CarState entry;
  entry.id = "pickup";
  entry.templateName = "Net/Car";
  EnterRoom();
  ScriptedPlayer& bob = AddPlayer("Bob");

  const Ref<SceneObject> car =
      entry.InstantiateMultiplayerModelInScene({1, 2, 3}, kIdentity, 2, "cart");
  Settle();
  EXPECT_TRUE(Near(car->Position(), {1, 2, 3}));
  ASSERT_EQ(bob.objects.size(), 1u);
  const SpawnedObject& heard = bob.objects.begin()->second;
  EXPECT_EQ(heard.data, (NetValues{2, entry.id, "cart"}));
}

}  // namespace
}  // namespace tarvik
