#include "platform/net/wire/detail/enet_host.h"

#include <enet/time.h>
#include <fcntl.h>

namespace tarvik::Wire {

Host MakeHost(const ENetAddress* address, size_t peers, size_t largestMessage) {
  static const bool isReady = enet_initialize() == 0;
  Host host(isReady ? enet_host_create(address, peers, 1, 0, 0) : nullptr);
  if (!host) return host;
  host->maximumPacketSize = largestMessage;
  host->maximumWaitingData = 4 * kMaxNoticeSize;
  // The system grants what it allows; a burst that overflows the buffer costs a resend.
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
  fcntl(host->socket, F_SETFD, FD_CLOEXEC);
  return host;
}

void Configure(ENetPeer& peer) {
  // ENet's own time-out is only looked at between ever longer resends, so `IsSilent` decides.
  constexpr enet_uint32 kNever = 60'000;
  enet_peer_timeout(&peer, 0, kNever, kNever);
  // A slow frame looks like congestion to the throttle, which would then drop streams.
  peer.packetThrottleDeceleration = 0;
}

bool IsSilent(const ENetPeer& peer) {
  return ENET_TIME_DIFFERENCE(enet_time_get(), peer.lastReceiveTime) > enet_uint32{kSilenceLimit};
}

void Send(std::span<ENetPeer* const> peers, ByteView message) {
  const enet_uint32 flags =
      IsStreams(message) ? ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT : ENET_PACKET_FLAG_RELIABLE;
  ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
  if (!packet) throw std::bad_alloc();
  for (ENetPeer* peer : peers) enet_peer_send(peer, 0, packet);
  if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

}  // namespace tarvik::Wire
