#pragma once

#include "platform/net/wire/room_types.h"

/// The messages between a client and the room server; docs/protocol.md gives their bytes.
namespace tarvik::Wire {

inline constexpr int kProtocolVersion = 1;
inline constexpr uint16_t kDefaultPort = 27615;
/// How long either side bears the other's silence, in milliseconds.
inline constexpr int kSilenceLimit = 8000;

// Sizes in bytes.
inline constexpr size_t kMaxRequestSize = 16 * 1024;
inline constexpr size_t kMaxNoticeSize = 256 * 1024;
inline constexpr size_t kMaxNameSize = 64;
inline constexpr size_t kMaxTextSize = 4 * 1024;
inline constexpr size_t kMaxTableSize = 6 * 1024;
// Counts.
inline constexpr size_t kMaxListLength = 1024;
inline constexpr size_t kMaxNesting = 4;
inline constexpr size_t kMaxProperties = 64;
inline constexpr size_t kMaxListedKeys = 8;
inline constexpr size_t kMaxListedRooms = 100;
inline constexpr int kMaxCapacity = 16;
/// The last actor whose view ids fit an int.
inline constexpr int kMaxActor = INT32_MAX / kViewsPerActor;

// Relayed messages: the server checks them, writes the stamp and passes the same bytes on.

struct Stamp {
  int sender = 0;
  float time = 0;
};
struct Relayed {
  Stamp stamp;
};

struct Call : Relayed {
  int view = 0;
  CallTarget target = CallTarget::All;
  int player = 0;
  std::string name;
  NetValues arguments;
};
struct Streams : Relayed {
  std::vector<StreamSample> samples;
};
struct CustomEvent : Relayed {
  CallTarget target = CallTarget::Others;
  int code = 0;
  NetValue content;
};
struct Spawn : Relayed {
  SpawnedObject object;
};
struct Despawn : Relayed {
  int view = 0;
};
/// Asks for a view; relayed, it says that the sender has it.
struct Claim : Relayed {
  int view = 0;
};
struct PlayerProperties : Relayed {
  PropertyTable changes;
};
struct RoomProperties : Relayed {
  PropertyTable changes;
};
struct RoomAccess : Relayed {
  bool isOpen = true;
  bool isVisible = true;
};
struct HandOver : Relayed {
  int master = 0;
};

// From the client only.

struct Hello {
  int protocol = kProtocolVersion;
  std::string gameVersion;
  std::string nickname;
  bool isStepped = false;
};
struct Ping {
  int serial = 0;
  double time = 0;  ///< the sender's network time
};
struct JoinLobby {
  std::string name;
};
struct JoinRandom {
  PropertyTable playerProperties;
  PropertyTable filter;
  int capacity = 0;
};
struct JoinNamed {
  PropertyTable playerProperties;
  std::string name;
  bool create = false;
  RoomOptions options;
};
struct Leave {};
struct Kick {
  int actor = 0;
};

// From the server only.

struct Member {
  int actor = 0;
  std::string nickname;
  std::string userId;
  PropertyTable properties;
};
struct Ownership {
  int view = 0;
  int actor = 0;
};

struct Welcome {
  std::string userId;
};
struct Pong {
  int serial = 0;
  double time = 0;  ///< the room's clock
};
struct LobbyState {
  bool answersJoin = false;
  ServerStatistics statistics;
  std::vector<RoomListing> rooms;
};
struct JoinRefused {
  JoinFailure reason = JoinFailure::NoMatch;
  bool wasRandom = false;
};
struct Joined {
  RoomListing room;
  int actor = 0;
  int master = 0;
  double time = 0;
  std::vector<Member> members;
  std::vector<Ownership> claims;
};
struct Left {};
struct PlayerEntered {
  Member member;
};
struct PlayerLeft {
  int actor = 0;
  int master = 0;
};

/// A message's first byte is its place in this list, so new kinds go at the end.
template <class... Own>
using Message = std::variant<Call, Streams, CustomEvent, Spawn, Despawn, Claim, PlayerProperties,
                             RoomProperties, RoomAccess, HandOver, Own...>;
using Request = Message<Hello, Ping, JoinLobby, JoinRandom, JoinNamed, Leave, Kick>;
using Notice =
    Message<Welcome, Pong, LobbyState, JoinRefused, Joined, Left, PlayerEntered, PlayerLeft>;

}  // namespace tarvik::Wire
