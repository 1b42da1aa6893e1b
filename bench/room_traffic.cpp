// What a full room sends to one of its players. Seven real games, each a process of its own, tow
// trailers along the forest's track in real time; the eighth place goes to a client that counts.

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <list>

#include "bare_client.h"
#include "data/app/app_info.h"
#include "data/catalogs/cars_settings.h"
#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "game_run.h"
#include "hunt/environment/waypoint.h"
#include "hunt/game_controller.h"
#include "hunt/player/player_controller.h"
#include "measures.h"
#include "platform/input/input_feed.h"
#include "platform/net/network.h"
#include "rooms/room_server.h"
#include "timing.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/car/vehicle_manager.h"

namespace tarvik::Bench {
namespace {

constexpr int kDrivers = 7;
constexpr double kSettlingSeconds = 1, kCountedSeconds = 3, kPatience = 30;
constexpr float kLongFrame = 0.1f;  ///< seconds; it gets a game quickly through its waits

bool CanRead(int socket, int milliseconds) {
  pollfd wanted{socket, POLLIN};
  return poll(&wanted, 1, milliseconds) > 0;
}

Ref<VehicleManager> OwnCar() {
  for (VehicleManager& car : FindAll<VehicleManager>()) {
    if (car.IsLocalSpawn()) return car;
  }
  return {};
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

/// Writes a byte to `line` once he is at the wheel, and drives off once he has read one. The line's
/// end is his too.
void PlayAsDriver(const std::string& server, int line) {
  GameRun game("Forest", server, [] {
    Net().SetPace(Pace::RealTime);
    GameData::SetIsOnline(true);
    PlayerInfo::SetCurrentTrailer(CarsSettings::Instance().trailers.back().id);
  });
  while (!OwnCar()) {
    if (CanRead(line, 5)) return;
    game.Step(kLongFrame);
  }
  game.Wait(1);
  OwnCar()->Car.enterExit->Enter(Find<GameController>()->PlayerController);
  char byte = 0;
  if (write(line, &byte, 1) != 1) return;

  for (double last = WallTime();;) {
    if (CanRead(line, GameRun::kFrame * 1000)) {
      if (read(line, &byte, 1) != 1) return;
      InputFeed::KeyDown(Key::W);
    }
    SteerAlongTrack(OwnCar()->Object());
    const double now = WallTime();
    game.Step(now - std::exchange(last, now));
  }
}

/// The process of one driver.
class Driver {
 public:
  explicit Driver(const std::string& server) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || (pid = fork()) < 0)
      throw FatalError("Cannot start a player");
    line = ends[pid == 0];
    close(ends[pid != 0]);
    if (pid != 0) return;
    try {
      PlayAsDriver(server, line);
    } catch (const std::exception& error) {
      std::cerr << "A player failed: " << error.what() << '\n';
    }
    _exit(0);
  }
  Driver(const Driver&) = delete;
  ~Driver() {
    Dismiss();
    waitpid(pid, nullptr, 0);
    close(line);
  }

  bool IsSeated() const { return CanRead(line, 0); }
  /// Throws when he has left the game, which shows as the line's end.
  void ExpectPresent() const {
    pollfd state{line, POLLRDHUP};
    if (poll(&state, 1, 0) != 0) throw FatalError("A player has left the room");
  }
  void DriveOff() { send(line, "", 1, MSG_NOSIGNAL); }
  void Dismiss() { shutdown(line, SHUT_WR); }

 private:
  pid_t pid = -1;
  int line = -1;
};

}  // namespace

Figures MeasureRoomTraffic() {
  Rooms::RoomServer server({.port = 0});
  std::list<Driver> drivers;
  const auto seatUpTo = [&](size_t count) {
    while (drivers.size() < count) drivers.emplace_back(server.Address());
    for (const double limit = WallTime() + kPatience;
         !std::ranges::all_of(drivers, &Driver::IsSeated); server.Serve(1)) {
      if (WallTime() > limit) throw FatalError("The players did not get into their cars");
    }
  };
  seatUpTo(1);  // he opens the room
  seatUpTo(kDrivers);

  BareClient eighth(PortOf(server.Address()), [&] { server.Serve(0); });
  eighth.Send(Wire::Hello{.gameVersion = VersionUtil::VersionWithotPatch(), .nickname = "Eighth"});
  eighth.Send(Wire::JoinRandom{});
  int messages = 0;
  const auto bytesIn = [&](double seconds) {
    const double before = eighth.BytesReceived();
    for (const double end = WallTime() + seconds; WallTime() < end; server.Serve(1))
      messages += eighth.Receive();
    return eighth.BytesReceived() - before;
  };
  for (Driver& driver : drivers) driver.DriveOff();
  bytesIn(kSettlingSeconds);
  messages = 0;
  const double bytes = bytesIn(kCountedSeconds);
  if (messages == 0) throw FatalError("The eighth player did not get into the room");
  for (const Driver& driver : drivers) driver.ExpectPresent();
  for (Driver& driver : drivers) driver.Dismiss();
  return {{"client_kb_s", bytes / kCountedSeconds / 1000,
           Format("{0:0} messages a second, with UDP and IP headers", messages / kCountedSeconds)}};
}

}  // namespace tarvik::Bench
