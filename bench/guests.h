#pragma once

#include <sys/types.h>

#include <list>
#include <string>

#include "platform/core/ref.h"

namespace tarvik {
class VehicleManager;
namespace Rooms {
class RoomServer;
}
}  // namespace tarvik

namespace tarvik::Bench {

/// For a game that is about to play the Forest in a room: online, to the wall clock, with the
/// largest trailer behind the car.
void PrepareForRoom(const std::string& nickname);
/// The car that the server gave to this game's own player, once it has come.
Ref<VehicleManager> OwnCar();

/// Another player of a full room: a real game of the Forest, with his car and trailer, in a process
/// of its own that keeps to the wall clock. It has to be started before anything is drawn.
class Guest {
 public:
  enum class Role {
    Driver,     ///< gets in, and drives along the track when told to
    Bystander,  ///< stands where he came into the level, beside his car
  };

  /// Each one has a name of his own.
  Guest(const std::string& server, Role role, const std::string& nickname);
  Guest(const Guest&) = delete;
  ~Guest();

  /// At the wheel or beside the car, as his role has it.
  bool IsReady() const;
  /// Throws when he has left the game, which shows as the line's end.
  void ExpectPresent() const;
  void DriveOff();
  void Dismiss();

 private:
  pid_t pid = -1;
  int line = -1;
};

/// Adds guests up to `count`, serving the room on this thread until all of them are ready. The
/// first one to come opens the room.
void InviteUpTo(size_t count, Guest::Role role, Rooms::RoomServer& server,
                std::list<Guest>& guests);

}  // namespace tarvik::Bench
