/*
 * Checks each request of the game against the connection's state and hands what passes to the one
 * `Session`, which holds the state that is read here. A request that others must hear of becomes a
 * `Wire` message in the session's queue. Changes that may show here at once are made after
 * queueing, so what local handlers send comes behind the message that caused it. Answers such as
 * `Controls` or `Master` are worked out from the session's picture of the room at each call.
 */
#include "platform/net/room_client.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/net/detail/session.h"

namespace tarvik {
namespace {

/// Bytes of samples in one message, so that it fits a datagram and a loss costs only those.
constexpr size_t kStreamBatchSize = 1300;

// `player` counts only for `OnePlayer`. For actor 2, who is not the master, `All` gives true,
// `Master` gives false, and `OnePlayer` gives true only when `player` is 2.
bool RunsAtOnce(CallTarget target, int player, const RoomPlayer& local) {
  return target == CallTarget::All || target == CallTarget::AllBuffered ||
         (target == CallTarget::Master && local.isMaster) ||
         (target == CallTarget::OnePlayer && player == local.actor);
}

// True when no message has to leave this client. `All` runs here at once too, but is still sent,
// since others need it.
bool IsForSenderAlone(CallTarget target, int player, const RoomPlayer& local) {
  return (target == CallTarget::Master || target == CallTarget::OnePlayer) &&
         RunsAtOnce(target, player, local);
}

// `table` is a copy, so a refused write leaves the caller's table untouched. The merged result is
// measured, because changes that are small by themselves can still push a full table over the
// limit.
bool CanTake(PropertyTable table, const PropertyTable& changes) {
  Merge(table, changes);
  if (Wire::IsWithinBounds(table)) return true;
  Log::Error("The properties would grow too large; they are not written");
  return false;
}

}  // namespace

std::string_view NameOf(ConnectionState state) {
  // Indexed by the enum's value, so the names must stay in the order of the enumerators: `InRoom`
  // is 5 and finds the sixth name.
  constexpr std::string_view kNames[] = {"Disconnected", "Connecting", "Connected", "InLobby",
                                         "Joining",      "InRoom",     "Leaving"};
  return kNames[static_cast<size_t>(state)];
}

std::string_view NameOf(DisconnectCause cause) {
  constexpr std::string_view kNames[] = {"ByClient", "Unreachable", "TimedOut", "ByServer",
                                         "BadMessage"};
  return kNames[static_cast<size_t>(cause)];
}

RoomClient::RoomClient() : session(std::make_unique<Session>(*this)) {}
// Defined here because `Session` is only declared in the header, and `unique_ptr` needs the whole
// type to delete it.
RoomClient::~RoomClient() = default;

void RoomClient::SetPace(Pace pace) {
  if (!IsConnected()) session->pace = pace;
}

bool RoomClient::IsStepped() const { return session->pace == Pace::Stepped; }

void RoomClient::SetNickname(std::string nickname) {
  // `ToName` also drops control characters and broken UTF-8, which the reader at the other end
  // would refuse along with the whole message.
  if (!IsConnected()) session->local->nickname = Wire::ToName(nickname);
}

void RoomClient::ConnectTo(const std::string& address, const std::string& gameVersion) {
  // Checked here as well as in `ConnectOver`, so that no link is made for a call that would be
  // ignored.
  if (!IsConnected()) ConnectOver(LinkToServer(address), gameVersion);
}

void RoomClient::ConnectOver(std::unique_ptr<Link> link, const std::string& gameVersion) {
  if (!IsConnected()) session->Open(std::move(link), gameVersion);
}

void RoomClient::StartOffline() {
  // Without this check `ConnectOver` would ignore the call, and the flag below would then mark a
  // running connection as offline.
  if (IsConnected()) return;
  ConnectOver(LinkToNobody(), "");
  session->isOffline = true;
}

void RoomClient::Disconnect() { session->Close(DisconnectCause::ByClient); }
ConnectionState RoomClient::State() const { return session->state; }
bool RoomClient::IsOffline() const { return session->isOffline; }
double RoomClient::NetworkTime() const { return session->here.time; }
void RoomClient::Update(float seconds) { session->Update(seconds); }
void RoomClient::Flush() { session->Flush(); }
void RoomClient::SetQueuePaused(bool paused) { session->isPaused = paused; }
bool RoomClient::IsQueuePaused() const { return session->isPaused; }

void RoomClient::JoinLobby(const std::string& name) {
  if (session->IsBetweenRooms()) session->Queue(Wire::JoinLobby{name});
}

const std::vector<RoomListing>& RoomClient::RoomList() const { return session->lobby.rooms; }
const ServerStatistics& RoomClient::Statistics() const { return session->lobby.statistics; }

void RoomClient::JoinRandomRoom(const PropertyTable& filter, int capacity) {
  session->Join(Wire::JoinRandom{LocalPlayer()->properties, filter, capacity});
}

void RoomClient::JoinRoom(const std::string& name) {
  session->Join(Wire::JoinNamed{LocalPlayer()->properties, name, false});
}

void RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
  session->Join(Wire::JoinNamed{LocalPlayer()->properties, name, true, options});
}

