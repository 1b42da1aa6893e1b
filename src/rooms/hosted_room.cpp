/*
 * Holds the state of one room and decides what becomes of the messages its members send. Each kind
 * of message has a Relay() overload that checks it against the sender's rights and the object
 * store, updates the state and passes the bytes on. The returned Outcome tells the caller whether
 * a limit was exceeded or the room's listing has changed. Admit() and Remove() keep the seats, the
 * player count and the master in step. Admit() makes no checks of its own, so WhyNotJoinable() has
 * to be asked first.
 */
#include "rooms/hosted_room.h"

#include <algorithm>
#include <array>

namespace tarvik::Rooms {
namespace {

using Outcome = HostedRoom::Outcome;

/// Bytes; a larger value is not listed, which keeps a lobby's list within one message.
constexpr size_t kLargestListedValue = 128;
constexpr double kLongestRoomLife = 1e7;  // seconds

/// False, and `table` as it was, when the changes would take it out of bounds.
bool TryMerge(PropertyTable& table, const PropertyTable& changes) {
  // Merges into a copy because the bounds can only be checked on the result; a refused change
  // costs nothing but the copy.
  PropertyTable merged = table;
  Merge(merged, changes);
  if (!Wire::IsWithinBounds(merged)) return false;
  table = std::move(merged);
  return true;
}

}  // namespace

HostedRoom::HostedRoom(Outlet& outlet, std::string name, std::string lobby,
                       const RoomOptions& options, bool isStepped)
    : outlet(outlet),
      state{std::move(name),   0, options.capacity, options.isOpen, options.isVisible,
            options.properties},
      lobby(std::move(lobby)),
      listedKeys(options.listedKeys),
      createdAt(outlet.Now()) {
  // Giving `steppedTime` a value switches Time() from the outlet's clock to the times passed to
  // ReportTime().
  if (isStepped) steppedTime = 0;
}

RoomListing HostedRoom::Listing() const {
  RoomListing listing{state.name, state.playerCount, state.capacity, state.isOpen, state.isVisible};
  for (const std::string& key : listedKeys) {
    const auto entry = state.properties.find(key);
    // A listed key that the room has not set is left out, as is a value over the limit: 128
    // encoded bytes are listed, 129 are not.
    if (entry != state.properties.end() &&
        Wire::EncodedSize(entry->second) <= kLargestListedValue) {
      listing.properties.insert(*entry);
    }
  }
  return listing;
}

std::optional<JoinFailure> HostedRoom::WhyNotJoinable() const {
  // Actor numbers only go up and are not given out again, so a room that has used the last one
  // stays closed even when seats are free.
  if (!state.isOpen || lastActor == Wire::kMaxActor) return JoinFailure::RoomClosed;
  if (state.playerCount >= state.capacity) return JoinFailure::RoomFull;
  return std::nullopt;
}

std::optional<ClientId> HostedRoom::ClientOf(int actor) const {
  for (const Seat& seat : seats) {
    if (seat.member.actor == actor) return seat.client;
  }
  return std::nullopt;
}

double HostedRoom::Time() const { return steppedTime ? *steppedTime : outlet.Now() - createdAt; }

void HostedRoom::ReportTime(double time) {
  // Time never runs backwards: after 8, a report of 5 leaves it at 8. The upper limit also keeps
  // the lower bound of the clamp from passing the upper one.
  if (steppedTime) steppedTime = std::clamp(time, *steppedTime, kLongestRoomLife);
}

int HostedRoom::Admit(ClientId client, Wire::Member member) {
  const int actor = member.actor = ++lastActor;
  // Covers the first member and also one who enters after everyone has left, when `master` still
  // names someone gone.
  if (seats.empty()) master = actor;
  // Sent before the newcomer has a seat, so only the others get it. He learns of himself and of
  // them from the Joined message.
  SendToAll(Wire::EncodeNotice(Wire::PlayerEntered{member}));
  seats.push_back({client, std::move(member)});
  ++state.playerCount;

  // Built after the seat and the count are updated, so the newcomer is included in both.
  Wire::Joined joined{state, actor, master, Time(), {}, objects.Claims()};
  for (const Seat& seat : seats) joined.members.push_back(seat.member);
  outlet.Tell(client, joined);
  // Follows the Joined message, so the newcomer has the members and the claims before the stored
  // object messages arrive.
  for (const Wire::ByteView message : objects.Replay()) SendTo(actor, message);
  return actor;
}

void HostedRoom::Remove(int actor) {
  std::erase_if(seats, [actor](const Seat& seat) { return seat.member.actor == actor; });
  state.playerCount = static_cast<int>(seats.size());
  if (seats.empty()) return;
  objects.Release(actor);
  // Seats are kept in order of entry, so the longest present member takes over: with actors 1, 2
  // and 3, when master 1 leaves, 2 follows.
  if (master == actor) master = seats.front().member.actor;
  SendToAll(Wire::EncodeNotice(Wire::PlayerLeft{actor, master}));
}

Outcome HostedRoom::Relay(int sender, const Wire::Call& call, Wire::ByteView bytes) {
  // Drops a call to an object that is no longer known, for instance one despawned while the call
  // was on its way.
  if (!objects.OwnerOf(call.view)) return Outcome::Done;
  // Stored before it is sent: a call that cannot be buffered reaches nobody, so present and later
  // players do not come to differ.
  if (IsBuffered(call.target) && !objects.Buffer(call.view, sender, bytes))
    return Outcome::OverLimit;
  Route(sender, call.target, call.player, bytes);
  return Outcome::Done;
}

Outcome HostedRoom::Relay(int sender, const Wire::Streams& streams, Wire::ByteView bytes) {
  const auto isForeign = [&](const StreamSample& sample) { return !Controls(sender, sample.view); };
  // When the sender controls every sample, the received bytes go on unchanged, with no decoding or
  // encoding.
  if (std::ranges::none_of(streams.samples, isForeign)) {
    SendToAll(bytes, sender);
    return Outcome::Done;
  }
  // Only here are the values needed, to pass on the sender's own samples alone.
  auto own = std::get<Wire::Streams>(Wire::DecodeRequest(bytes).value());
  // With samples for views 5 and 6 from a sender who controls only 5, the others receive view 5
  // alone.
  std::erase_if(own.samples, isForeign);
  if (!own.samples.empty()) SendToAll(Wire::EncodeNotice(own), sender);
  return Outcome::Done;
}

Outcome HostedRoom::Relay(int sender, const Wire::CustomEvent& event, Wire::ByteView bytes) {
  Route(sender, event.target, 0, bytes);
  return Outcome::Done;
}

Outcome HostedRoom::Relay(int sender, const Wire::Spawn& spawn, Wire::ByteView bytes) {
  const SpawnedObject& object = spawn.object;
  // A player may spawn only under his own actor number, and objects of the room only while he is
  // master.
  const bool isAllowed = object.Creator() == sender && (!object.belongsToRoom || sender == master);
  if (isAllowed && objects.Add(object, bytes)) {
    SendToAll(bytes, sender);
  } else {
    // The sender has made his copy already.
    SendTo(sender, Wire::EncodeNotice(Wire::Despawn{{}, object.view}));
  }
  return Outcome::Done;
}

Outcome HostedRoom::Relay(int sender, const Wire::Despawn& despawn, Wire::ByteView bytes) {
  const std::optional<int> owner = objects.OwnerOf(despawn.view);
  if (!owner) return Outcome::Done;
  // The master may remove anyone's object. An owner who is not master may remove his own.
  if (sender == owner || sender == master) {
    objects.Remove(despawn.view, bytes);
    SendToAll(bytes, sender);
  } else if (!IsSceneView(despawn.view)) {
    // The sender has destroyed his copy already, so he gets a new one.
    for (const Wire::ByteView message : objects.Replay(despawn.view)) SendTo(sender, message);
  }
  return Outcome::Done;
}

Outcome HostedRoom::Relay(int sender, const Wire::Claim& claim, Wire::ByteView bytes) {
  // Goes to the claimer as well, so he too learns that the transfer was accepted; a refused claim
  // is not announced.
  if (objects.Transfer(claim.view, sender)) SendToAll(bytes);
  return Outcome::Done;
}

Outcome HostedRoom::Relay(int sender, const Wire::PlayerProperties& update, Wire::ByteView bytes) {
  // The sender must have a seat, since the result of the search is used unchecked.
  const auto seat = std::ranges::find(seats, sender, [](const Seat& s) { return s.member.actor; });
  if (!TryMerge(seat->member.properties, update.changes)) return Outcome::OverLimit;
  SendToAll(bytes);
  return Outcome::Done;
}

Outcome HostedRoom::Relay(int sender, const Wire::RoomProperties& update, Wire::ByteView bytes) {
  if (TryMerge(state.properties, update.changes)) {
    SendToAll(bytes);
    const auto isChanged = [&](const std::string& key) { return update.changes.contains(key); };
    // Goes by key and not by value, so writing a listed key again with the same value also reports
    // a change.
    return std::ranges::any_of(listedKeys, isChanged) ? Outcome::ListingChanged : Outcome::Done;
  }
  // Others may have filled the table, so the writer is not blamed: his write comes back empty.
  SendTo(sender, Wire::EncodeNotice(Wire::RoomProperties{{{sender}}}));
  return Outcome::Done;
}

Outcome HostedRoom::Relay(int, const Wire::RoomAccess& access, Wire::ByteView bytes) {
  state.isOpen = access.isOpen;
  state.isVisible = access.isVisible;
  SendToAll(bytes);
  return Outcome::ListingChanged;
}

Outcome HostedRoom::Relay(int sender, const Wire::HandOver& handOver, Wire::ByteView bytes) {
  // The new master must be seated here, or the room would be left with a master who cannot be
  // reached.
  if (sender == master && handOver.master != master && ClientOf(handOver.master)) {
    master = handOver.master;
    SendToAll(bytes);
  }
  return Outcome::Done;
}

bool HostedRoom::Controls(int actor, int view) const {
  const std::optional<int> owner = objects.OwnerOf(view);
  // If actor 2 is master, he controls the room's objects and actor 3 does not. An unknown view has
  // no owner, so nobody controls it.
  return owner == actor || (owner == ObjectStore::kRoom && actor == master);
}

void HostedRoom::SendTo(int actor, Wire::ByteView bytes) {
  // A message to an actor who has left is dropped without an error.
  if (const std::optional<ClientId> client = ClientOf(actor)) outlet.Send({&*client, 1}, bytes);
}

void HostedRoom::SendToAll(Wire::ByteView bytes, int except) {
  // The array has a fixed size, so the room must never seat more than `kMaxCapacity` members.
  std::array<ClientId, Wire::kMaxCapacity> clients;
  size_t count = 0;
  for (const Seat& seat : seats) {
    if (seat.member.actor != except) clients[count++] = seat.client;
  }
  if (count > 0) outlet.Send({clients.data(), count}, bytes);
}

void HostedRoom::Route(int sender, CallTarget target, int player, Wire::ByteView bytes) {
  if (target == CallTarget::Master || target == CallTarget::OnePlayer) {
    SendTo(target == CallTarget::Master ? master : player, bytes);
  } else {
    // For a target that goes via the server, 0 leaves nobody out and the sender gets his own
    // message back; otherwise he is skipped.
    SendToAll(bytes, IsViaServer(target) ? 0 : sender);
  }
}

}  // namespace tarvik::Rooms
