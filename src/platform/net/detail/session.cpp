/*
 * Carries one client's traffic with the room server and applies the answers to its state. Requests
 * are encoded into `outbox` and leave in batches; notices come back through Dispatch and Receive
 * to the Handle overload of their type, which changes the state and raises the client's events.
 * Update drives this in a fixed order: time, exchange, dispatch, then the report of a lost
 * connection. What lasts as long as a room sits in `here`: Joined fills it, ForgetRoom empties it,
 * and a set `here.room` means that the client is in a room.
 */
#include "platform/net/detail/session.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace tarvik {
namespace {

constexpr double kPingInterval = 1;  // seconds

// ServerFull leaves the switch so that the last return also serves a value outside the enum, and
// no path ends without a text.
std::string MessageOf(JoinFailure failure) {
  switch (failure) {
    case JoinFailure::NoMatch:
      return "No room matches";
    case JoinFailure::NoSuchRoom:
      return "The room does not exist";
    case JoinFailure::RoomFull:
      return "The room is full";
    case JoinFailure::RoomClosed:
      return "The room is closed";
    case JoinFailure::ServerFull:
      break;
  }
  return "The server has no space for another room";
}

}  // namespace

void RoomClient::Session::Open(std::unique_ptr<Link> newLink, const std::string& gameVersion) {
  link = std::move(newLink);
  state = ConnectionState::Connecting;
  // An end that has not been reported yet belongs to the former link; kept, it would raise
  // onDisconnected for the new one.
  unreportedEnd.reset();
  lastPing = lastPingOutsideRoom = 0;
  Queue(Wire::Hello{Wire::kProtocolVersion, Wire::ToName(gameVersion), local->nickname,
                    pace == Pace::Stepped});
  // The greeting leaves now: the next update may be a level load away.
  link->Send(std::exchange(outbox, {}));
}

// A second call does nothing, as the link is already gone, so the first cause is the one reported.
void RoomClient::Session::Close(DisconnectCause cause) {
  if (!link) return;
  link->Send(std::exchange(outbox, {}));
  link.reset();
  state = ConnectionState::Disconnected;
  isOffline = isPaused = isInLobby = false;
  lobby = {};
  unreportedEnd = cause;
  // The player and the world stay behind the notice of the loss; only the others vanish.
  RemoveObjects([this](int creator, bool belongsToRoom) {
    // Must run before ForgetRoom, which empties the object records and sets the local actor to -1.
    // The objects that stay get no onDespawned here.
    return !belongsToRoom && creator != local->actor;
  });
  ForgetRoom();
}

// Time moves first, so that a ping sent by Exchange carries the current room time. The last step
// stands outside the link test because Close has dropped the link by then; an end found by
// Dispatch is thus reported in the same update.
void RoomClient::Session::Update(float seconds) {
  if (link) {
    AdvanceTime(seconds);
    sinceFlush += seconds;
    sincePing += seconds;
    if (pace == Pace::Stepped || sinceFlush >= 1.0 / kSendRate) Exchange();
    Dispatch();
  }
  // The cause is taken out before the event is raised, so a handler may open a new connection or
  // close it again without a double report.
  if (const auto cause = std::exchange(unreportedEnd, std::nullopt))
    client.onDisconnected.Raise(*cause);
}

void RoomClient::Session::Flush() {
  if (link && !outbox.empty()) Exchange();
}

// The ping goes in last, behind the waiting requests, so its pong also marks that the server has
// got through those.
void RoomClient::Session::Exchange() {
  if (pace == Pace::Stepped || sincePing >= kPingInterval) {
    Queue(Wire::Ping{++lastPing, here.time});
    sincePing = 0;
  }
  link->Send(std::exchange(outbox, {}));
  sinceFlush = 0;
  // The server answers in order, so the pong comes after all that it had for this client.
  if (pace == Pace::Stepped) link->AwaitPong(lastPing);
}

bool RoomClient::Session::Queue(const Wire::Request& request) {
  Wire::Bytes bytes = Wire::EncodeRequest(request);
  // Runs the request decoder over the finished bytes, so a request that fails it is turned down
  // here and never enters the outbox.
  if (!Wire::DecodeRequest(bytes, Wire::Payload::CheckOnly)) {
    Log::Error(
        "A network message is too large or holds a value that cannot travel; it is not sent");
    return false;
  }
  outbox.push_back(std::move(bytes));
  return true;
}

