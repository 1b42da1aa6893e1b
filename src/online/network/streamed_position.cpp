#include "online/network/streamed_position.h"

#include <cmath>
#include <utility>

#include "platform/net/network.h"

namespace tarvik {

void StreamedPosition::Write(StreamWriter& stream, Vec3 position) {
  stream.Write(position, position - std::exchange(m_StoredPosition, position));
}

void StreamedPosition::Read(StreamReader& stream, const MessageInfo& info, Vec3 copy) {
  const Vec3 position = stream.Next<Vec3>();
  const Vec3 m_Direction = stream.Next<Vec3>();
  // A message that was held up for long would throw the copy far past its owner.
  const float lag = Clamp01(std::abs(Net().NetworkTime() - info.sentTime));
  m_NetworkPosition = position + m_Direction * lag;
  m_Distance = Distance(copy, m_NetworkPosition);
}

Vec3 StreamedPosition::Follow(Vec3 copy) const {
  return MoveTowards(copy, m_NetworkPosition, m_Distance / RoomClient::kStreamRate);
}

}  // namespace tarvik
