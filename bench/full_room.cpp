// The heaviest frame that players see: a full room in the forest at its start, with eight hunters,
// their cars and trailers, their name tags and the room's interface. Seven of them are real games
// in processes of their own; the eighth, in this one, takes the walk of the hunter alone.

#include <list>
#include <thread>

#include "game_run.h"
#include "guests.h"
#include "measures.h"
#include "platform/core/format.h"
#include "rooms/room_server.h"
#include "timing.h"
#include "vehicles/car/vehicle_manager.h"
#include "walk.h"

namespace tarvik::Bench {
namespace {

constexpr size_t kPlayers = 8;
constexpr double kPatience = 30;  ///< seconds for the others' cars to arrive

void AwaitEveryCar(GameRun& game) {
  for (const double limit = WallTime() + kPatience; FindAll<VehicleManager>().size() < kPlayers;
       game.Step()) {
    if (WallTime() > limit) throw FatalError("The others' cars did not arrive");
  }
}

}  // namespace

Figures MeasureFullRoom() {
  Rooms::RoomServer server({.port = 0});
  std::list<Guest> others;
  InviteUpTo(1, Guest::Role::Bystander, server, others);
  InviteUpTo(kPlayers - 1, Guest::Role::Bystander, server, others);

  std::jthread serving([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) server.Serve(1);
  });
  GameRun game("Forest", server.Address(), [] { PrepareForRoom("Hanna"); });
  AwaitEveryCar(game);
  game.Wait(1);
  const Walked walked = DrawWalk(game, Walk());
  for (const Guest& other : others) other.ExpectPresent();

  const std::string detail = "eight players in the forest, each with his car and trailer";
  return {{"room_draw_calls", double(walked.worst.drawCalls), detail},
          {"room_triangles", double(walked.worst.triangles), detail},
          {"room_software_fps", walked.framesPerSecond,
           Format("{0:0} ms of CPU a frame", walked.cpuMilliseconds)}};
}

}  // namespace tarvik::Bench
