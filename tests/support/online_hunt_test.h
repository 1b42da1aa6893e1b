#pragma once

#include "hunt/game_controller.h"
#include "hunt/player/player_controller.h"
#include "hunt/wildlife/animal.h"
#include "online/network/zq_photon_extensions.h"
#include "online/remote_calls.h"
#include "online/room/zq_online_controller.h"
#include "support/meadow_test.h"
#include "support/room_test.h"
#include "vehicles/car/vehicle_manager.h"

namespace tarvik {

/// The online hunt, with its screen, in a meadow with one spawner. The engine's player is Ann, and
/// the others are scripted:
///
///     Begin();                       // Ann opens the room
///     Peer bob = Admit("Bob");
///
///     Peer bob = Host("Bob");        // or she joins his
///     Begin();
class OnlineHuntTest : public RoomTest {
 public:
  static constexpr Vec3 kMiddle = MeadowTest::kMiddle;
  static constexpr char kLevel[] = "Meadow";

  struct Peer {
    ScriptedPlayer& client;
    int body;  ///< its view

    ScriptedPlayer* operator->() const { return &client; }
    int Actor() const { return client.LocalPlayer()->actor; }
    SceneObject& Body() const { return Net().FindView(body)->Object(); }
  };

  OnlineHuntTest();

  /// Loads the level, which starts to connect.
  void Load();
  /// The same, until Ann stands on the ground.
  void Begin();
  /// A player with a body, in Ann's room.
  Peer Admit(const std::string& nickname, Vec3 position = kMiddle);
  /// One who opens the room and has spawned. He makes no cars, and does not start the clock.
  Peer Host(const std::string& nickname);

  /// Of the spawn point with that number. Its car stands 5 metres to the right.
  static Vec3 StartOf(int point) { return Vec3(40 + point * 20, 0, 60); }
  static zq_OnlineController& Online() { return zq_OnlineController::Instance(); }
  static GameController& Game() { return Find<GameController>(); }
  static PlayerController& Ann() { return Game().PlayerController; }
  static int RoomView() { return Online().View()->ViewId(); }
  /// The newest that was made for that player.
  static Ref<VehicleManager> CarOf(int actor);
  /// The player asks the master for a car, as his spawn does, and it stands there.
  Ref<VehicleManager> OrderCar(const Peer& peer, Vec3 position, Quat rotation = kIdentity);
  /// The peer gets into the car of that view and takes it, or gets out, as his client tells it.
  static void Seat(const Peer& peer, int carView, bool getIn);
  /// Ann walks up to the car and presses the button.
  void TakeWheel(VehicleManager& car);
  /// What the visible widget whose path ends so says; none when there is no such widget.
  static std::optional<std::string> Shown(const std::string& path);

  // What the level is built with.
  int roundSeconds = 600;
  std::vector<int> rewards = {300, 100};  ///< by place
  int herdSize = 2;

 private:
  void BuildLevel();
  ScriptedPlayer& Equip(const std::string& nickname);
  Peer Embody(ScriptedPlayer& player, Vec3 position);
};

}  // namespace tarvik
