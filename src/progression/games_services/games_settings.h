#pragma once

#include <string>
#include <vector>

#include "hunt/wildlife/animal_type.h"
#include "platform/services/games_service.h"

namespace tarvik {

class Json;

/// The ids that the games service knows this game's leaderboard and achievements by.
struct GamesSettings {
  /// The achievements for shooting the animals of one group.
  struct KillGroup {
    std::string id;
    std::vector<AnimalType> animals;
    std::vector<GamesService::Achievement> counted;  ///< from the easiest up
    std::string firstKill;
  };

  std::string huntLeaderboard;  ///< the worth of one hunt's catches
  std::string tutorialAchievement;
  std::string yetiAchievement;
  std::string findAchievement;
  std::vector<KillGroup> killGroups;

  static const GamesSettings& Instance();
  static GamesSettings FromJson(const Json& json);

  /// Null for an animal that counts towards nothing.
  const KillGroup* GroupOf(AnimalType type) const;
  GamesService::Catalog Catalog() const;
};

}  // namespace tarvik
