#pragma once

#include <string>
#include <vector>

namespace tarvik {

class Json;

/// What each day of the daily bonus brings.
struct DailyBonusSettings {
  enum class Gift { Money, Car, Gun, Trailer };

  struct Day {
    Gift gift = Gift::Money;
    int money = 0;
    std::string id;  ///< in the gift's catalog

    static Day FromJson(const Json& json);
  };

  std::vector<Day> days;

  static const DailyBonusSettings& Instance();
  static DailyBonusSettings FromJson(const Json& json);
};

}  // namespace tarvik
