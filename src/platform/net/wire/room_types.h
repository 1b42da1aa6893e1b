#pragma once

#include "platform/net/wire/value.h"

/// The words that the client and the room server share.
namespace tarvik {

/// Who receives a remote call or a custom event. A buffered call is also replayed to later joiners,
/// for as long as its object lives.
enum class CallTarget : uint8_t {
  All,  ///< runs at once on the sender
  Others,
  Master,  ///< runs at once when the sender is the master
  AllBuffered,
  OthersBuffered,
  AllViaServer,  ///< in one order everywhere; the sender waits for it like the rest
  AllBufferedViaServer,
  OnePlayer,  ///< what addressing a `RoomPlayer` travels as
};

constexpr bool IsBuffered(CallTarget target) {
  return target == CallTarget::AllBuffered || target == CallTarget::OthersBuffered ||
         target == CallTarget::AllBufferedViaServer;
}
constexpr bool IsViaServer(CallTarget target) {
  return target == CallTarget::AllViaServer || target == CallTarget::AllBufferedViaServer;
}

/// The return code of a failed join.
enum class JoinFailure : uint8_t { NoMatch, NoSuchRoom, RoomFull, RoomClosed, ServerFull };

struct RoomOptions {
  int capacity = 8;
  bool isOpen = true;     ///< can be joined
  bool isVisible = true;  ///< is listed in its lobby and found by a random join
  PropertyTable properties;
  std::vector<std::string> listedKeys;  ///< the properties that the lobby shows and filters by
};

/// What a lobby shows of a room.
struct RoomListing {
  std::string name;
  int playerCount = 0;
  int capacity = 0;
  bool isOpen = true;
  bool isVisible = true;
  PropertyTable properties;
};

/// Counts over the clients of one game version.
struct ServerStatistics {
  int rooms = 0;
  int playersInRooms = 0;
  int playersOutsideRooms = 0;

  int Players() const { return playersInRooms + playersOutsideRooms; }
};

/// Views that a scene fixes take the ids from 1 up to below this. Each actor numbers what it
/// creates within a range of its own of this size, so creating needs no answer from the server.
inline constexpr int kViewsPerActor = 4096;

constexpr bool IsSceneView(int view) { return view > 0 && view < kViewsPerActor; }

/// A networked object as its creator describes it.
struct SpawnedObject {
  int view = 0;
  std::string templatePath;
  Pose pose;
  NetValues data;
  bool belongsToRoom = false;

  int Creator() const { return view / kViewsPerActor; }
};

/// What one view streams in one tick.
struct StreamSample {
  int view = 0;
  NetValues values;
};

}  // namespace tarvik
