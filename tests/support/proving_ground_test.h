#pragma once

#include <functional>

#include "online/walker/zq_player_movement.h"
#include "support/room_test.h"

namespace tarvik {

/// A whole online hunt on a flat floor at height 0, where players are `zq_PlayerMovement` walkers.
/// The engine plays Ann, who starts at the origin facing along z.
///
///     furnish = [] { AddBlock(...); };
///     Host();
///     ScriptedPlayer& bob = AddPlayer("Bob");
///     SceneObject& bobsCopy = SpawnWalker(bob, {5, 1, 0});
class ProvingGroundTest : public RoomTest {
 public:
  ProvingGroundTest();

  /// Ann opens the room, and stands on the floor.
  void Host();
  /// A scripted player opens it instead, so that he can act before Ann comes.
  ScriptedPlayer& AddHost(const std::string& nickname);
  /// Ann loads the level and comes into his room, and stands on the floor.
  void Join();
  /// Gives the engine's copy of that player's new walker.
  SceneObject& SpawnWalker(ScriptedPlayer& player, Vec3 position);
  /// Puts Ann's feet there, and lets triggers notice her.
  void StandAt(Vec3 feet);

  /// Adds the test's own objects while the level is built. Their views have ids from 100.
  std::function<void()> furnish = [] {};
  Ref<SceneObject> ann;
  Ref<zq_PlayerMovement> walker;

 private:
  void Load();
  void WaitForAnn();
};

}  // namespace tarvik
