/*
 * Turns a scene's name into a playable hunting ground. A table ties the name to a biome, from
 * which the land is made, and the vegetation is made from that land. Both are cached under the
 * scene's name, so that the level's builder and its map draw on the same ones. RegisterLevels
 * gives the scene list a builder for each level, along with smaller steps that fill the same
 * caches.
 */
#include "content/levels/level.h"

#include <algorithm>

#include "content/art/art_cache.h"
#include "content/levels/world/parts.h"
#include "content/levels/world/pictures.h"
#include "hunt/environment/water.h"
#include "platform/core/format.h"
#include "platform/render/picture.h"
#include "platform/scene/scenes.h"

namespace tarvik {
namespace {

constexpr int kMapPixels = 512;
constexpr int kOnlineStarts = 16;
// A bend in the track brings two neighbours closer than this, and HuntSite asks for at least 12
// metres between them.
constexpr float kStartSpacing = 16;  ///< metres along the track
constexpr float kLessonStand = 28, kLessonQuarry = 52;

struct Recipe {
  const char* scene;
  const char* title;
  Biome (*biome)();
  const char* mascot;  ///< the species in its picture
};

constexpr Recipe kRecipes[] = {{"Forest", "level_forest", ForestBiome, "Stag"},
                               {"Savanna", "level_savanna", SavannaBiome, "Elephant"},
                               {"Mountains", "level_mountains", MountainBiome, "Yeti"}};

const Recipe& RecipeOf(std::string_view scene) {
  const auto found = std::ranges::find(kRecipes, scene, &Recipe::scene);
  // The name sought is a string_view, so the text is compared and not the pointers.
  if (found == std::end(kRecipes))
    throw std::out_of_range(Format("there is no level named {0}", scene));
  return *found;
}

const Land& LandOf(const std::string& scene) {
  return *Cached<Land>(scene, [&] {
    return std::make_shared<Land>(LevelPlan::Load(scene), RecipeOf(scene).biome());
  });
}

/// The car stands on the track, and its hunter at the driver's door.
HuntSite::Start StartAt(const Land& land, float along) {
  // With `along` at 100 the hunter stands at 99 and 4.2 metres to the side of the car, from -3.6
  // to 0.6.
  return {land.ByTrack(along - 1, -3.6f), land.ByTrack(along, 0.6f).position};
}

HuntSite SiteOf(const Land& land, const std::string& scene) {
  HuntSite site{.scene = scene,
                .start = StartAt(land, Land::kCampAt),
                .unloadPlace = land.ByTrack(Land::kUnloadAt).position};
  site.onlineStarts = OnlineStartsOf(scene);
  // A species with several herds is listed once, where it first appears: Stag, Boar, Stag gives
  // Stag, Boar.
  for (const LevelPlan::Herd& herd : land.plan.herds) {
    if (!std::ranges::count(site.species, herd.species)) site.species.push_back(herd.species);
  }
  return site;
}

void BuildLevel(const std::string& scene) {
  const Land& land = LandOf(scene);
  HuntSite site = SiteOf(land, scene);
  AddGround(land);
  VegetationOf(scene).Plant();
  // The air comes first, because the water is given its day cycle.
  site.drowning = AddWater(land, AddAir(land));
  AddCamps(land, scene);
  SceneObject& wildlife = AddWildlife(land);
  if (scene == Level::All().front().scene)
    site.lesson = {wildlife, land.ByTrack(kLessonStand).position,
                   land.ByTrack(kLessonQuarry, 3).position, land.plan.lessonDayDuration};
  BuildHunt(site);
}

}  // namespace

const Vegetation& VegetationOf(const std::string& scene) {
  return *Cached<Vegetation>(scene, [&] { return std::make_shared<Vegetation>(LandOf(scene)); });
}

std::vector<HuntSite::Start> OnlineStartsOf(const std::string& scene) {
  std::vector<HuntSite::Start> starts;
  // The first start lies 16 metres beyond the camp, the second at the camp itself, and the last
  // 224 metres before it.
  for (int i = 0; i < kOnlineStarts; ++i)
    starts.push_back(StartAt(LandOf(scene), Land::kCampAt + (1 - i) * kStartSpacing));
  return starts;
}

std::shared_ptr<Texture> Level::Picture() const {
  return Cached<Texture>("Levels/" + scene, [&recipe = RecipeOf(scene)] {
    const auto build = [&recipe](SceneObject& root) {
      BuildDiorama(root, recipe.biome(), recipe.mascot);
    };
    return PictureOf({recipe.scene, build},
                     {.width = 480, .height = 320, .viewAngles = {17, 0, 0}, .margin = 0.02f});
  });
}

std::shared_ptr<Texture> Level::Map() const {
  return Cached<Texture>("Maps/" + scene, [this] {
    auto map = std::make_shared<Texture>(kMapPixels, kMapPixels);
    // The painting waits until the map is drawn, so it keeps its own copy of the name and does not
    // rely on this Level still being there.
    map->FillWhenDrawn(
        [name = scene](Texture& self) { PaintMap(self, LandOf(name), VegetationOf(name)); });
    return map;
  });
}

const std::vector<Level>& Level::All() {
  static const std::vector<Level> kLevels = [] {
    std::vector<Level> levels;
    for (const Recipe& recipe : kRecipes) levels.push_back({recipe.scene, recipe.title});
    return levels;
  }();
  return kLevels;
}

// The place of a recipe in the table is also its level's place in All(), which is filled in table
// order: "Mountains" is at 2 in both. An unknown name throws in RecipeOf before anything is
// indexed.
const Level& Level::Named(std::string_view scene) { return All()[&RecipeOf(scene) - kRecipes]; }

void RegisterLevels() {
  for (const Level& level : Level::All()) {
    const std::string& scene = level.scene;
    LevelPlan::Load(scene);  // A bad file stops the game now, not on the way to the hunt.
    // `scene` is a reference, but capturing it by value copies the string, so the steps own their
    // names.
    Scenes::Add({scene,
                 [scene] { BuildLevel(scene); },
                 {[scene] { LandOf(scene); }, [scene] { VegetationOf(scene); },
                  [scene] { Sounds::Load(LandOf(scene).biome.ambience); },
                  [] { Sounds::Load(Sounds::kMusicHunt); }}});
  }
}

}  // namespace tarvik