void RoomClient::Session::AdvanceTime(float seconds) {
  if (!here.room) return;
  const Link::ClockReading server = pace == Pace::RealTime ? link->Clock() : Link::ClockReading();
  // A clock reading counts only when its serial is above that of the last ping sent before the
  // join. With lastPingOutsideRoom at 7, serial 7 still adds the frame's seconds, and 8 takes the
  // server's time. The maximum keeps time from running back: at 10.0 with a reading of 9.8, it
  // stays 10.0.
  here.time =
      server.serial > lastPingOutsideRoom ? std::max(here.time, server.time) : here.time + seconds;
}

void RoomClient::Session::Dispatch() {
  // Any handler may pause the queue or end the connection.
  for (size_t waiting = link->Poll(); waiting > 0 && link && !isPaused; --waiting) {
    if (const std::optional<Wire::Bytes> notice = link->Take()) Receive(*notice);
  }
  // Looked at after the loop, so the notices handled above still found the connection's state in
  // place. A handler may have closed the link, hence the test.
  if (const auto cause = link ? link->End() : std::nullopt) Close(*cause);
}

void RoomClient::Session::Receive(Wire::ByteView bytes) {
  const std::optional<Wire::Notice> notice = Wire::DecodeNotice(bytes);
  // Bytes that do not decode end the connection, whereas a readable notice that comes at the wrong
  // moment is merely dropped by the tests in the handlers.
  if (!notice) return Close(DisconnectCause::BadMessage);
  std::visit(
      [this]<class Message>(const Message& message) {
        // Relayed messages are dropped outside a room. The handlers for room properties and room
        // access use `here.room` untested and rely on this; other messages get through and check
        // the state themselves.
        if (here.room || !std::derived_from<Message, Wire::Relayed>) Handle(message);
      },
      *notice);
}

void RoomClient::Session::Join(const Wire::Request& request) {
  // The state changes only once the request is queued; otherwise the client would wait in Joining
  // for an answer to nothing. A second join meanwhile fails the first test.
  if (IsBetweenRooms() && Queue(request)) state = ConnectionState::Joining;
}

// An object that a player created for himself stays with its creator, whose number is part of the
// id: were kViewsPerActor 1000, view 3007 would be actor 3's. Claims count only for room objects
// and for views without a record, such as those of the scene.
int RoomClient::Session::OwnerOf(int view) const {
  const auto object = here.belongsToRoom.find(view);
  if (object != here.belongsToRoom.end() && !object->second) return view / kViewsPerActor;
  const auto claim = here.claims.find(view);
  return claim == here.claims.end() ? 0 : claim->second;
}

// Tries each serial of the range at most once, starting after the last one used. With a range of
// 1000, actor 3 goes from 3999 round to 3000.
int RoomClient::Session::NextViewId() {
  // Going round keeps an id out of use for long after its object is gone.
  for (int tries = 0; tries < kViewsPerActor; ++tries) {
    here.lastSerial = (here.lastSerial + 1) % kViewsPerActor;
    const int view = local->actor * kViewsPerActor + here.lastSerial;
    if (!Knows(view)) return view;
  }
  return 0;
}

void RoomClient::Session::AddObject(const SpawnedObject& object) {
  // A repeated id keeps its first record and raises nothing. The record is made before the event,
  // so handlers can already ask for the owner.
  if (here.belongsToRoom.emplace(object.view, object.belongsToRoom).second)
    client.onSpawned.Raise(object);
}

void RoomClient::Session::RemoveObject(int view) {
  if (!Knows(view)) return;
  // The event comes before the records go, because Network::OnDespawned still asks who owns the
  // view.
  client.onDespawned.Raise(view);
  here.belongsToRoom.erase(view);
  here.claims.erase(view);
}

void RoomClient::Session::Handle(const Wire::Welcome& welcome) {
  if (state != ConnectionState::Connecting) return;
  state = ConnectionState::Connected;
  local->userId = welcome.userId;
  client.onConnected.Raise();
}

