/*
 * Keeps an ENet connection to the room server and passes bytes both ways. A keeper thread resolves
 * the address, connects and then serves the connection about every 10 ms, while the owner's calls
 * serve it too; one mutex guards the state they share. Requests wait in `unsent` until the
 * connection stands, and notices wait in `inbox`, except pongs, which set the clock. Once `end`
 * has a value the connection is no longer served, but queued notices can still be taken.
 */
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/net/detail/link.h"
#include "platform/net/wire/detail/enet_host.h"

namespace tarvik {
namespace {

using Steady = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kKeepAliveInterval{10};
constexpr milliseconds kFarewellLimit{1000};
constexpr milliseconds kSilenceLimit{Wire::kSilenceLimit};
/// Bytes of notices that may wait unhandled.
constexpr size_t kInboxLimit = 32 << 20;

// Without a colon the default port stays. An empty port, one above 65535 or one with trailing text
// gives no address.
std::optional<ENetAddress> Resolve(const std::string& text) {
  ENetAddress address{ENET_HOST_ANY, Wire::kDefaultPort};
  const size_t colon = text.rfind(':');
  if (colon != std::string::npos) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    if (error != std::errc() || stop != end) return std::nullopt;
  }
  if (enet_address_set_host(&address, text.substr(0, colon).c_str()) != 0) return std::nullopt;
  return address;
}

class ServerLink final : public Link {
 public:
  // The address is captured by copy, as the thread may still read it after the caller's string is
  // gone.
  explicit ServerLink(const std::string& address)
      : keeper([this, address] { KeepAlive(address); }) {}

  ~ServerLink() override {
    {
      const std::lock_guard lock(mutex);
      isClosing = true;
    }
    // Wakes the keeper from its pause. The farewell follows the join, when no other thread can
    // touch the host and no lock is needed.
    wake.notify_all();
    keeper.join();
    SayFarewell();
  }

  void Send(const std::vector<Wire::Bytes>& requests) override {
    const std::lock_guard lock(mutex);
    unsent.insert(unsent.end(), requests.begin(), requests.end());
    SendUnsent();
  }

  size_t Poll() override {
    const std::lock_guard lock(mutex);
    Serve(0);
    return inbox.size();
  }

  std::optional<Wire::Bytes> Take() override {
    const std::lock_guard lock(mutex);
    if (inbox.empty()) return std::nullopt;
    Wire::Bytes notice = std::move(inbox.front());
    inbox.pop_front();
    inboxSize -= SizeInInbox(notice);
    return notice;
  }

  void AwaitPong(int serial) override {
    std::unique_lock lock(mutex);
    const Steady::time_point limit = Steady::now() + kSilenceLimit;
    while (pong.serial < serial && !end) {
      // There is no peer while the name is being looked up. Waiting here releases the mutex, which
      // the keeper needs to create one.
      if (!peer) wake.wait_for(lock, kKeepAliveInterval);
      Serve(kKeepAliveInterval.count());
      // A server may acknowledge and yet never answer.
      if (pong.serial < serial && !end && Steady::now() > limit) GiveUp();
    }
  }

  ClockReading Clock() const override {
    const std::lock_guard lock(mutex);
    // With a round trip of 80 ms, the pong counts as sent 40 ms before it came; asked 100 ms after
    // its arrival, the clock adds 0.14 seconds.
    return {pong.serial,
            pong.time + std::chrono::duration<double>(Steady::now() - pongSentAt).count()};
  }

  std::optional<DisconnectCause> End() const override {
    const std::lock_guard lock(mutex);
    return end;
  }

 private:
  static size_t SizeInInbox(const Wire::Bytes& notice) { return notice.size() + sizeof notice; }

  void KeepAlive(const std::string& address) {
    // Looking a name up can take seconds, which the game does not wait for.
    const std::optional<ENetAddress> resolved = Resolve(address);
    std::unique_lock lock(mutex);
    if (resolved) host = Wire::MakeHost(nullptr, 1, Wire::kMaxNoticeSize);
    if (host) peer = enet_host_connect(host.get(), &*resolved, 1, 0);
    // A failed lookup, host or connect all end up here without a peer, and count as unreachable.
    if (!peer) GiveUp();
    wake.notify_all();
    while (!isClosing && !end) {
      Serve(0);
      // The wait releases the mutex between turns, so the owner's calls can get in.
      wake.wait_for(lock, kKeepAliveInterval);
    }
  }

