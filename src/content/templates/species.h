#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hunt/wildlife/animal_type.h"

namespace tarvik {

/// One row of assets/Hunting/Species.json: what an animal is worth and how it behaves.
struct Species {
  struct Attack {
    int damage = 0;    ///< of one bite
    float range = 0;   ///< metres within which it picks a target
    float chance = 0;  ///< of a charge rather than a flight
    bool sparesPlayers = false;
    std::vector<AnimalType> prey;  ///< what it hunts and eats
  };

  std::string name;  ///< of its model and its template
  AnimalType type = AnimalType::Hare;
  int health = 0;
  int weight = 0;  ///< kilograms
  int reward = 0;
  float hide = 0;         ///< weakens bullets whose penetration is lower
  float fleesWithin = 0;  ///< metres from a hunter or a car; 0 for the fearless
  float herdRadius = 0;   ///< metres it keeps from its leader; 0 for a loner
  std::optional<Attack> attack;
  std::string call;  ///< a sound's path
  float pitch = 1;

  static const std::vector<Species>& All();
  /// Throws for an unknown name.
  static const Species& Named(std::string_view name);
};

}  // namespace tarvik
