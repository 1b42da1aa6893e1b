#pragma once

#include <memory>
#include <random>
#include <set>

#include "rooms/hosted_room.h"

namespace tarvik::Rooms {

/// All that the room server decides: greetings, lobbies, matchmaking, and which room a message
/// reaches. A client that breaks the protocol is expelled, and nobody else pays for it.
class RoomService {
 public:
  static constexpr int kMaxClients = 512;
  static constexpr size_t kMaxRooms = 256;

  explicit RoomService(Outlet& outlet) : outlet(outlet) {}

  void OnConnected(ClientId id);
  /// Writes the stamp into `bytes` when they are relayed.
  void OnMessage(ClientId id, std::span<uint8_t> bytes);
  void OnDisconnected(ClientId id, std::string_view reason);
  /// Expels those who have not greeted in time.
  void ExpelStrangers();

 private:
  struct Client {
    ClientId id = 0;
    double connectedAt = 0;
    std::optional<Wire::Hello> hello;
    std::string userId;
    std::string lobby;
    bool watchesLobby = false;
    HostedRoom* room = nullptr;
    int actor = 0;
  };
  /// The game version and the room's name.
  using RoomKey = std::pair<std::string, std::string>;

  template <std::derived_from<Wire::Relayed> Message>
  void Relay(Client& client, const Message& message, std::span<uint8_t> bytes);
  void Handle(Client& client, const Wire::Hello& hello);
  void Handle(Client& client, const Wire::Ping& ping);
  void Handle(Client& client, const Wire::JoinLobby& join);
  void Handle(Client& client, const Wire::JoinRandom& join);
  void Handle(Client& client, const Wire::JoinNamed& join);
  void Handle(Client& client, const Wire::Leave& leave);
  void Handle(Client& client, const Wire::Kick& kick);

  Client* Find(ClientId id);
  void Enter(Client& client, HostedRoom& room, const PropertyTable& properties);
  void TakeOutOfRoom(Client& client, std::string_view reason);
  void Expel(Client& client, std::string_view reason);
  Wire::LobbyState LobbyOf(const Client& client) const;
  void PublishLobbies();

  Outlet& outlet;
  std::vector<std::unique_ptr<Client>> clients;  ///< by id
  std::map<RoomKey, HostedRoom> rooms;
  std::set<std::string> changedVersions;  ///< whose lobbies have news
  uint64_t greetings = 0;
  std::minstd_rand random;
};

}  // namespace tarvik::Rooms
