#pragma once

#include <string>

#include "platform/core/errors.h"
#include "platform/net/wire/detail/enet_host.h"

namespace tarvik::Bench {

inline ENetAddress Loopback(uint16_t port) { return {ENET_HOST_TO_NET_32(0x7F000001), port}; }
inline uint16_t PortOf(const std::string& address) {
  return std::stoi(address.substr(address.rfind(':') + 1));
}

/// A connection that sends what it is told to, and only counts what it receives.
class BareClient {
 public:
  /// `serve` lets the other end, on this same thread, answer.
  BareClient(uint16_t port, const auto& serve) {
    constexpr int kPatience = 100'000;
    const ENetAddress address = Loopback(port);
    if (!host || !enet_host_connect(host.get(), &address, 1, 0))
      throw FatalError("Cannot open a socket");
    for (int attempt = 0; host->peers->state != ENET_PEER_STATE_CONNECTED; ++attempt) {
      if (attempt == kPatience) throw FatalError("Cannot connect to the server");
      Receive();
      serve();
    }
    Wire::Configure(*host->peers);
  }

  void Send(const Wire::Request& request) {
    Wire::Send({&host->peers, 1}, Wire::EncodeRequest(request));
    enet_host_flush(host.get());
  }

  /// Gives the number of messages that had arrived.
  int Receive() {
    int messages = 0;
    for (ENetEvent event; enet_host_service(host.get(), &event, 0) > 0;) {
      if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
      enet_packet_destroy(event.packet);
      ++messages;
    }
    return messages;
  }

  /// So far, with the headers of UDP and IP.
  double BytesReceived() const {
    return host->totalReceivedData + 28.0 * host->totalReceivedPackets;
  }

 private:
  Wire::Host host = Wire::MakeHost(nullptr, 1, Wire::kMaxNoticeSize);
};

}  // namespace tarvik::Bench
