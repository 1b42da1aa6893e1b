/*
 * Builds the ids of leaderboards and achievements from the settings and gathers them into the
 * catalog for the games service. Every kill group shares one list of kill counts, and its
 * achievement ids are formed from the group's id and those counts.
 */
#include "progression/games_services/games_settings.h"

#include <algorithm>

#include "data/catalogs/common_settings.h"

namespace tarvik {
namespace {

GamesSettings::KillGroup ReadGroup(const Json& json, const std::vector<int>& counts) {
  json.AllowOnly({"id", "animals"});
  GamesSettings::KillGroup group;
  group.id = json["id"].As<std::string>();
  group.animals = json["animals"].NotEmpty().List(ReadAnimalType);
  // A group "bear" with counts 10 and 50 gets "bear_10" and "bear_50", and below "bear_first".
  // Changing a count in the settings therefore changes an id too.
  for (const int count : counts)
    group.counted.push_back({Format("{0}_{1}", group.id, count), count});
  group.firstKill = group.id + "_first";
  return group;
}

}  // namespace

const GamesSettings& GamesSettings::Instance() {
  return SettingsAsset<GamesSettings>("GamesSettings");
}

GamesSettings GamesSettings::FromJson(const Json& json) {
  json.AllowOnly({"huntLeaderboard", "tutorialAchievement", "yetiAchievement", "findAchievement",
                  "killCounts", "killGroups"});
  const auto id = [&](std::string_view field) { return json[field].As<std::string>(); };
  int least = 1;
  const std::vector<int> counts = json["killCounts"].NotEmpty().List(
      [&](const Json& count) { return least = count.Between(least + 1, 1'000'000).As<int>(); });
  // The values fill the fields by position, and four of them are strings, so reordering the struct
  // would mix up ids without a compile error.
  return {id("huntLeaderboard"), id("tutorialAchievement"), id("yetiAchievement"),
          id("findAchievement"),
          json["killGroups"].List([&](const Json& group) { return ReadGroup(group, counts); })};
}

const GamesSettings::KillGroup* GamesSettings::GroupOf(AnimalType type) const {
  for (const KillGroup& group : killGroups) {
    // If two groups list the same animal, the earlier one wins. The pointer leads into
    // `killGroups` and is good as long as these settings are.
    if (std::ranges::count(group.animals, type)) return &group;
  }
  return nullptr;
}

GamesService::Catalog GamesSettings::Catalog() const {
  std::vector<GamesService::Achievement> all{
      {tutorialAchievement}, {yetiAchievement}, {findAchievement}};
  for (const KillGroup& group : killGroups) {
    all.insert(all.end(), group.counted.begin(), group.counted.end());
    all.push_back({group.firstKill});
  }
  return {std::move(all), {huntLeaderboard}};
}

}  // namespace tarvik
