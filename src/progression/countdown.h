#pragma once

#include "platform/core/format.h"
#include "platform/core/time.h"

namespace tarvik {

inline constexpr int64_t kTicksPerDay = 24 * 3600 * Time::kTicksPerSecond;

/// A wait as hours, minutes and seconds, such as 5:07:09.
inline std::string Countdown(int64_t seconds) {
  return Format("{0}:{1:00}:{2:00}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace tarvik