void RoomClient::LeaveRoom() {
  // Once the state is `Leaving`, `InRoom` is false, so further calls, spawns and property writes
  // for the room are ignored. If the message cannot be queued, the client stays in the room.
  if (InRoom() && session->Queue(Wire::Leave{})) session->state = ConnectionState::Leaving;
}

std::shared_ptr<const Room> RoomClient::CurrentRoom() const { return session->here.room; }
RoomPlayerPtr RoomClient::LocalPlayer() const { return session->local; }

std::vector<RoomPlayerPtr> RoomClient::Players() const {
  // The list is a snapshot: players who come or go later do not change it, though the records it
  // points to are shared.
  std::vector<RoomPlayerPtr> players;
  for (const auto& [actor, player] : session->here.players) players.push_back(player);
  return players;
}

RoomPlayerPtr RoomClient::FindPlayer(int actor) const {
  const auto found = session->here.players.find(actor);
  return found == session->here.players.end() ? nullptr : found->second;
}

RoomPlayerPtr RoomClient::Master() const {
  for (const auto& [actor, player] : session->here.players) {
    if (player->isMaster) return player;
  }
  return nullptr;
}

void RoomClient::SetLocalProperties(const PropertyTable& changes) {
  if (!CanTake(session->local->properties, changes)) return;
  // A join that is on its way carries the table from before this write.
  const bool isShared = InRoom() || State() == ConnectionState::Joining;
  // Outside a room nothing is sent, because the next join takes the whole table along. If sending
  // is needed and fails, the local table stays as it was, so it does not drift from what the
  // others see.
  if (isShared && !session->Queue(Wire::PlayerProperties{{}, changes})) return;
  Merge(session->local->properties, changes);
}

void RoomClient::SetRoomProperties(const PropertyTable& changes) {
  if (!InRoom() || !CanTake(CurrentRoom()->properties, changes)) return;
  if (!session->Queue(Wire::RoomProperties{{}, changes})) return;
  // Kept only once the message is queued, and in the order of the writes, because the table below
  // already shows values that the server has not yet confirmed.
  session->here.unconfirmed.push_back(changes);
  Merge(session->here.room->properties, changes);
}

// Both flags travel together, so a caller who wants to change one must pass the present value of
// the other.
void RoomClient::SetRoomAccess(bool isOpen, bool isVisible) {
  if (!InRoom()) return;
  session->Queue(Wire::RoomAccess{{}, isOpen, isVisible});
  ++session->here.unconfirmedAccess;
  session->here.room->isOpen = isOpen;
  session->here.room->isVisible = isVisible;
}

void RoomClient::HandMasterTo(const RoomPlayer& player) {
  // `isMaster` is not touched here, so this client goes on acting as the master after asking.
  if (InRoom()) session->Queue(Wire::HandOver{{}, player.actor});
}

