#pragma once

#include <functional>
#include <vector>

#include "content/sound/sounds.h"
#include "content/sound/synth.h"

namespace tarvik::Sounds {

/// How one sound is made.
struct Recipe {
  Path path;
  float seconds;
  float peak;  ///< its highest sample, which sets its place among the others
  bool loops;
  std::function<void(Synth::Track&)> perform;
};

std::vector<Recipe> EffectRecipes();
/// Calls and ambience.
std::vector<Recipe> NatureRecipes();
std::vector<Recipe> MusicRecipes();

}  // namespace tarvik::Sounds