void RoomClient::Session::Handle(const Wire::LobbyState& update) {
  if (here.room || state == ConnectionState::Connecting) return;
  lobby = update;
  if (update.answersJoin) {
    isInLobby = true;
    // While a join is under way the state stays Joining; isInLobby remembers where a refusal has
    // to lead back to.
    if (state == ConnectionState::Connected) state = ConnectionState::InLobby;
    client.onJoinedLobby.Raise();
  }
  client.onRoomListChanged.Raise();
}

void RoomClient::Session::Handle(const Wire::JoinRefused& refused) {
  if (state != ConnectionState::Joining) return;
  state = isInLobby ? ConnectionState::InLobby : ConnectionState::Connected;
  auto& event = refused.wasRandom ? client.onJoinRandomFailed : client.onJoinFailed;
  event.Raise(refused.reason, MessageOf(refused.reason));
}

void RoomClient::Session::Handle(const Wire::Joined& joined) {
  if (state != ConnectionState::Joining) return;
  state = ConnectionState::InRoom;
  isInLobby = false;
  lobby.rooms.clear();
  local->actor = joined.actor;
  // Builds a new Presence, so serials and unanswered writes start afresh. The local player is
  // entered first, and AddPlayer then skips a member with the same number instead of replacing
  // him.
  here = {.room = std::make_shared<Room>(Room{joined.room}),
          .players = {{joined.actor, local}},
          .time = joined.time,
          .confirmed = joined.room.properties};
  for (const Wire::Member& member : joined.members) AddPlayer(member);
  for (const Wire::Ownership& claim : joined.claims) here.claims[claim.view] = claim.actor;
  SetMaster(joined.master);
  lastPingOutsideRoom = lastPing;
  // Makes a ping due at the next exchange, since only a ping sent from now on can bring a clock
  // reading that AdvanceTime accepts.
  sincePing = kPingInterval;
  client.onJoinedRoom.Raise();
}

void RoomClient::Session::Handle(const Wire::Left&) {
  if (!here.room) return;
  state = ConnectionState::Connected;
  // Despawn handlers run while the room is still there to be asked; onLeftRoom comes after it has
  // been forgotten.
  RemoveObjects([](int, bool) { return true; });
  ForgetRoom();
  client.onLeftRoom.Raise();
}

void RoomClient::Session::Handle(const Wire::PlayerEntered& entered) {
  if (!here.room) return;
  if (const RoomPlayerPtr player = AddPlayer(entered.member)) client.onPlayerEntered.Raise(player);
}

void RoomClient::Session::Handle(const Wire::PlayerLeft& left) {
  const RoomPlayerPtr leaver = client.FindPlayer(left.actor);
  if (!leaver || leaver->isLocal) return;
  // Holds the room itself, because a despawn handler may close the connection and so empty `here`.
  const std::shared_ptr<Room> room = here.room;
  RemoveObjects(
      [&](int creator, bool belongsToRoom) { return !belongsToRoom && creator == left.actor; });
  // Views the leaver had claimed fall back to the room, for which OwnerOf gives 0.
  std::erase_if(here.claims, [&](const auto& claim) { return claim.second == left.actor; });
  // Comes before the leaver is erased, so that SetMaster's loop also takes the master flag from
  // him.
  const RoomPlayerPtr newMaster = SetMaster(left.master);
  here.players.erase(left.actor);
  room->playerCount = static_cast<int>(here.players.size());
  if (newMaster) client.onMasterChanged.Raise(newMaster);
  client.onPlayerLeft.Raise(leaver);
}

void RoomClient::Session::Handle(const Wire::Call& call) {
  // A call may cross the destruction of its object on the way.
  if (Knows(call.view))
    client.onCall.Raise(call.view, call.name, call.arguments, InfoOf(call.stamp));
}

void RoomClient::Session::Handle(const Wire::Streams& streams) {
  MessageInfo info = InfoOf(streams.stamp);
  // Stepped clients take turns, so a sender may be a turn ahead of this client although nothing is
  // delayed; a message that was held up on the way is as old as it is.
  if (pace == Pace::Stepped) info.sentTime = std::min(info.sentTime, here.time);
  for (const StreamSample& sample : streams.samples) {
    if (Knows(sample.view)) client.onStream.Raise(sample, info);
  }
}

