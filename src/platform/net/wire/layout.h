/*
 * Passes the fields of each wire type to `io` in turn, so that a single `Describe` serves encoding
 * and decoding. Fields are taken by mutable reference because a reader has to fill them in.
 * Changing the order of the calls or of their arguments changes the bytes that both ends expect. A
 * relayed message's stamp is passed in none of these functions, so its place is not settled here.
 */
#pragma once

#include "platform/net/wire/messages.h"

/// The order and the bounds of every message's fields, written once for both the writer and the
/// reader (`io`).
namespace tarvik::Wire {

void Describe(auto& io, Vec3& vector) { io(vector.x, vector.y, vector.z); }
void Describe(auto& io, Quat& rotation) { io(rotation.x, rotation.y, rotation.z, rotation.w); }

void Describe(auto& io, RoomOptions& options) {
  io.Bounded(options.capacity, 1, kMaxCapacity);
  io(options.isOpen, options.isVisible, options.properties);
  io.List(options.listedKeys, kMaxListedKeys);
}
void Describe(auto& io, RoomListing& room) {
  io(room.name);
  io.Bounded(room.playerCount, 0, kMaxCapacity);
  io.Bounded(room.capacity, 1, kMaxCapacity);
  io(room.isOpen, room.isVisible, room.properties);
}
void Describe(auto& io, ServerStatistics& counts) {
  // Goes through pointers so that `io` reaches the counts themselves; a loop over copied ints
  // would leave a decoded message at zero.
  for (int* count : {&counts.rooms, &counts.playersInRooms, &counts.playersOutsideRooms}) {
    io.Bounded(*count, 0, 1'000'000);
  }
}
void Describe(auto& io, StreamSample& sample) {
  io(sample.view);
  io.Carried(sample.values);
}
void Describe(auto& io, Member& member) {
  // Zero is no valid actor. At the top, actor 524287 owns the views from 524287 * 4096 =
  // 2147479552 to 2147483647, the last that fits an int.
  io.Bounded(member.actor, 1, kMaxActor);
  io(member.nickname, member.userId, member.properties);
}
void Describe(auto& io, Ownership& claim) { io(claim.view, claim.actor); }

void Describe(auto& io, Call& call) {
  io(call.view);
  io.Choice(call.target, CallTarget::OnePlayer);
  io(call.player, call.name);
  io.Carried(call.arguments);
}
void Describe(auto& io, Streams& streams) { io.List(streams.samples, kMaxListLength); }
void Describe(auto& io, CustomEvent& event) {
  // Ends one short of `OnePlayer`, which a `Call` may use, because an event has no field to name
  // the player.
  io.Choice(event.target, CallTarget::AllBufferedViaServer);
  io(event.code, event.content);
}
void Describe(auto& io, Spawn& spawn) {
  SpawnedObject& object = spawn.object;
  // Keeps out the ids of scene views: 4095 is out of bounds, and 4096 is the first allowed, with a
  // `Creator()` of 1.
  io.Bounded(object.view, kViewsPerActor, INT32_MAX);
  io(object.belongsToRoom, object.templatePath, object.pose.position, object.pose.rotation);
  io.Carried(object.data);
}
void Describe(auto& io, Despawn& despawn) { io(despawn.view); }
void Describe(auto& io, Claim& claim) { io(claim.view); }
void Describe(auto& io, PlayerProperties& update) { io(update.changes); }
void Describe(auto& io, RoomProperties& update) { io(update.changes); }
void Describe(auto& io, RoomAccess& access) { io(access.isOpen, access.isVisible); }
void Describe(auto& io, HandOver& handOver) { io(handOver.master); }

void Describe(auto& io, Hello& hello) {
  io(hello.protocol, hello.gameVersion, hello.nickname, hello.isStepped);
}
void Describe(auto& io, Ping& ping) { io(ping.serial, ping.time); }
void Describe(auto& io, JoinLobby& join) { io(join.name); }
void Describe(auto& io, JoinRandom& join) { io(join.playerProperties, join.filter, join.capacity); }
void Describe(auto& io, JoinNamed& join) {
  io(join.playerProperties, join.name, join.create, join.options);
}
void Describe(auto&, Leave&) {}
void Describe(auto& io, Kick& kick) { io(kick.actor); }

void Describe(auto& io, Welcome& welcome) { io(welcome.userId); }
void Describe(auto& io, Pong& pong) { io(pong.serial, pong.time); }
void Describe(auto& io, LobbyState& lobby) {
  io(lobby.answersJoin, lobby.statistics);
  io.List(lobby.rooms, kMaxListedRooms);
}
void Describe(auto& io, JoinRefused& refused) {
  io.Choice(refused.reason, JoinFailure::ServerFull);
  io(refused.wasRandom);
}
void Describe(auto& io, Joined& joined) {
  io(joined.room);
  io.Bounded(joined.actor, 1, kMaxActor);
  io(joined.master, joined.time);
  io.List(joined.members, kMaxCapacity);
  // Has no count limit of its own; the largest notice's size in bytes serves as the ceiling.
  io.List(joined.claims, kMaxNoticeSize);
}
void Describe(auto&, Left&) {}
void Describe(auto& io, PlayerEntered& entered) { io(entered.member); }
void Describe(auto& io, PlayerLeft& left) { io(left.actor, left.master); }

}  // namespace tarvik::Wire
