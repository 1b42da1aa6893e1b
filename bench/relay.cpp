// What the room server's checks and bookkeeping cost, against a forwarder that does none.

#include "bare_client.h"
#include "measures.h"
#include "platform/core/format.h"
#include "rooms/room_server.h"
#include "timing.h"

namespace tarvik::Bench {
namespace {

// 25 rooms of 8 make 200 clients. Of the 200 rounds every fourth is a call, which gives 50 rounds
// of calls and 150 of streams.
constexpr int kRooms = 25, kRoomSize = 8, kClients = kRooms * kRoomSize;
constexpr int kRounds = 200;
constexpr int kCallEvery = 4;  ///< rounds; the others are streams
constexpr int kServesInRound = 4;

/// Passes every packet on to the seven peers beside its sender.
class Forwarder {
 public:
  uint16_t Port() const { return host->address.port; }

  void Serve() {
    ENetEvent event;
    // The service call does the sending and receiving; enet_host_check_events then only hands out
    // what is already queued.
    for (int more = enet_host_service(host.get(), &event, 0); more > 0;
         more = enet_host_check_events(host.get(), &event)) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) Wire::Configure(*event.peer);
      if (event.type == ENET_EVENT_TYPE_RECEIVE) Forward(event.peer->incomingPeerID, *event.packet);
    }
  }

 private:
  void Forward(int sender, ENetPacket& packet) {
    // A client waits for its connection before the next one starts, so the slots fill in order.
    // Peer 13 gives 13 / 8 * 8 = 8, and its packet goes to peers 8 to 15 except 13.
    const int first = sender / kRoomSize * kRoomSize;
    for (int peer = first; peer < first + kRoomSize; ++peer) {
      if (peer != sender) enet_peer_send(&host->peers[peer], 0, &packet);
    }
    // ENet holds a reference wherever it has queued the packet and frees it with the last one. If
    // no peer took it, it has to be freed here.
    if (packet.referenceCount == 0) enet_packet_destroy(&packet);
  }

  // Port 0 lets the system choose one. This stands before host, whose initializer reads it.
  const ENetAddress anyPort = Loopback(0);
  Wire::Host host = Wire::MakeHost(&anyPort, kClients, Wire::kMaxRequestSize);
};

// Repeats from room to room: clients 5 and 13 are both sixth in theirs and get 6 * kViewsPerActor
// + 1.
int ViewOf(int client) { return (client % kRoomSize + 1) * kViewsPerActor + 1; }

/// All the clients of one server. Only the server's own time is counted.
class Crowd {
 public:
  Crowd(uint16_t port, std::function<void()> serveOnce) : serve(std::move(serveOnce)) {
    for (int i = 0; i < kClients; ++i) {
      BareClient& client = clients.emplace_back(port, serve);
      client.Send(Wire::Hello{});
      client.Send(Wire::JoinNamed{.name = std::to_string(i / kRoomSize), .create = true});
      client.Send(Wire::Spawn{{}, {ViewOf(i), "Player"}});
      Serve();
    }
    // Lets the traffic of joining drain before the counts are reset, so that it stays out of the
    // result.
    for (int i = 0; i < kServesInRound; ++i) Deliver();
    messages = seconds = 0;
  }

  /// Everybody sends one message.
  void Talk(bool asCall) {
    const Vec3 point(1, 2, 3);
    for (int i = 0; i < kClients; ++i) {
      if (asCall) {
        clients[i].Send(
            Wire::Call{{}, ViewOf(i), CallTarget::Others, 0, "DoDamage", {1, point, 2}});
      } else {
        clients[i].Send(
            Wire::Streams{{}, {{ViewOf(i), {point, point, point, Euler(point), point}}}});
      }
    }
    Deliver();
  }

  double MessagesASecond() const { return messages / seconds; }

 private:
  void Serve() {
    for (int i = 0; i < kServesInRound; ++i) serve();
  }

  void Deliver() {
    // Only the serving is timed, not the clients' work. A message still on its way is counted by a
    // later call.
    seconds += CpuTimeOf([this] { Serve(); });
    for (BareClient& client : clients) messages += client.Receive();
  }

  std::function<void()> serve;
  std::vector<BareClient> clients;
  double messages = 0;  ///< that have arrived
  double seconds = 0;
};

}  // namespace

Figures MeasureRelay() {
  Rooms::RoomServer server({.port = 0});
  Forwarder forwarder;
  Crowd relayed(PortOf(server.Address()), [&] { server.Serve(0); });
  Crowd forwarded(forwarder.Port(), [&] { forwarder.Serve(); });
  for (int round = 0; round < kRounds; ++round) {
    // Both crowds talk in every round, so a slow spell of the machine touches both.
    for (Crowd* crowd : {&relayed, &forwarded}) crowd->Talk(round % kCallEvery == 0);
  }
  const double ours = relayed.MessagesASecond(), bare = forwarded.MessagesASecond();
  return {{"relay_vs_bare", ours / bare,
           Format("{0:0} messages a second, ENet alone {1:0}", ours, bare)}};
}

}  // namespace tarvik::Bench
