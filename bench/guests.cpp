#include "guests.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "data/catalogs/cars_settings.h"
#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "game_run.h"
#include "hunt/environment/waypoint.h"
#include "hunt/game_controller.h"
#include "platform/input/input_feed.h"
#include "platform/net/network.h"
#include "rooms/room_server.h"
#include "timing.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/car/vehicle_manager.h"

namespace tarvik::Bench {
namespace {

constexpr double kPatience = 30;    ///< seconds for all to be ready
constexpr float kLongFrame = 0.1f;  ///< seconds; it gets a game quickly through its waits
/// Seconds; one who only stands still sends as often as the room lets him, and takes less of the
/// machine than a game at full speed, where the other players are not.
constexpr float kStandingFrame = 0.05f;
/// Others take the cores that they leave, so that they weigh little on a game that is measured.
constexpr int kNiceness = 10;

bool CanRead(int socket, int milliseconds) {
  pollfd wanted{socket, POLLIN};
  return poll(&wanted, 1, milliseconds) > 0;
}

void SteerAlongTrack(const SceneObject& car) {
  const Vec3 ahead = car.PointToWorld(kForward * 20.f);
  const Waypoint& next = std::ranges::min(FindAll<Waypoint>(), {}, [&](const Waypoint& one) {
    return Distance(one.Object().Position(), ahead);
  });
  const float aside = car.PointToLocal(next.Object().Position()).x;
  (aside > 2 ? InputFeed::KeyDown : InputFeed::KeyUp)(Key::D);
  (aside < -2 ? InputFeed::KeyDown : InputFeed::KeyUp)(Key::A);
}

/// Writes a byte to `line` once he is ready, and a driver drives off once he has read one. The
/// line's end is his too.
void PlayAs(Guest::Role role, const std::string& server, const std::string& nickname, int line) {
  GameRun game("Forest", server, [&] { PrepareForRoom(nickname); });
  while (!OwnCar()) {
    if (CanRead(line, 5)) return;
    game.Step(kLongFrame);
  }
  game.Wait(1);
  const bool drives = role == Guest::Role::Driver;
  if (drives) OwnCar()->Car.enterExit->Enter(Find<GameController>()->PlayerController);
  char byte = 0;
  if (write(line, &byte, 1) != 1) return;

  const float frame = drives ? GameRun::kFrame : kStandingFrame;
  for (double last = WallTime();;) {
    if (CanRead(line, frame * 1000)) {
      if (read(line, &byte, 1) != 1) return;
      if (drives) InputFeed::KeyDown(Key::W);
    }
    if (drives) SteerAlongTrack(OwnCar()->Object());
    const double now = WallTime();
    game.Step(now - std::exchange(last, now));
  }
}

}  // namespace

void PrepareForRoom(const std::string& nickname) {
  PlayerInfo::SetPlayerName(nickname);
  Net().SetPace(Pace::RealTime);
  GameData::SetIsOnline(true);
  PlayerInfo::SetCurrentTrailer(CarsSettings::Instance().trailers.back().id);
}

Ref<VehicleManager> OwnCar() {
  for (VehicleManager& car : FindAll<VehicleManager>()) {
    if (car.IsLocalSpawn()) return car;
  }
  return {};
}

Guest::Guest(const std::string& server, Role role, const std::string& nickname) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || (pid = fork()) < 0)
    throw FatalError("Cannot start a player");
  line = ends[pid == 0];
  close(ends[pid != 0]);
  if (pid != 0) return;
  try {
    if (nice(kNiceness) == -1) std::cerr << "A player keeps his priority\n";
    PlayAs(role, server, nickname, line);
  } catch (const std::exception& error) {
    std::cerr << "A player failed: " << error.what() << '\n';
  }
  _exit(0);
}

Guest::~Guest() {
  Dismiss();
  waitpid(pid, nullptr, 0);
  close(line);
}

bool Guest::IsReady() const { return CanRead(line, 0); }

void Guest::ExpectPresent() const {
  pollfd state{line, POLLRDHUP};
  if (poll(&state, 1, 0) != 0) throw FatalError("A player has left the room");
}

void Guest::DriveOff() { send(line, "", 1, MSG_NOSIGNAL); }

void Guest::Dismiss() { shutdown(line, SHUT_WR); }

void InviteUpTo(size_t count, Guest::Role role, Rooms::RoomServer& server,
                std::list<Guest>& guests) {
  constexpr const char* kNames[] = {"Aino", "Birk", "Celeste", "Dariusz", "Elin", "Farid", "Greta"};
  while (guests.size() < count)
    guests.emplace_back(server.Address(), role, kNames[guests.size() % std::size(kNames)]);
  for (const double limit = WallTime() + kPatience; !std::ranges::all_of(guests, &Guest::IsReady);
       server.Serve(1)) {
    if (WallTime() > limit) throw FatalError("The players did not get ready in time");
  }
}

}  // namespace tarvik::Bench