void RoomClient::Session::Handle(const Wire::CustomEvent& event) {
  client.onCustomEvent.Raise(event.code, event.content, InfoOf(event.stamp));
}

void RoomClient::Session::Handle(const Wire::Spawn& spawn) { AddObject(spawn.object); }

void RoomClient::Session::Handle(const Wire::Despawn& despawn) { RemoveObject(despawn.view); }

void RoomClient::Session::Handle(const Wire::Claim& claim) {
  here.claims[claim.view] = claim.stamp.sender;
}

void RoomClient::Session::Handle(const Wire::PlayerProperties& update) {
  const auto writer = here.players.find(update.stamp.sender);
  if (writer == here.players.end()) return;
  if (!writer->second->isLocal) Merge(writer->second->properties, update.changes);
  client.onPlayerPropertiesChanged.Raise(writer->second, update.changes);
}

// Rebuilds the shown properties from the confirmed ones plus the writes still unanswered. With
// writes a=2 and a=3 waiting, the answer to the first confirms 2 and the room goes on showing 3;
// a=9 from another player is confirmed too, yet 3 stays on top until its own answer comes. This
// relies on answers arriving in the order of the writes.
void RoomClient::Session::Handle(const Wire::RoomProperties& update) {
  if (update.stamp.sender == local->actor && !here.unconfirmed.empty())
    here.unconfirmed.pop_front();
  Merge(here.confirmed, update.changes);
  here.room->properties = here.confirmed;
  for (const PropertyTable& write : here.unconfirmed) Merge(here.room->properties, write);
  // An empty update still counts as the answer to a write, but raises no event.
  if (!update.changes.empty()) client.onRoomPropertiesChanged.Raise(update.changes);
}

void RoomClient::Session::Handle(const Wire::RoomAccess& access) {
  if (access.stamp.sender == local->actor && here.unconfirmedAccess > 0) --here.unconfirmedAccess;
  // Each notice carries both flags whole, so those before the last own answer can be skipped. With
  // two writes waiting, the first answer changes nothing and the second sets the flags.
  if (here.unconfirmedAccess > 0) return;
  here.room->isOpen = access.isOpen;
  here.room->isVisible = access.isVisible;
}

void RoomClient::Session::Handle(const Wire::HandOver& handOver) {
  if (const RoomPlayerPtr newMaster = SetMaster(handOver.master))
    client.onMasterChanged.Raise(newMaster);
}

MessageInfo RoomClient::Session::InfoOf(const Wire::Stamp& stamp) const {
  // The player may be null when the sender is no longer in the room; the actor number is kept
  // regardless.
  return {stamp.sender, client.FindPlayer(stamp.sender), stamp.time};
}

RoomPlayerPtr RoomClient::Session::AddPlayer(const Wire::Member& member) {
  if (here.players.contains(member.actor)) return nullptr;
  const auto player = std::make_shared<RoomPlayer>(
      RoomPlayer{member.actor, member.nickname, member.userId, false, false, member.properties});
  here.players[member.actor] = player;
  here.room->playerCount = static_cast<int>(here.players.size());
  return player;
}

// An unknown actor leaves the present master in office.
RoomPlayerPtr RoomClient::Session::SetMaster(int actor) {
  const RoomPlayerPtr master = client.FindPlayer(actor);
  if (!master || master->isMaster) return nullptr;
  for (const auto& [number, player] : here.players) player->isMaster = number == actor;
  return master;
}

void RoomClient::Session::RemoveObjects(const std::function<bool(int, bool)>& matches) {
  // Goes over a copy, since RemoveObject erases from the map and its handlers may remove more.
  for (const auto& [view, belongsToRoom] : std::map(here.belongsToRoom)) {
    if (matches(view / kViewsPerActor, belongsToRoom)) RemoveObject(view);
  }
}

void RoomClient::Session::ForgetRoom() {
  here = {};
  // The local player outlives `here`, so the marks of the room are taken off him by hand.
  local->actor = -1;
  local->isMaster = false;
}

}  // namespace tarvik
