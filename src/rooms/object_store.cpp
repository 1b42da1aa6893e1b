/*
 * Keeps two linked records for a room: a table of views with their owners, and the messages to
 * replay, in order of arrival. A stored message is charged to a payer, and `Record` and `Forget`
 * keep the totals in `spent` in step with the list. A scene view without a table entry counts as
 * existing and owned by the room, so the table holds just what differs from that.
 */
#include "rooms/object_store.h"

namespace tarvik::Rooms {
namespace {

/// Pays for the destructions of scene views, which their number already bounds.
constexpr int kNobody = -1;

}  // namespace

// The entry's own size counts too, so that a flood of tiny messages also uses up the share.
size_t ObjectStore::CostOf(Wire::ByteView message) { return message.size() + sizeof(Entry); }

void ObjectStore::Record(int view, int payer, Wire::ByteView message) {
  spent[payer] += CostOf(message);
  entries.push_back({view, payer, {message.begin(), message.end()}});
}

void ObjectStore::Forget(const auto& matches) {
  std::erase_if(entries, [&](const Entry& entry) {
    if (!matches(entry)) return false;
    // A stored message costs more than 0, so a total of 0 means that the payer's last one has
    // gone.
    if ((spent[entry.payer] -= CostOf(entry.message)) == 0) spent.erase(entry.payer);
    return true;
  });
}

std::optional<int> ObjectStore::OwnerOf(int view) const {
  const auto found = views.find(view);
  if (found == views.end()) return IsSceneView(view) ? std::optional(kRoom) : std::nullopt;
  return found->second.isGone ? std::nullopt : std::optional(found->second.owner);
}

// The id is checked before `Buffer`, which already stores the message when it succeeds.
bool ObjectStore::Add(const SpawnedObject& object, Wire::ByteView message) {
  const int owner = object.belongsToRoom ? kRoom : object.Creator();
  if (views.contains(object.view) || !Buffer(object.view, owner, message)) return false;
  views[object.view] = {.owner = owner, .isPersonal = !object.belongsToRoom};
  return true;
}

void ObjectStore::Remove(int view, Wire::ByteView message) {
  Forget([view](const Entry& entry) { return entry.view == view; });
  views.erase(view);
  if (!IsSceneView(view)) return;
  // The mark must stay, since `OwnerOf` would take a missing entry for an untouched scene view.
  // The message is kept as well, as no spawn message exists whose absence would tell a newcomer.
  views[view] = {.isGone = true};
  Record(view, kNobody, message);
}

bool ObjectStore::Buffer(int view, int sender, Wire::ByteView message) {
  if (spent[sender] + CostOf(message) > kShare) return false;
  Record(view, sender, message);
  return true;
}

bool ObjectStore::Transfer(int view, int actor) {
  // `OwnerOf` comes first because `views[view]` adds an entry: right for an untouched scene view,
  // wrong for an unknown id.
  if (!OwnerOf(view) || views[view].isPersonal) return false;
  views[view].owner = actor;
  return true;
}

void ObjectStore::Release(int actor) {
  std::erase_if(views, [actor](const auto& view) {
    return view.second.isPersonal && view.second.owner == actor;
  });
  for (auto& [id, view] : views) {
    if (view.owner == actor) view.owner = kRoom;
  }
  // Summed before anything is dropped, so that one decision holds for all the leaver's messages.
  // At 1,100,000 bytes, past the limit of 1,048,576, they all go, even if the first few would
  // bring the total below it.
  size_t total = 0;
  for (const auto& [payer, bytes] : spent) total += bytes;
  Forget([&](const Entry& entry) {
    const bool isOrphan = !IsSceneView(entry.view) && !views.contains(entry.view);
    return isOrphan || (entry.payer == actor && total > kRoomBuffer);
  });
}

std::vector<Wire::Ownership> ObjectStore::Claims() const {
  std::vector<Wire::Ownership> claims;
  for (const auto& [id, view] : views) {
    if (!view.isPersonal && view.owner != kRoom) claims.push_back({id, view.owner});
  }
  return claims;
}

std::vector<Wire::ByteView> ObjectStore::Replay(std::optional<int> view) const {
  std::vector<Wire::ByteView> messages;
  for (const Entry& entry : entries) {
    if (!view || entry.view == view) messages.emplace_back(entry.message);
  }
  return messages;
}

}  // namespace tarvik::Rooms
