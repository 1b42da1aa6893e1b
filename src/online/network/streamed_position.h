#pragma once

#include "platform/net/room_client.h"
#include "platform/net/stream.h"

namespace tarvik {

/// A place that its owner streams together with his movement since the last write, as players and
/// platforms are sent. A copy runs it on by the message's age, and closes the gap in one write
/// interval.
struct StreamedPosition {
  Vec3 m_NetworkPosition = kZero;
  Vec3 m_StoredPosition = kZero;  ///< the owner's, at his last write
  float m_Distance = 0;           ///< metres from the copy, at the last read

  /// The owner's two values: where he is, and how far he has come since the last write.
  void Write(StreamWriter& stream, Vec3 position);
  /// Reads those two values for a copy that stands at `copy`.
  void Read(StreamReader& stream, const MessageInfo& info, Vec3 copy);
  /// Where the copy goes this frame: straight on, never past the place.
  Vec3 Follow(Vec3 copy) const;
};

}  // namespace tarvik
