/*
 * Runs the room logic over an ENet host. `Serve` passes network events to the service, whose
 * answers come back through the `Outlet` overrides. The clock is read once in a pass, so all that
 * is handled in it shares one time. Nothing here locks, so calls must not overlap.
 */
#include "rooms/room_server.h"

#include <chrono>

#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/net/wire/detail/enet_host.h"
#include "rooms/room_service.h"

namespace tarvik::Rooms {
namespace {

/// Under a flood, `Serve` still returns after this many events.
constexpr int kEventsPerServe = 4096;
constexpr double kSweepInterval = 0.1;  // seconds

// Counted from an arbitrary start, so just the differences mean something.
double SteadyNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Wire::Host Listen(const ServerOptions& options) {
  ENetAddress address{ENET_HOST_ANY, options.port};
  // An address that cannot be resolved leaves the host null, and so ends in the same error as a
  // port that cannot be bound.
  const bool isKnown = enet_address_set_host(&address, options.address.c_str()) == 0;
  // ENet limits both directions alike; the decoder holds requests to their smaller size.
  Wire::Host host =
      isKnown ? Wire::MakeHost(&address, RoomService::kMaxClients, Wire::kMaxNoticeSize) : nullptr;
  if (!host) throw FatalError(Format("cannot listen on {0}:{1}", options.address, options.port));
  return host;
}

}  // namespace

class RoomServer::Sockets final : public Outlet {
 public:
  explicit Sockets(ServerOptions given) : options(std::move(given)), host(Listen(options)) {}

  ~Sockets() override {
    // Sends the notice at once, since no later `Serve` would flush a queued one.
    for (ENetPeer& peer : Peers()) enet_peer_disconnect_now(&peer, 0);
  }

  std::string Address() const {
    char text[64] = "";
    enet_address_get_host_ip(&host->address, text, sizeof text);
    return Format("{0}:{1}", text, host->address.port);
  }

  void Serve(int milliseconds) {
    ENetEvent event;
    bool hasEvent = enet_host_service(host.get(), &event, milliseconds) > 0;
    // Read after the wait, or the events would be dated up to `milliseconds` too early.
    now = SteadyNow();
    for (int handled = 1; hasEvent; ++handled) {
      Handle(event);
      // The limit is tested before the next event is taken, as one taken beyond it would be lost.
      // Counting from 1, the 4096th event is still handled and the 4097th stays queued for the
      // next call.
      hasEvent = handled < kEventsPerServe && enet_host_check_events(host.get(), &event) > 0;
    }
    if (now - sweptAt > kSweepInterval) Sweep();
    if (host->connectedPeers > 0) busyAt = now;
  }

  // Both times are set in `Serve`, so the result stands still between calls.
  double IdleTime() const { return now - busyAt; }

 private:
  std::span<ENetPeer> Peers() { return {host->peers, host->peerCount}; }

  void Handle(const ENetEvent& event) {
    // ENet numbers its peers by their place in `peers`, so `Send` and `Close` can use the id as an
    // index. A later connection may get the same id.
    const ClientId id = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      const Wire::Packet packet(event.packet);
      service.OnMessage(id, {packet->data, packet->dataLength});
    } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
      Wire::Configure(*event.peer);
      service.OnConnected(id);
    } else {
      service.OnDisconnected(id, "disconnected");
    }
  }

  void Sweep() {
    sweptAt = now;
    for (ENetPeer& peer : Peers()) {
      if (peer.state == ENET_PEER_STATE_CONNECTED && Wire::IsSilent(peer)) {
        // `enet_peer_disconnect_now` raises no event on this side, so the service has to be told
        // here.
        service.OnDisconnected(peer.incomingPeerID, "timed out");
        Close(peer.incomingPeerID);
      }
    }
    service.ExpelStrangers();
  }

  void Send(std::span<const ClientId> clients, Wire::ByteView message) override {
    receivers.clear();
    for (const ClientId client : clients) receivers.push_back(&host->peers[client]);
    Wire::Send(receivers, message);
  }
  void Close(ClientId client) override { enet_peer_disconnect_now(&host->peers[client], 0); }
  void Log(const std::string& line) override {
    if (options.log) options.log(line);
  }
  double Now() const override { return now; }

  // The order of these members matters: `Listen` reads the options, and the service is destroyed
  // before the host that it sends through.
  ServerOptions options;
  Wire::Host host;
  RoomService service{*this};
  std::vector<ENetPeer*> receivers;  ///< kept to spare each message an allocation
  double now = SteadyNow();
  double sweptAt = now;
  double busyAt = now;
};

RoomServer::RoomServer(ServerOptions options)
    : sockets(std::make_unique<Sockets>(std::move(options))) {}
RoomServer::~RoomServer() = default;

std::string RoomServer::Address() const { return sockets->Address(); }
void RoomServer::Serve(int milliseconds) { sockets->Serve(milliseconds); }
double RoomServer::IdleTime() const { return sockets->IdleTime(); }

}  // namespace tarvik::Rooms