  // The rest runs under the mutex, or after the keeper has ended.

  void Serve(enet_uint32 wait) {
    ENetEvent event;
    const Steady::time_point limit = Steady::now() + 5 * kKeepAliveInterval;
    while (peer && !end && enet_host_service(host.get(), &event, wait) > 0) {
      Handle(event);
      // Only the first event is worth waiting for; the rest are taken as long as they are there.
      wait = 0;
      // A steady flood of events would otherwise hold the mutex, and the caller, without end. The
      // limit is 50 ms.
      if (Steady::now() > limit) return;
    }
    if (end) return;
    // Until something has been heard, silence is measured from the creation of the link, which
    // also covers a slow lookup. The test of `isConnected` comes first because `peer` may still be
    // null.
    const bool hasHeard = isConnected && peer->lastReceiveTime != 0;
    if (hasHeard ? Wire::IsSilent(*peer) : Steady::now() - startedAt > kSilenceLimit) GiveUp();
  }

  void GiveUp() { end = isConnected ? DisconnectCause::TimedOut : DisconnectCause::Unreachable; }

  void Handle(const ENetEvent& event) {
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      const Wire::Packet packet(event.packet);
      Receive({packet->data, packet->dataLength});
    } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
      isConnected = true;
      Wire::Configure(*peer);
      // Requests made before the connection stood go out now, in their order.
      SendUnsent();
    } else {
      end = isConnected ? DisconnectCause::ByServer : DisconnectCause::Unreachable;
    }
  }

  void Receive(Wire::ByteView notice) {
    // A pong does not wait in the inbox, where it would grow stale.
    if (const auto decoded = Wire::IsPong(notice) ? Wire::DecodeNotice(notice) : std::nullopt) {
      pong = std::get<Wire::Pong>(*decoded);
      // The pong left the server about half a round trip before it arrived.
      pongSentAt = Steady::now() - milliseconds(peer->roundTripTime / 2);
      return;
    }
    inboxSize += SizeInInbox(inbox.emplace_back(notice.begin(), notice.end()));
    if (inboxSize > kInboxLimit) DropStreams();
  }

  /// Newer ones will follow. What is left has to be handled, so there is a limit to that too.
  void DropStreams() {
    std::erase_if(inbox, [](const Wire::Bytes& notice) { return Wire::IsStreams(notice); });
    inboxSize = 0;
    for (const Wire::Bytes& notice : inbox) inboxSize += SizeInInbox(notice);
    // Ending above half the limit, 16 MiB, ensures that each clean-up makes real room; otherwise a
    // nearly full inbox would be searched again after a few arrivals.
    if (inboxSize > kInboxLimit / 2) end = DisconnectCause::BadMessage;
  }

  void SendUnsent() {
    if (!isConnected) return;
    for (const Wire::Bytes& request : unsent) Wire::Send({&peer, 1}, request);
    unsent.clear();
    // Sends at once instead of at the next turn of serving.
    enet_host_flush(host.get());
  }

  /// Lets the last requests arrive, and the room hear of the leave without a time-out.
  void SayFarewell() {
    if (!peer) return;
    if (isConnected && !end) {
      // ENet disconnects only after the queued packets are out, so the link is served until the
      // disconnect event sets `end` or a second has passed.
      enet_peer_disconnect_later(peer, 0);
      const Steady::time_point limit = Steady::now() + kFarewellLimit;
      while (!end && Steady::now() < limit) Serve(kKeepAliveInterval.count());
    }
    enet_peer_disconnect_now(peer, 0);
  }

  mutable std::mutex mutex;
  std::condition_variable wake;
  Wire::Host host;
  ENetPeer* peer = nullptr;
  bool isConnected = false;
  bool isClosing = false;
  std::optional<DisconnectCause> end;
  const Steady::time_point startedAt = Steady::now();
  std::vector<Wire::Bytes> unsent;
  std::deque<Wire::Bytes> inbox;
  size_t inboxSize = 0;
  Wire::Pong pong;
  Steady::time_point pongSentAt;
  std::thread keeper;  ///< last, since it starts at once and uses the rest
};

}  // namespace

std::unique_ptr<Link> LinkToServer(const std::string& address) {
  // Returns before the connection stands; a failure shows later through `End`.
  return std::make_unique<ServerLink>(address);
}

}  // namespace tarvik
