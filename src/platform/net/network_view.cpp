/*
 * Gives a scene object its identity in the room and passes remote calls and stream values between
 * the network and the components. Incoming calls go to the handlers registered by name; outgoing
 * and incoming streams run through the observed components in one fixed order. Ownership is asked
 * of the network until the object is despawned, and from then on read from a stored copy.
 */
#include "platform/net/network_view.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/log.h"

namespace tarvik {
namespace {

// Streams can be lost, so values that have come to rest go out a few times more, and then every
// so many ticks.
constexpr int kRepeatsAtRest = 2;
// Five seconds' worth of stream ticks.
constexpr int kRefreshTicks = 5 * RoomClient::kStreamRate;

}  // namespace

NetworkView::NetworkView(int sceneId) : id(sceneId) {
  // Thrown before Register, so a refused id leaves nothing filed.
  if (!IsSceneView(id)) throw std::out_of_range(Format("{0} is no id for a scene's view", id));
  Net().Register(*this);
}

RoomPlayerPtr NetworkView::Owner() const {
  return lastOwnership ? lastOwnership->owner : Net().OwnerOf(id);
}

int NetworkView::OwnerActor() const {
  const RoomPlayerPtr owner = Owner();
  return owner ? owner->actor : 0;
}

bool NetworkView::IsMine() const {
  if (lastOwnership) return lastOwnership->isMine;
  // An object without an id or without a connection has nobody else to decide for it. Controls is
  // asked last, for views in use on a connection.
  return id == 0 || !Net().IsConnected() || Net().Controls(id);
}

bool NetworkView::IsFromOwner(const MessageInfo& info) const {
  const RoomPlayerPtr owner = Owner();
  // A call whose sender has left the room is nobody's and fails, even if he owned the view when he
  // sent it.
  return info.sender && (owner ? info.sender == owner : info.sender->isMaster);
}

void NetworkView::RequestOwnership() { Net().RequestOwnership(id); }

void NetworkView::Observe(NetworkBehaviour& component, int place) {
  if (IsObserving(component)) return;
  // Finds the spot behind all sections of the same place: with places 0, 0 and 5, another 0 goes
  // third. The list stays sorted, as the next search requires.
  const auto after = std::ranges::upper_bound(observed, place, {}, &Section::place);
  observed.insert(after, {component, place});
}

bool NetworkView::IsObserving(const NetworkBehaviour& component) const {
  return std::ranges::any_of(
      observed, [&](const Section& section) { return section.component.Get() == &component; });
}

void NetworkView::ReportImpostor(const MessageInfo& info) const {
  Log::Warning("{0}: a call by player {1}, who does not own it, was dropped", Object().Path(),
               info.senderActor);
}

void NetworkView::Deliver(const std::string& name, const NetValues& arguments,
                          const MessageInfo& info) {
  bool isHandled = false;
  // By index and by copy, since a handler may add handlers.
  for (size_t index = 0, count = handlers.size(); index < count; ++index) {
    if (handlers[index].name != name || !handlers[index].receiver.IsAlive()) continue;
    // Starts as true, so a handler that breaks off without a result still counts as found and is
    // not reported as missing.
    bool fits = true;
    Guarded(Object(), [&, run = handlers[index].run] { fits = run(arguments, info); });
    isHandled = isHandled || fits;
  }
  if (!isHandled) {
    Log::Warning("{0} has no handler for the remote call \"{1}\" with these arguments",
                 Object().Path(), name);
  }
}

std::optional<NetValues> NetworkView::WriteStream() {
  if (observed.empty() || !Object().IsActive() || !IsMine()) {
    // Once the view writes again, its values differ from the empty list and count as changed, so
    // they go out at once.
    lastWritten.clear();
    return std::nullopt;
  }
  NetValues values;
  StreamWriter writer(values);
  Guarded(Object(), [&] {
    ForEachObserved([&](NetworkBehaviour& section) { section.OnWriteStream(writer); });
  });
  if (values.empty()) return std::nullopt;
  if (streamMode == StreamMode::OnChange) {
    unchangedTicks = values == lastWritten ? unchangedTicks + 1 : 0;
    lastWritten = values;
    // A change sets the count to 0 and is sent, as are the repeats at 1 and 2. From 3 on the
    // stream is held back until the count reaches a multiple of kRefreshTicks.
    if (unchangedTicks > kRepeatsAtRest && unchangedTicks % kRefreshTicks != 0) return std::nullopt;
  }
  return values;
}

void NetworkView::ReadStream(const NetValues& values, const MessageInfo& info) {
  StreamReader reader(values);
  Guarded(Object(), [&] {
    try {
      // One reader serves all sections, each starting where the one before stopped. A mismatch
      // therefore skips the rest, while sections already read keep their new values.
      ForEachObserved([&](NetworkBehaviour& section) { section.OnReadStream(reader, info); });
    } catch (const StreamReader::Mismatch&) {
      ReportBadStream();
    }
  });
}

void NetworkView::ReportBadStream() {
  if (std::exchange(reportedMismatch, true)) return;
  Log::Warning("The stream of {0} holds other values than it reads", Object().Path());
}

void NetworkView::ForEachObserved(const std::function<void(NetworkBehaviour&)>& visit) const {
  // Works on a copy, because a visited component may call Observe and move the list.
  for (const Section& section : std::vector(observed)) {
    if (section.component) visit(*section.component);
  }
}

Ref<NetworkView> NetworkBehaviour::View() const {
  // Looks again as long as the cached ref is empty, so a view that is added later is still found.
  if (!cachedView) cachedView = Object().Get<NetworkView>();
  return cachedView;
}

}  // namespace tarvik
