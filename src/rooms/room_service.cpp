/*
 * Turns connection events and decoded requests into changes to clients and rooms. A client must
 * greet first; after that it can watch a lobby or enter a room. Whatever alters a listing or a
 * player count puts the game version into `changedVersions`, and `PublishLobbies` then sends the
 * news once, however many changes there were. Clients point straight into `rooms`, which works
 * because a map does not move its elements, and because a room is erased only when its last player
 * has left.
 */
#include "rooms/room_service.h"

#include <algorithm>
#include <utility>

#include "platform/core/format.h"

namespace tarvik::Rooms {
namespace {

// A capacity of 0 accepts any size, and an empty filter any properties. A filter entry must be
// present in the listing with an equal value, so a property that the room does not list cannot
// match.
bool Fits(const RoomListing& room, const Wire::JoinRandom& wish) {
  const auto holds = [&](const auto& wanted) {
    const auto entry = room.properties.find(wanted.first);
    return entry != room.properties.end() && entry->second == wanted.second;
  };
  return room.isVisible && (wish.capacity == 0 || wish.capacity == room.capacity) &&
         std::ranges::all_of(wish.filter, holds);
}

}  // namespace

void RoomService::OnConnected(ClientId id) {
  // The slot may still hold an earlier client, who must leave his room before his record is
  // overwritten.
  OnDisconnected(id, "replaced");
  if (id >= std::ssize(clients)) clients.resize(id + 1);
  clients[id] = std::make_unique<Client>(Client{id, outlet.Now()});
}

void RoomService::OnMessage(ClientId id, std::span<uint8_t> bytes) {
  Client* client = Find(id);
  if (!client) return;
  const std::optional<Wire::Request> request = Wire::DecodeRequest(bytes, Wire::Payload::CheckOnly);
  if (!request) return Expel(*client, "malformed message");
  // Equal in both wrong cases: a second greeting (true and true), and any other message before the
  // first (false and false).
  if (client->hello.has_value() == std::holds_alternative<Wire::Hello>(*request)) {
    return Expel(*client, "message out of turn");
  }
  std::visit(
      [&]<class Message>(const Message& message) {
        if constexpr (std::derived_from<Message, Wire::Relayed>) {
          Relay(*client, message, bytes);
        } else {
          Handle(*client, message);
        }
      },
      *request);
  // `client` may be dangling by now, since a handler can expel it.
  PublishLobbies();
}

void RoomService::OnDisconnected(ClientId id, std::string_view reason) {
  Client* client = Find(id);
  if (!client) return;
  TakeOutOfRoom(*client, reason);
  // Also needed for a client outside any room, as the lobby statistics count him.
  if (client->hello) changedVersions.insert(client->hello->gameVersion);
  // Emptied before publishing, so that the leaver is neither counted nor sent the news.
  clients[id].reset();
  PublishLobbies();
}

void RoomService::ExpelStrangers() {
  for (const auto& client : clients) {
    // Expelling empties the slot but leaves the vector's size alone, so the loop can go on.
    if (client && !client->hello &&
        outlet.Now() - client->connectedAt > Wire::kSilenceLimit / 1000.0) {
      Expel(*client, "no greeting");
    }
  }
}

template <std::derived_from<Wire::Relayed> Message>
void RoomService::Relay(Client& client, const Message& message, std::span<uint8_t> bytes) {
  // A kicked client goes on sending until it learns of the kick.
  if (!client.room) return;
  // Written over the sender's bytes before the room passes them on, so the actor number that
  // others see is the server's and not the sender's claim.
  Wire::WriteStamp(bytes, {client.actor, static_cast<float>(client.room->Time())});
  switch (client.room->Relay(client.actor, message, bytes)) {
    case HostedRoom::Outcome::Done:
      break;
    case HostedRoom::Outcome::ListingChanged:
      changedVersions.insert(client.hello->gameVersion);
      break;
    case HostedRoom::Outcome::OverLimit:
      Expel(client, "over a limit");
      break;
  }
}

void RoomService::Handle(Client& client, const Wire::Hello& hello) {
  // `hello` is still unset here, so the expulsion reports no change to any lobby.
  if (hello.protocol != Wire::kProtocolVersion) return Expel(client, "another protocol");
  client.hello = hello;
  // The counter tells clients with the same nickname apart: the third greeting, from a "Fox",
  // gives "3:Fox".
  client.userId = Wire::ToName(Format("{0}:{1}", ++greetings, hello.nickname));
  changedVersions.insert(hello.gameVersion);
  outlet.Tell(client.id, Wire::Welcome{client.userId});
}

void RoomService::Handle(Client& client, const Wire::Ping& ping) {
  // Reported before the answer is made, so that a stepped room's clock already includes this
  // report.
  if (client.room) client.room->ReportTime(ping.time);
  outlet.Tell(client.id, Wire::Pong{ping.serial, client.room ? client.room->Time() : 0});
}

void RoomService::Handle(Client& client, const Wire::JoinLobby& join) {
  if (client.room) return Expel(client, "message out of turn");
  // Set before `LobbyOf`, which reads it. A lobby is no more than a name that clients and rooms
  // share, so there is none to create.
  client.lobby = join.name;
  client.watchesLobby = true;
  Wire::LobbyState lobby = LobbyOf(client);
  lobby.answersJoin = true;
  outlet.Tell(client.id, lobby);
}

void RoomService::Handle(Client& client, const Wire::JoinRandom& join) {
  if (client.room) return Expel(client, "message out of turn");
  std::vector<HostedRoom*> matches;
  for (auto& [key, room] : rooms) {
    if (key.first == client.hello->gameVersion && room.Lobby() == client.lobby &&
        !room.WhyNotJoinable() && Fits(room.Listing(), join)) {
      matches.push_back(&room);
    }
  }
  // Must precede the choice below, where a remainder by 0 would be undefined.
  if (matches.empty()) return outlet.Tell(client.id, Wire::JoinRefused{JoinFailure::NoMatch, true});
  Enter(client, *matches[random() % matches.size()], join.playerProperties);
}

void RoomService::Handle(Client& client, const Wire::JoinNamed& join) {
  if (client.room) return Expel(client, "message out of turn");
  const RoomKey key{client.hello->gameVersion, join.name};
  std::optional<JoinFailure> failure;
  // An existing room is joined even when `create` is set, and the options sent are then ignored.
  // Its lobby does not matter, as names are unique within a game version.
  if (const auto found = rooms.find(key); found != rooms.end()) {
    failure = found->second.WhyNotJoinable();
  } else if (!join.create) {
    failure = JoinFailure::NoSuchRoom;
  } else if (rooms.size() >= kMaxRooms) {
    failure = JoinFailure::ServerFull;
  } else {
    // The new room must be entered at once, because an empty one is erased only on a player's
    // departure.
    rooms.try_emplace(key, outlet, join.name, client.lobby, join.options, client.hello->isStepped);
  }
  if (failure) return outlet.Tell(client.id, Wire::JoinRefused{*failure, false});
  Enter(client, rooms.at(key), join.playerProperties);
}

void RoomService::Handle(Client& client, const Wire::Leave&) {
  // A kick may have crossed this request, and the client has then been sent its `Left` already.
  if (!client.room) return;
  TakeOutOfRoom(client, "left");
  outlet.Tell(client.id, Wire::Left{});
}

void RoomService::Handle(Client& client, const Wire::Kick& kick) {
  if (!client.room || client.room->Master() != client.actor || kick.actor == client.actor) return;
  const std::optional<ClientId> kicked = client.room->ClientOf(kick.actor);
  if (!kicked) return;
  // The kicked client stays connected, and may join a lobby or a room again.
  TakeOutOfRoom(*Find(*kicked), "kicked");
  outlet.Tell(*kicked, Wire::Left{});
}

RoomService::Client* RoomService::Find(ClientId id) {
  return id < std::ssize(clients) ? clients[id].get() : nullptr;
}

void RoomService::Enter(Client& client, HostedRoom& room, const PropertyTable& properties) {
  client.room = &room;
  // The lobby's name is kept, so a later random join searches the same lobby.
  client.watchesLobby = false;
  client.actor = room.Admit(client.id, {0, client.hello->nickname, client.userId, properties});
  changedVersions.insert(client.hello->gameVersion);
  outlet.Log(Format("{0} joined \"{1}\" as player {2}", client.hello->nickname, room.Name(),
                    client.actor));
}

void RoomService::TakeOutOfRoom(Client& client, std::string_view reason) {
  // Cleared first, so that a second call, such as a disconnection after a kick, does nothing.
  HostedRoom* room = std::exchange(client.room, nullptr);
  if (!room) return;
  room->Remove(client.actor);
  changedVersions.insert(client.hello->gameVersion);
  outlet.Log(Format("{0} left \"{1}\" ({2})", client.hello->nickname, room->Name(), reason));
  // Comes last, since the log line above still reads the room's name.
  if (room->IsEmpty()) rooms.erase({client.hello->gameVersion, room->Name()});
}

void RoomService::Expel(Client& client, std::string_view reason) {
  // Copied because `OnDisconnected` destroys the client, and `client` with it.
  const ClientId id = client.id;
  outlet.Log(Format("connection {0} expelled: {1}", id, reason));
  OnDisconnected(id, reason);
  outlet.Close(id);
}

Wire::LobbyState RoomService::LobbyOf(const Client& client) const {
  const std::string& version = client.hello->gameVersion;
  Wire::LobbyState lobby;
  for (const auto& [key, room] : rooms) {
    if (key.first != version) continue;
    ++lobby.statistics.rooms;
    // Goes on instead of stopping at a full list, so that the statistics still count the remaining
    // rooms. They cover the whole game version: with three rooms, one of them in this lobby, the
    // count is 3 and the list has at most one.
    if (room.Lobby() != client.lobby || lobby.rooms.size() == Wire::kMaxListedRooms) continue;
    if (RoomListing listing = room.Listing(); listing.isVisible)
      lobby.rooms.push_back(std::move(listing));
  }
  for (const auto& other : clients) {
    if (!other || !other->hello || other->hello->gameVersion != version) continue;
    ++(other->room ? lobby.statistics.playersInRooms : lobby.statistics.playersOutsideRooms);
  }
  return lobby;
}

void RoomService::PublishLobbies() {
  if (changedVersions.empty()) return;
  std::map<std::pair<std::string, std::string>, std::vector<ClientId>> watchers;
  for (const auto& client : clients) {
    // A watcher has greeted, as `OnMessage` lets no other request through before that, so `hello`
    // can be read.
    if (client && client->watchesLobby && changedVersions.contains(client->hello->gameVersion)) {
      watchers[{client->hello->gameVersion, client->lobby}].push_back(client->id);
    }
  }
  changedVersions.clear();
  // `LobbyOf` depends on version and lobby alone, so the first watcher can stand for his group and
  // the notice is encoded once.
  for (const auto& [lobby, ids] : watchers)
    outlet.Send(ids, Wire::EncodeNotice(LobbyOf(*Find(ids.front()))));
}

}  // namespace tarvik::Rooms
