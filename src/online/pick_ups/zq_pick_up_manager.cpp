/*
 * Keeps the shown items of a room in step, with the master as referee. A touch runs from `Claim`
 * to the master's `Allow` and back through `PickUpGrant` to the stored callback. The taker then
 * announces the item as hidden and, in a group that respawns, asks for another, which the master
 * queues in `respawns` and `OnFrame` shows when it is due. The groups must be initialised before
 * they are filled or take the master's flags, which is what `isInit` guards.
 */
#include "online/pick_ups/zq_pick_up_manager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "online/network/zq_photon_callbacks.h"
#include "online/remote_calls.h"
#include "platform/core/log.h"

namespace tarvik {

// `RespawnTime` copies its fields byte for byte, which yields the promised little-endian layout
// only on such a machine.
static_assert(std::endian::native == std::endian::little);

// The fields are copied one by one because the struct may hold padding between them: the group
// fills bytes 0 to 3 and the time bytes 4 to 11.
auto zq_PickUpManager::RespawnTime::ToBytes() const -> Bytes {
  Bytes bytes;
  std::memcpy(&bytes[0], &Group, sizeof Group);
  std::memcpy(&bytes[sizeof Group], &Time, sizeof Time);
  return bytes;
}

auto zq_PickUpManager::RespawnTime::FromBytes(const Bytes& bytes) -> RespawnTime {
  RespawnTime record;
  std::memcpy(&record.Group, &bytes[0], sizeof Group);
  std::memcpy(&record.Time, &bytes[sizeof Group], sizeof Time);
  return record;
}

std::string zq_PickUpManager::RespawnTime::ToString() const {
  return Format("Group {0}, time {1}", Group, Time);
}

void zq_PickUpManager::OnCreate() {
  View()->On(Calls::PickUpStateChange, this, &zq_PickUpManager::PickUpStateChange);
  View()->On(Calls::Respawn, this, &zq_PickUpManager::Respawn);
  View()->OnFromOwner(Calls::PickUpInitState, this, &zq_PickUpManager::PickUpInitState);
  View()->On(Calls::PickUpClaim, this, &zq_PickUpManager::PickUpClaim);
  View()->OnFromOwner(Calls::PickUpGrant, this, &zq_PickUpManager::PickUpGrant);
}

void zq_PickUpManager::OnEnable() {
  zq_PhotonCallbacks& hub = zq_PhotonCallbacks::Instance();
  hub.OnJoined.Add(this, &zq_PickUpManager::Fill);
  hub.OnPlayerEnter.Add(this, &zq_PickUpManager::OnPhotonPlayerConnected);
  hub.OnMasterClientSwitchedEvent.Add(this, &zq_PickUpManager::OnMasterChanged);
}

void zq_PickUpManager::OnDisable() {
  StopAllRoutines();
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
}

void zq_PickUpManager::OnStart() {
  for (int index = 0; PickUpItemsGroup & group : Spawneables) group.Init(index++, *this);
  isInit = true;
  Fill();
}

// A level starts before it has found its room, so this waits for whichever comes last.
void zq_PickUpManager::Fill() {
  if (!isInit || !IsMaster()) return;
  for (PickUpItemsGroup& group : Spawneables) group.SpawnAll();
}

void zq_PickUpManager::NotyfyPickUpStateChange(int groupID, int itemID, bool active) {
  View()->Call(Calls::PickUpStateChange, CallTarget::All, groupID, itemID, active);
}

void zq_PickUpManager::PickUpStateChange(int groupID, int itemID, bool active,
                                         const MessageInfo& info) {
  if (!HasItem(groupID, itemID))
    return Log::Warning("There is no pick-up {0} in group {1}", itemID, groupID);
  // Anyone may report an item hidden, since the taker does the telling, but only the master's word
  // can show one.
  if (active && !View()->IsFromOwner(info))
    return Log::Warning("Only the master may show a pick-up");
  heard[{groupID, itemID}] = active;
  // The claim is settled by this news. Left in place, it could refuse another player if the item
  // were shown again within the claim time.
  claims.erase({groupID, itemID});
  Spawneables[groupID].SetItemActive(itemID, active);
}

// Two players may touch one item before either hears that the other has it, and each would be paid.
void zq_PickUpManager::Claim(const ManagedPickUpObject& item, std::function<void()> take) {
  if (!Net().InRoom()) return take();
  if (IsMaster()) {
    if (Allow(item.GroupID, item.ID, Net().LocalPlayer()->actor)) take();
    return;
  }
  // One callback is kept per item, so a second touch replaces the first. A refusal sends no
  // answer, and the entry then stays until a later grant or a change of master.
  waiting[{item.GroupID, item.ID}] = std::move(take);
  View()->Call(Calls::PickUpClaim, CallTarget::Master, item.GroupID, item.ID);
}

void zq_PickUpManager::PickUpClaim(int groupID, int itemID, const MessageInfo& info) {
  if (IsMaster() && Allow(groupID, itemID, info.senderActor))
    View()->Call(Calls::PickUpGrant, info.sender, groupID, itemID);
}

bool zq_PickUpManager::Allow(int groupID, int itemID, int actor) {
  if (!HasItem(groupID, itemID) || !Spawneables[groupID].pickUpObjects[itemID]->IsActive())
    return false;
  const double now = Net().NetworkTime();
  Claimant& claimant = claims[{groupID, itemID}];
  // The holder may ask again and renews his time. If actor 3 claims at 10.0, actor 5 is refused at
  // 11.0 but let in at 12.0, when the two seconds are up.
  if (claimant.actor != actor && claimant.until > now) return false;
  claimant = {actor, now + kClaimSeconds};
  return true;
}

void zq_PickUpManager::PickUpGrant(int groupID, int itemID) {
  const auto found = waiting.find({groupID, itemID});
  if (found == waiting.end()) return;
  // Moved out and erased before it runs, so the callback may touch `waiting` freely and a repeated
  // grant finds nothing.
  const std::function<void()> take = std::move(found->second);
  waiting.erase(found);
  take();
}

void zq_PickUpManager::OnPhotonPlayerConnected(RoomPlayerPtr player) {
  if (!IsMaster()) return;
  Flags isActives;
  for (const PickUpItemsGroup& group : Spawneables) isActives.push_back(group.IsElementsActive());
  View()->Call(Calls::PickUpInitState, player, isActives);
}

// The flags are taken by value because the routine outlives the call that started it, and a
// reference could dangle across the wait.
Routine zq_PickUpManager::RemoteInit(Flags isActives) {
  do {
    co_await NextFrame();
  } while (!isInit);
  // The snapshot goes in first and the single changes heard so far go over it; the other way
  // round, an older snapshot could bring back an item already taken.
  for (size_t index = 0; index < std::min(isActives.size(), Spawneables.size()); ++index)
    Spawneables[index].SetItemsActive(isActives[index]);
  for (const auto& [item, active] : heard)
    Spawneables[item.first].SetItemActive(item.second, active);
}

void zq_PickUpManager::EventManager_onPickUp(int groupID, int itemID) {
  if (Spawneables.at(groupID).respawn)
    View()->Call(Calls::Respawn, CallTarget::All, groupID, Net().NetworkTime());
  NotyfyPickUpStateChange(groupID, itemID, false);
}

void zq_PickUpManager::Respawn(int groupIndex, double startTime) {
  if (!IsMaster()) return;
  if (!HasGroup(groupIndex) || !std::isfinite(startTime))
    return Log::Warning("Cannot bring back a pick-up of group {0}", groupIndex);
  const PickUpItemsGroup& group = Spawneables[groupIndex];
  // Requests beyond the group's size are dropped: with a `maxAmount` of 3 and three already
  // waiting, a fourth adds nothing.
  const int waiting = std::ranges::count(respawns, groupIndex, &RespawnTime::Group);
  if (!group.respawn || waiting >= group.maxAmount) return;
  // A start in the future is pulled back to now: a start of 105 received at 100 with a wait of 30
  // seconds comes due at 130, not 135.
  respawns.push_back({groupIndex, std::min(startTime, Net().NetworkTime()) + group.respawnTime});
}

// The last master's timers are gone with him, so each gap starts its wait afresh.
void zq_PickUpManager::OnMasterChanged() {
  respawns.clear();
  claims.clear();
  waiting.clear();
  for (const PickUpItemsGroup& group : Spawneables) {
    // A group of 5 with 3 shown queues two waits. `Respawn` ignores the call on clients that are
    // not the master, so those merely clear their lists.
    for (int gap = group.Missing(); gap > 0; --gap) Respawn(group.index, Net().NetworkTime());
  }
}

void zq_PickUpManager::OnFrame() {
  // Groups differ in their waits, so the list is not in order of time and the earliest must be
  // searched for. At most one item returns per frame; others that are due follow on the next
  // frames.
  const auto first = std::ranges::min_element(respawns, {}, &RespawnTime::Time);
  if (first == respawns.end() || first->Time > Net().NetworkTime()) return;
  // The group is looked up before the erase, which invalidates `first`.
  PickUpItemsGroup& group = Spawneables[first->Group];
  respawns.erase(first);
  // Two players who took one item at once have both asked for another.
  if (group.Missing() > 0) group.Spawn();
}

}  // namespace tarvik
