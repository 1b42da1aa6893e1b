#pragma once

#include <vector>

namespace tarvik {

/// The rules of a round, from assets/Hunting/Online.json.
struct OnlineSettings {
  int roundSeconds = 0;      ///< 0 for a round without an end
  std::vector<int> rewards;  ///< money for the first place, the second and so on

  OnlineSettings();
  static const OnlineSettings& Instance();
};

}  // namespace tarvik
