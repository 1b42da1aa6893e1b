#pragma once

#include <enet/enet.h>

#include <memory>

#include "platform/net/wire/codec.h"

/// How both ends set ENet up. Everything shares one channel, so that a stream can never overtake
/// the creation of its object or a newcomer's replay.
namespace tarvik::Wire {

struct Destroy {
  void operator()(ENetHost* host) const { enet_host_destroy(host); }
  void operator()(ENetPacket* packet) const { enet_packet_destroy(packet); }
};
using Host = std::unique_ptr<ENetHost, Destroy>;
using Packet = std::unique_ptr<ENetPacket, Destroy>;

/// Null when the socket cannot be made. `address` is where to listen; null for a client.
Host MakeHost(const ENetAddress* address, size_t peers, size_t largestMessage);
/// For a peer that has just connected.
void Configure(ENetPeer& peer);
/// Whether a peer that has answered before has not for `kSilenceLimit`.
bool IsSilent(const ENetPeer& peer);
/// Queues one copy of `message` for all the peers.
void Send(std::span<ENetPeer* const> peers, ByteView message);

}  // namespace tarvik::Wire
