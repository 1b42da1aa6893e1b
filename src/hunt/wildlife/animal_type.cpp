/*
 * Ties each kind of animal to its name through one table, in which the enumerator's number is the
 * index. NameOf reads the table forwards and AnimalTypeNamed searches it backwards, so Stag,
 * number 2, gives "Stag" and "Stag" gives 2.
 */
#include "hunt/wildlife/animal_type.h"

#include <algorithm>
#include <array>

#include "platform/storage/json.h"

namespace tarvik {
namespace {

// Must keep the order of the enumeration. The check below catches a missing entry, which would be
// left empty, but not two names that have changed places.
constexpr std::array<std::string_view, kAnimalTypeCount> kNames = {
    "Hare",    "Rabbit",     "Stag",    "Deer",   "Bear",         "Boar",     "Fox",     "Wolf",
    "Goat",    "Elch",       "Raccon",  "Lion",   "Cheetah",      "Hyena",    "Buffalo", "Elephant",
    "Giraffe", "Rhinocerop", "Gazelle", "Zebra",  "Hyppopotamus", "SPARROW",  "DUCK",    "PIGEON",
    "CROW",    "EAGLE",      "OWL",     "SEAGUL", "Gorilla",      "Crocodile"};
static_assert(std::ranges::none_of(kNames, &std::string_view::empty), "a kind without a name");

}  // namespace

std::string_view NameOf(AnimalType type) { return kNames.at(static_cast<size_t>(type)); }

std::optional<AnimalType> AnimalTypeNamed(std::string_view name) {
  // The match is exact, case included: "SPARROW" is kind 21, while "Sparrow" finds nothing.
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return {};
  return static_cast<AnimalType>(found - kNames.begin());
}

AnimalType ReadAnimalType(const Json& json) {
  const auto type = AnimalTypeNamed(json.As<std::string>());
  if (!type) json.Fail("expected a kind of animal");
  return *type;
}

}  // namespace tarvik