void RoomClient::Kick(const RoomPlayer& player) {
  if (InRoom()) session->Queue(Wire::Kick{player.actor});
}

void RoomClient::SendEvent(int code, const NetValue& content, CallTarget target) {
  if (!InRoom()) return;
  // The 0 names no player, since actors count from 1. A master who sends to `Master` queues
  // nothing and only raises the event below.
  if (!IsForSenderAlone(target, 0, *session->local) &&
      !session->Queue(Wire::CustomEvent{{}, target, code, content}))
    return;
  if (RunsAtOnce(target, 0, *session->local))
    onCustomEvent.Raise(code, content, session->LocalInfo());
}

int RoomClient::Spawn(const std::string& templatePath, const Pose& pose, const NetValues& data,
                      bool belongsToRoom) {
  if (!InRoom() || (belongsToRoom && !IsMaster())) return 0;
  const SpawnedObject object{session->NextViewId(), templatePath, pose, data, belongsToRoom};
  // A view id of 0 means that none could be given. The spawn is queued before the object is added,
  // so calls that an `onSpawned` handler makes on the new view reach the others after the spawn
  // itself.
  if (object.view == 0 || !session->Queue(Wire::Spawn{{}, object})) return 0;
  session->AddObject(object);
  return object.view;
}

bool RoomClient::Despawn(int view) {
  // The master may remove views that he does not control, such as another player's own object; any
  // other player only those he controls.
  if (!InRoom() || !session->Knows(view) || !(Controls(view) || IsMaster())) return false;
  session->Queue(Wire::Despawn{{}, view});
  session->RemoveObject(view);
  return true;
}

void RoomClient::SendCall(int view, std::string_view name, const NetValues& arguments,
                          CallTarget target, int player) {
  if (!InRoom() || !session->Knows(view)) return;
  const Wire::Call call{{}, view, target, player, std::string(name), arguments};
  // It is queued first, so that what its handler sends here follows it on the other clients too.
  if (!IsForSenderAlone(target, player, *session->local) && !session->Queue(call)) return;
  if (RunsAtOnce(target, player, *session->local))
    onCall.Raise(view, call.name, arguments, session->LocalInfo());
}

void RoomClient::SendStreams(std::vector<StreamSample> samples) {
  // With fewer than two players there is nobody to receive the samples.
  if (!InRoom() || session->here.players.size() < 2) return;
  Wire::Streams batch;
  size_t batchSize = 0;
  for (StreamSample& sample : samples) {
    // Measured before the sample is moved into the batch, which leaves it without its values.
    const size_t size = Wire::EncodedSize(sample);
    // With samples of 600, 600 and 200 bytes, the first two make 1200 and fit; the third would
    // make 1400, so the batch leaves and the third starts a new one. A single sample above the
    // limit is not split but travels alone, and `batchSize > 0` keeps an empty batch from being
    // sent ahead of it.
    if (batchSize > 0 && batchSize + size > kStreamBatchSize) {
      session->Queue(std::exchange(batch, {}));
      batchSize = 0;
    }
    batch.samples.push_back(std::move(sample));
    batchSize += size;
  }
  if (batchSize > 0) session->Queue(std::move(batch));
}

void RoomClient::RequestOwnership(int view) {
  if (InRoom() && session->Knows(view)) session->Queue(Wire::Claim{{}, view});
}

// An owner of 0, the room, matches no actor and so gives null.
RoomPlayerPtr RoomClient::OwnerOf(int view) const { return FindPlayer(session->OwnerOf(view)); }

bool RoomClient::Controls(int view) const {
  // Asked before `Knows`, so `Session::OwnerOf` has to cope with ids that it does not know.
  const int owner = session->OwnerOf(view);
  // An owner of 0 means the room, whose master acts for it. A view unknown to this client is never
  // controlled, not even by the master.
  return session->Knows(view) &&
         (owner == 0 ? session->local->isMaster : owner == session->local->actor);
}

}  // namespace tarvik
