/*
 * Gathers the recipes for effects, nature and music into one library and offers each as an audio
 * clip under its path. A clip receives a function that performs its recipe on a fresh track, not
 * finished samples. Load and All both go through the same library service, so callers need not
 * register first.
 */
#include "content/sound/sounds.h"

#include <stdexcept>

#include "content/sound/recipes.h"
#include "platform/core/format.h"
#include "platform/core/service.h"
#include "platform/scene/resources.h"

namespace tarvik::Sounds {
namespace {

AudioClip::Samples Perform(const Recipe& recipe) {
  // Seeded by its own path, a sound stays the same when others are added.
  uint64_t seed = 0;
  // Reading the letters as unsigned gives the same seed whether or not char is signed. Overflow
  // simply wraps; "ab" gives 97 * 31 + 98 = 3105.
  for (unsigned char letter : recipe.path) seed = seed * 31 + letter;
  Synth::Track track(recipe.seconds, seed);
  recipe.perform(track);
  return recipe.loops ? track.FinishLoop(recipe.peak) : track.Finish(recipe.peak);
}

struct Library {
  std::vector<Path> paths;

  Library() {
    for (const auto& recipes : {EffectRecipes(), NatureRecipes(), MusicRecipes()}) {
      for (const Recipe& recipe : recipes) Add(recipe);
    }
  }

  void Add(const Recipe& recipe) {
    paths.push_back(recipe.path);
    // The recipe is captured by copy because the vectors it comes from are gone once the
    // constructor ends.
    Resources::Add<AudioClip>(std::string(recipe.path), [recipe] {
      return std::make_shared<AudioClip>(std::string(recipe.path), recipe.seconds,
                                         [recipe] { return Perform(recipe); });
    });
  }
};

}  // namespace

void Register() { Service<Library>(); }

std::shared_ptr<AudioClip> Load(Path path) {
  Register();
  std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(path);
  if (!clip) throw std::invalid_argument(Format("There is no sound '{0}'", path));
  return clip;
}

std::vector<Path> All() { return Service<Library>().paths; }

}  // namespace tarvik::Sounds
