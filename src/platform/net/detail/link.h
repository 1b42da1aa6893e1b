#pragma once

#include "platform/net/room_client.h"
#include "platform/net/wire/codec.h"

namespace tarvik {

/// What stands behind a room client: it takes requests and gives notices, as bytes.
class Link {
 public:
  /// The room's clock as the server last gave it, brought forward to the moment of asking.
  struct ClockReading {
    int serial = 0;  ///< of the ping that it answers
    double time = 0;
  };

  virtual ~Link() = default;

  virtual void Send(const std::vector<Wire::Bytes>& requests) = 0;
  /// Fetches what has arrived, and tells how many notices wait.
  virtual size_t Poll() = 0;
  virtual std::optional<Wire::Bytes> Take() = 0;

  /// Waits until the ping of that serial is answered or the link has ended.
  virtual void AwaitPong(int /*serial*/) {}
  virtual ClockReading Clock() const { return {}; }
  /// Notices that came before the end can still be taken.
  virtual std::optional<DisconnectCause> End() const { return std::nullopt; }
};

/// A connection to the server at HOST:PORT. A thread of its own keeps it alive while its owner is
/// busy or idle, so only a dead process or a dead network falls silent.
std::unique_ptr<Link> LinkToServer(const std::string& address);
/// Answers as a server would that has no other client.
std::unique_ptr<Link> LinkToNobody();

}  // namespace tarvik
