#pragma once

#include <memory>

#include "platform/core/event.h"
#include "platform/net/wire/room_types.h"

namespace tarvik {

class Link;

/// One player as this client knows him. The record stays up to date while he is in the room, and
/// readable after he has left.
struct RoomPlayer {
  int actor = -1;  ///< counts from 1 in each room and is never reused; -1 outside a room
  std::string nickname;
  std::string userId;  ///< given by the server, so it differs between players of one name
  bool isLocal = false;
  bool isMaster = false;
  PropertyTable properties;
};
using RoomPlayerPtr = std::shared_ptr<const RoomPlayer>;

/// The joined room, with all its properties.
struct Room : RoomListing {};

/// Where a call, an event or a stream came from, as the server vouches for it.
struct MessageInfo {
  int senderActor = -1;
  RoomPlayerPtr sender;  ///< none when a buffered call has outlived its sender
  double sentTime = 0;   ///< network time
};

enum class ConnectionState {
  Disconnected,
  Connecting,
  Connected,
  InLobby,
  Joining,
  InRoom,
  Leaving
};
enum class DisconnectCause { ByClient, Unreachable, TimedOut, ByServer, BadMessage };

std::string_view NameOf(ConnectionState state);
std::string_view NameOf(DisconnectCause cause);

/// What a client's time follows.
enum class Pace {
  /// The wall clock; messages arrive when they arrive.
  RealTime,
  /// The seconds given to `Update`. Every update waits until the server has answered all that was
  /// sent, so clients that are stepped in turn behave the same at any speed.
  Stepped,
};

/// A connection to the room server, with this client's picture of its lobby and its room. It knows
/// nothing of scenes; the game uses it through `Net()`. Events are raised from `Update`, and a
/// request that does not fit the current state does nothing.
class RoomClient : public Tracked {
 public:
  static constexpr int kSendRate = 20;    ///< times a second that queued messages leave
  static constexpr int kStreamRate = 10;  ///< stream ticks a second

  Event<> onConnected;
  Event<DisconnectCause> onDisconnected;
  Event<> onJoinedLobby;
  Event<> onRoomListChanged;
  Event<> onJoinedRoom;
  Event<JoinFailure, const std::string&> onJoinFailed;
  Event<JoinFailure, const std::string&> onJoinRandomFailed;
  /// Also after a kick. The client stays connected, outside any lobby.
  Event<> onLeftRoom;
  Event<RoomPlayerPtr> onPlayerEntered;
  /// By now his own objects are destroyed, and the room has back what he had taken over.
  Event<RoomPlayerPtr> onPlayerLeft;
  Event<RoomPlayerPtr> onMasterChanged;
  // The two carry the changed entries, and reach the writer too.
  Event<const PropertyTable&> onRoomPropertiesChanged;
  Event<RoomPlayerPtr, const PropertyTable&> onPlayerPropertiesChanged;
  Event<int, const NetValue&, const MessageInfo&> onCustomEvent;

  RoomClient();
  ~RoomClient() override;

  // The connection.
  /// Before connecting. A client is stepped unless told otherwise, like the engine's own clock.
  void SetPace(Pace pace);
  bool IsStepped() const;
  /// Before connecting. A name that is too long is cut.
  void SetNickname(std::string nickname);
  /// `address` is HOST:PORT. Only clients of equal versions meet.
  void ConnectTo(const std::string& address, const std::string& gameVersion);
  /// The same over any link.
  void ConnectOver(std::unique_ptr<Link> link, const std::string& gameVersion);
  /// Offline mode: connected to no server, and the master of any room that it joins.
  void StartOffline();
  void Disconnect();
  ConnectionState State() const;
  /// From the request to connect until the connection ends; in offline mode too.
  bool IsConnected() const { return State() != ConnectionState::Disconnected; }
  bool IsOffline() const;
  bool InRoom() const { return State() == ConnectionState::InRoom; }
  /// False outside a room.
  bool IsMaster() const { return LocalPlayer()->isMaster; }
  /// Seconds since the room was created; 0 outside a room.
  double NetworkTime() const;

  /// Moves time on and handles what has arrived.
  void Update(float seconds);
  /// Sends what is queued without waiting for the send rate. A stepped client also waits until the
  /// server has handled it.
  void Flush();
  /// While paused, messages wait unhandled and the connection stays up.
  void SetQueuePaused(bool paused);
  bool IsQueuePaused() const;

  // Matchmaking. Rooms are found and created in the lobby last joined, or else the default one.
  void JoinLobby(const std::string& name = "");
  const std::vector<RoomListing>& RoomList() const;
  const ServerStatistics& Statistics() const;
  /// Any open, visible room with space whose listed properties hold `filter`, and whose capacity is
  /// the one given, unless that is 0.
  void JoinRandomRoom(const PropertyTable& filter = {}, int capacity = 0);
  void JoinRoom(const std::string& name);
  void JoinOrCreateRoom(const std::string& name, const RoomOptions& options = {});
  void LeaveRoom();

  // The room.
  /// None outside a room.
  std::shared_ptr<const Room> CurrentRoom() const;
  /// Always there, connected or not.
  RoomPlayerPtr LocalPlayer() const;
  /// In the order of their actor numbers; empty outside a room.
  std::vector<RoomPlayerPtr> Players() const;
  RoomPlayerPtr FindPlayer(int actor) const;
  RoomPlayerPtr Master() const;
  /// Writes show here at once. The local player takes his properties into every room he joins.
  void SetLocalProperties(const PropertyTable& changes);
  void SetRoomProperties(const PropertyTable& changes);
  void SetRoomAccess(bool isOpen, bool isVisible);
  // Only the master may ask for these two.
  void HandMasterTo(const RoomPlayer& player);
  void Kick(const RoomPlayer& player);
  /// Custom events are never buffered.
  void SendEvent(int code, const NetValue& content, CallTarget target = CallTarget::Others);

  // Objects by their view ids. `NetworkView` is the game's way to these.
  Event<const SpawnedObject&> onSpawned;
  Event<int> onDespawned;
  /// The view, the name of the call and its arguments.
  Event<int, const std::string&, const NetValues&, const MessageInfo&> onCall;
  Event<const StreamSample&, const MessageInfo&> onStream;

  /// Gives the new view's id, or 0 when refused. `onSpawned` is raised before it returns.
  int Spawn(const std::string& templatePath, const Pose& pose, const NetValues& data = {},
            bool belongsToRoom = false);
  /// For the one who controls the view, or the master. `onDespawned` is raised before it returns.
  bool Despawn(int view);
  /// `player` is the actor that `CallTarget::OnePlayer` means. What runs on this client at once is
  /// raised as `onCall` before it returns.
  void SendCall(int view, std::string_view name, const NetValues& arguments, CallTarget target,
                int player = 0);
  void SendStreams(std::vector<StreamSample> samples);
  /// Granted by the server for any view but another player's own object.
  void RequestOwnership(int view);
  /// None while the view is the room's.
  RoomPlayerPtr OwnerOf(int view) const;
  /// This client owns the view, or the room does and this client is its master.
  bool Controls(int view) const;

 private:
  class Session;

  std::unique_ptr<Session> session;
};

}  // namespace tarvik
