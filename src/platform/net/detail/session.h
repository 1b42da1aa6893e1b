#pragma once

#include <deque>

#include "platform/net/detail/link.h"

namespace tarvik {

/// The inside of a room client: its state, the traffic over its link, and what each notice of the
/// server does to the state. The server is not trusted to make sense.
class RoomClient::Session {
 public:
  /// All that ends with the room.
  struct Presence {
    std::shared_ptr<Room> room;
    std::map<int, std::shared_ptr<RoomPlayer>> players;
    std::map<int, bool> belongsToRoom;  ///< by view, for every created object
    std::map<int, int> claims;          ///< view to actor
    int lastSerial = 0;                 ///< within this actor's range of view ids
    double time = 0;
    // The room shows the server's properties with this client's unanswered writes laid over them,
    // so its own writes show at once and yet all clients end up alike.
    PropertyTable confirmed;
    std::deque<PropertyTable> unconfirmed;
    int unconfirmedAccess = 0;
  };

  explicit Session(RoomClient& client) : client(client) {}

  void Open(std::unique_ptr<Link> newLink, const std::string& gameVersion);
  /// `onDisconnected` follows in the next update.
  void Close(DisconnectCause cause);
  void Update(float seconds);
  void Flush();
  /// False, with a logged error, for a request that the server would refuse to decode.
  bool Queue(const Wire::Request& request);

  bool IsBetweenRooms() const {
    return state == ConnectionState::Connected || state == ConnectionState::InLobby;
  }
  void Join(const Wire::Request& request);

  bool Knows(int view) const { return IsSceneView(view) || here.belongsToRoom.contains(view); }
  /// 0 for the room.
  int OwnerOf(int view) const;
  /// 0 when this actor's range is used up.
  int NextViewId();
  void AddObject(const SpawnedObject& object);
  void RemoveObject(int view);
  MessageInfo LocalInfo() const { return {local->actor, local, here.time}; }

  Pace pace = Pace::Stepped;
  ConnectionState state = ConnectionState::Disconnected;
  bool isOffline = false;
  bool isPaused = false;
  const std::shared_ptr<RoomPlayer> local =
      std::make_shared<RoomPlayer>(RoomPlayer{.isLocal = true});
  Wire::LobbyState lobby;
  Presence here;

 private:
  void Exchange();
  void AdvanceTime(float seconds);
  void Dispatch();
  void Receive(Wire::ByteView bytes);

  void Handle(const Wire::Welcome& welcome);
  void Handle(const Wire::Pong&) {}
  void Handle(const Wire::LobbyState& update);
  void Handle(const Wire::JoinRefused& refused);
  void Handle(const Wire::Joined& joined);
  void Handle(const Wire::Left& left);
  void Handle(const Wire::PlayerEntered& entered);
  void Handle(const Wire::PlayerLeft& left);
  // Only in a room.
  void Handle(const Wire::Call& call);
  void Handle(const Wire::Streams& streams);
  void Handle(const Wire::CustomEvent& event);
  void Handle(const Wire::Spawn& spawn);
  void Handle(const Wire::Despawn& despawn);
  void Handle(const Wire::Claim& claim);
  void Handle(const Wire::PlayerProperties& update);
  void Handle(const Wire::RoomProperties& update);
  void Handle(const Wire::RoomAccess& access);
  void Handle(const Wire::HandOver& handOver);

  MessageInfo InfoOf(const Wire::Stamp& stamp) const;
  RoomPlayerPtr AddPlayer(const Wire::Member& member);
  /// The new master; none when nothing changes.
  RoomPlayerPtr SetMaster(int actor);
  void RemoveObjects(const std::function<bool(int creator, bool belongsToRoom)>& matches);
  void ForgetRoom();

  RoomClient& client;
  std::unique_ptr<Link> link;
  std::vector<Wire::Bytes> outbox;
  std::optional<DisconnectCause> unreportedEnd;
  bool isInLobby = false;
  int lastPing = 0;
  int lastPingOutsideRoom = 0;
  double sinceFlush = 0;  ///< seconds
  double sincePing = 0;
};

}  // namespace tarvik
