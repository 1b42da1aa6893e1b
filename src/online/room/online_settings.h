#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

/// The rules of a round, from assets/Hunting/Online.json.
struct OnlineSettings {
  int roundSeconds = 0;  ///< 0 for a round without an end

  OnlineSettings();
  static const OnlineSettings& Instance();

  /// Money for the first place at the end of a round in the level, the second and so on; none for a
  /// level without a table.
  std::vector<int> RewardsOf(std::string_view level) const;

 private:
  std::map<std::string, std::vector<int>, std::less<>> rewards;  ///< by the level's scene
};

}  // namespace tarvik
