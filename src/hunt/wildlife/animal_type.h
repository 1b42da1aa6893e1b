#pragma once

#include <optional>
#include <string_view>

namespace tarvik {

class Json;

/// The kinds of game. Saves hold both the numbers and the names, so neither may change.
enum class AnimalType {
  Hare,
  Rabbit,
  Stag,
  Deer,
  Bear,
  Boar,
  Fox,
  Wolf,
  Goat,
  Elch,
  Raccon,
  Lion,
  Cheetah,
  Hyena,
  Buffalo,
  Elephant,
  Giraffe,
  Rhinocerop,
  Gazelle,
  Zebra,
  Hyppopotamus,
  SPARROW,
  DUCK,
  PIGEON,
  CROW,
  EAGLE,
  OWL,
  SEAGUL,
  Gorilla,
  Crocodile
};

inline constexpr int kAnimalTypeCount = static_cast<int>(AnimalType::Crocodile) + 1;

/// As the enumeration spells it.
std::string_view NameOf(AnimalType type);
std::optional<AnimalType> AnimalTypeNamed(std::string_view name);
/// From its name in an asset.
AnimalType ReadAnimalType(const Json& json);

}  // namespace tarvik
