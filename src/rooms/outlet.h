#pragma once

#include <span>

#include "platform/net/wire/codec.h"

namespace tarvik::Rooms {

/// A connection's slot, from 0. Clients are known by this and never by their name.
using ClientId = int;

/// The way out of the room logic, which itself touches no socket and no clock.
class Outlet {
 public:
  virtual ~Outlet() = default;

  virtual void Send(std::span<const ClientId> clients, Wire::ByteView message) = 0;
  /// Ends a connection that the logic has already forgotten.
  virtual void Close(ClientId client) = 0;
  virtual void Log(const std::string& line) = 0;
  /// Seconds on a steady clock.
  virtual double Now() const = 0;

  void Tell(ClientId client, const Wire::Notice& notice) {
    Send({&client, 1}, Wire::EncodeNotice(notice));
  }
};

}  // namespace tarvik::Rooms
