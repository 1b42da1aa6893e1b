#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/wire/messages.h"

namespace tarvik::Rooms {

struct ServerOptions {
  std::string address = "127.0.0.1";
  uint16_t port = Wire::kDefaultPort;  ///< 0 picks a free one
  /// Takes a line for each join, leave and expulsion.
  std::function<void(const std::string&)> log;
};

/// The room service on a UDP socket. It shares no state with anything else, so it can run on a
/// thread of its own.
class RoomServer {
 public:
  /// Throws a `FatalError` when it cannot listen.
  explicit RoomServer(ServerOptions options);
  /// Tells the clients that it is going.
  ~RoomServer();

  /// ADDRESS:PORT, with the port that was picked.
  std::string Address() const;
  /// Handles what has arrived, after waiting up to `milliseconds` for something to.
  void Serve(int milliseconds);
  /// Seconds since the last client was connected.
  double IdleTime() const;

 private:
  class Sockets;

  std::unique_ptr<Sockets> sockets;
};

}  // namespace tarvik::Rooms
