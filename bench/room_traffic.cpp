// What a full room sends to one of its players. Seven real games, each a process of its own, tow
// trailers along the forest's track in real time; the eighth place goes to a client that counts.

#include "bare_client.h"
#include "data/app/app_info.h"
#include "guests.h"
#include "measures.h"
#include "platform/core/format.h"
#include "rooms/room_server.h"
#include "timing.h"

namespace tarvik::Bench {
namespace {

constexpr int kDrivers = 7;
constexpr double kSettlingSeconds = 1, kCountedSeconds = 3;

}  // namespace

Figures MeasureRoomTraffic() {
  Rooms::RoomServer server({.port = 0});
  std::list<Guest> drivers;
  InviteUpTo(1, Guest::Role::Driver, server, drivers);
  InviteUpTo(kDrivers, Guest::Role::Driver, server, drivers);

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
  for (Guest& driver : drivers) driver.DriveOff();
  bytesIn(kSettlingSeconds);
  messages = 0;
  const double bytes = bytesIn(kCountedSeconds);
  if (messages == 0) throw FatalError("The eighth player did not get into the room");
  for (const Guest& driver : drivers) driver.ExpectPresent();
  for (Guest& driver : drivers) driver.Dismiss();
  return {{"client_kb_s", bytes / kCountedSeconds / 1000,
           Format("{0:0} messages a second, with UDP and IP headers", messages / kCountedSeconds)}};
}

}  // namespace tarvik::Bench
