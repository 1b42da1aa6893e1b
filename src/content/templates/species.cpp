/*
 * Turns the animal table into Species values and answers lookups in it. ReadSpecies checks a row's
 * numbers, its model name and its call before the row joins the list, so All and Named hand out
 * rows that passed. Both share one Table held by Service, which lets them return references
 * instead of copies.
 */
#include "content/templates/species.h"

#include <algorithm>

#include "content/art/animals/animal_model.h"
#include "content/sound/sounds.h"
#include "platform/core/format.h"
#include "platform/core/service.h"
#include "platform/storage/json.h"

namespace tarvik {
namespace {

Species::Attack ReadAttack(const Json& row) {
  row.AllowOnly({"damage", "range", "chance", "sparesPlayers", "prey"});
  // Damage, range and chance have no fallback here; sparesPlayers falls back to false and prey to
  // an empty list.
  return {
      .damage = row["damage"].Positive().As<int>(),
      .range = row["range"].Positive().As<float>(),
      .chance = row["chance"].Between(0, 1).As<float>(),
      .sparesPlayers = row["sparesPlayers"].Or(false),
      .prey = row["prey"].Exists() ? row["prey"].List(ReadAnimalType) : std::vector<AnimalType>()};
}

Species ReadSpecies(const Json& row) {
  row.AllowOnly({"name", "countsAs", "health", "weight", "reward", "hide", "fleesWithin",
                 "herdRadius", "attack", "call", "pitch"});
  // Without countsAs the name doubles as the animal type, so a model whose name ReadAnimalType
  // does not take needs countsAs.
  Species species{.name = row["name"].As<std::string>(),
                  .type = ReadAnimalType(row[row["countsAs"].Exists() ? "countsAs" : "name"]),
                  .health = row["health"].Positive().As<int>(),
                  .weight = row["weight"].Positive().As<int>(),
                  .reward = row["reward"].AtLeast(0).As<int>(),
                  .hide = row["hide"].AtLeast(0).Or(0.f),
                  .fleesWithin = row["fleesWithin"].AtLeast(0).Or(0.f),
                  .herdRadius = row["herdRadius"].AtLeast(0).Or(0.f),
                  .call = row["call"].As<std::string>(),
                  .pitch = row["pitch"].Positive().Or(1.f)};
  // A row without an attack leaves the optional empty, which differs from an Attack full of zeros.
  if (row["attack"].Exists()) species.attack = ReadAttack(row["attack"]);
  if (!std::ranges::count(AnimalModelNames(), species.name))
    row["name"].Fail("no model has this name");
  if (!std::ranges::count(Sounds::All(), species.call)) row["call"].Fail("no sound has this path");
  return species;
}

struct Table {
  std::vector<Species> rows = Json::LoadAsset("Hunting/Species.json")["species"].List(ReadSpecies);
};

}  // namespace

const std::vector<Species>& Species::All() { return Service<Table>().rows; }

const Species& Species::Named(std::string_view name) {
  const auto found = std::ranges::find(All(), name, &Species::name);
  // The name must match exactly, case included.
  if (found == All().end()) throw std::out_of_range(Format("there is no species named {0}", name));
  return *found;
}

}  // namespace tarvik
