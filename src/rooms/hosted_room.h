#pragma once

#include "rooms/object_store.h"
#include "rooms/outlet.h"

namespace tarvik::Rooms {

/// One room on the server: its players, properties and objects, and who may do what in it.
///
/// A request that its sender has no right to is dropped without more ado, since an honest client
/// also sends one when a hand-over or a transfer crosses it on the way.
class HostedRoom {
 public:
  enum class Outcome { Done, ListingChanged, OverLimit };

  /// The clock of a stepped room is the furthest that one of its players has reported.
  HostedRoom(Outlet& outlet, std::string name, std::string lobby, const RoomOptions& options,
             bool isStepped);

  const std::string& Name() const { return state.name; }
  const std::string& Lobby() const { return lobby; }
  bool IsEmpty() const { return seats.empty(); }
  /// With the listed properties only.
  RoomListing Listing() const;
  std::optional<JoinFailure> WhyNotJoinable() const;
  int Master() const { return master; }
  std::optional<ClientId> ClientOf(int actor) const;

  double Time() const;
  void ReportTime(double time);

  /// Gives the newcomer his actor number, and sends him the room as it stands.
  int Admit(ClientId client, Wire::Member member);
  void Remove(int actor);

  // `bytes` is the stamped message, ready to be passed on.
  Outcome Relay(int sender, const Wire::Call& call, Wire::ByteView bytes);
  Outcome Relay(int sender, const Wire::Streams& streams, Wire::ByteView bytes);
  Outcome Relay(int sender, const Wire::CustomEvent& event, Wire::ByteView bytes);
  Outcome Relay(int sender, const Wire::Spawn& spawn, Wire::ByteView bytes);
  Outcome Relay(int sender, const Wire::Despawn& despawn, Wire::ByteView bytes);
  Outcome Relay(int sender, const Wire::Claim& claim, Wire::ByteView bytes);
  Outcome Relay(int sender, const Wire::PlayerProperties& update, Wire::ByteView bytes);
  Outcome Relay(int sender, const Wire::RoomProperties& update, Wire::ByteView bytes);
  Outcome Relay(int sender, const Wire::RoomAccess& access, Wire::ByteView bytes);
  Outcome Relay(int sender, const Wire::HandOver& handOver, Wire::ByteView bytes);

 private:
  struct Seat {
    ClientId client;
    Wire::Member member;
  };

  bool Controls(int actor, int view) const;
  void SendTo(int actor, Wire::ByteView bytes);
  /// No player has the number 0.
  void SendToAll(Wire::ByteView bytes, int except = 0);
  void Route(int sender, CallTarget target, int player, Wire::ByteView bytes);

  Outlet& outlet;
  RoomListing state;
  std::string lobby;
  std::vector<std::string> listedKeys;
  std::vector<Seat> seats;  ///< the longest present first
  ObjectStore objects;
  int master = 0;
  int lastActor = 0;
  double createdAt;
  std::optional<double> steppedTime;
};

}  // namespace tarvik::Rooms
