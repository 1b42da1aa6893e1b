#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace tarvik::Bench {

inline double SecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec + time.tv_nsec * 1e-9;
}

inline double WallTime() { return SecondsOn(CLOCK_MONOTONIC); }

/// The seconds that `work` keeps this thread busy, or all threads, which other programs hardly
/// change.
double CpuTimeOf(const auto& work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  const double start = SecondsOn(clock);
  work();
  return SecondsOn(clock) - start;
}

inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

}  // namespace tarvik::Bench
