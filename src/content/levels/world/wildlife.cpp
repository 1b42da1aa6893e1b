#include <algorithm>

#include "content/levels/world/parts.h"
#include "content/templates/animal_templates.h"
#include "content/templates/species.h"
#include "data/save/game_data.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/animal_spawner.h"
#include "hunt/wildlife/animal_zones.h"
#include "hunt/wildlife/yeti.h"
#include "platform/math/random.h"

namespace tarvik {
namespace {

/// Each animal draws its own, so with few of them two would often stand in each other.
constexpr int kSpawnPointsPerAnimal = 10;
constexpr float kYetiRange = 70;  ///< metres from where he appears

Vec3 Aloft(const Land& land, Vec2 place, float altitude) {
  Vec3 point = land.OnGround(place);
  point.y = std::max(point.y, Land::kWaterLevel) + altitude;
  return point;
}

/// A square round every herd of the range, and as high above the ground as they fly.
struct Range {
  Vec2 at;
  float radius = 0;
  float altitude = 0;

  explicit Range(const std::vector<LevelPlan::Herd>& herds) : altitude(herds.front().altitude) {
    Vec2 low(kInfinity), high(-kInfinity);
    for (const LevelPlan::Herd& herd : herds) {
      low = glm::min(low, herd.at - herd.radius);
      high = glm::max(high, herd.at + herd.radius);
    }
    at = (low + high) / 2.f;
    radius = std::max(high.x - low.x, high.y - low.y) / 2;
  }
};

/// Herds that share a spawner, and so a zone: each starts in its own glade, and a hunted one may
/// come back as any of them.
void AddRange(SceneObject& parent, const Land& land, const std::vector<LevelPlan::Herd>& herds) {
  const int id = parent.ChildCount();
  const Range range(herds);
  SceneObject& object =
      parent.AddChild(herds.front().species, Aloft(land, range.at, range.altitude));
  if (range.altitude > 0) {
    BirdZone& air = object.Add<BirdZone>();
    air.radius = 2 * range.radius;
    air.height = range.altitude * 0.6f;
  } else {
    object.Add<AnimalZone>().radius = range.radius;
  }

  object.AddChild("Animals").Add<AnimalsContainer>();
  SceneObject& points = object.AddChild("SpawnPoints");
  points.Add<SpawnPoints>();
  AnimalSpawner& spawner = object.Add<AnimalSpawner>();
  spawner.id = id;
  RandomStream random(id);
  for (const LevelPlan::Herd& herd : herds) {
    // One template for each of its animals, so that a draw keeps the herds in their proportions.
    for (int i = 0; i < herd.count; ++i) spawner.templates.push_back(AnimalTemplate(herd.species));
    // Within the herd's glade, where no trunk stands, and as many as its share of the draws.
    for (int i = 0; i < kSpawnPointsPerAnimal * herd.count; ++i) {
      const Vec2 place = herd.at + random.InsideCircle() * herd.GladeRadius() * 0.9f;
      points.AddChild("Point").SetPosition(Aloft(land, place, herd.altitude));
    }
  }
  // What the range starts with, and what it fills the whole level's count up to again.
  spawner.maxSceneCount = std::ssize(spawner.templates);
}

/// The harmless beasts share one range, so that a hunted level fills again up to their number.
/// The fierce ones keep to their own, far from the camp, and the birds to their skies.
void AddHerds(SceneObject& parent, const Land& land) {
  std::vector<LevelPlan::Herd> harmless;
  for (const LevelPlan::Herd& herd : land.plan.herds) {
    const auto& attack = Species::Named(herd.species).attack;
    if (herd.altitude == 0 && (!attack || attack->sparesPlayers)) {
      harmless.push_back(herd);
    } else {
      AddRange(parent, land, {herd});
    }
  }
  if (!harmless.empty()) AddRange(parent, land, harmless);
}

void AddYeti(const Land& land) {
  SceneObject& haunt = SceneObject::Create("YetiHaunt");
  Yeti& yeti = haunt.Add<Yeti>();
  yeti.spawnChance = land.plan.yetiChance;
  SpawnPoints& lairs = haunt.AddChild("Lairs").Add<SpawnPoints>();
  for (const Vec2& lair : land.plan.yetiLairs)
    lairs.spawnPoints.push_back(lairs.Object().AddChild("Lair", land.OnGround(lair)));
  yeti.yetiAnimal = Instantiate(AnimalTemplate("Yeti"), haunt).Get<Animal>();

  // He roams round the lair that is drawn for him, which is known only once he has woken.
  AnimalZone& zone = haunt.Add<AnimalZone>();
  zone.radius = kYetiRange;
  yeti.range = zone;
}

}  // namespace

SceneObject& AddWildlife(const Land& land) {
  SceneObject& wildlife = SceneObject::Create("Wildlife");
  AddHerds(wildlife, land);
  // Each player draws his own chance and keeps his own record, which a room could not agree on.
  if (!land.plan.yetiLairs.empty() && !GameData::IsOnline()) AddYeti(land);
  return wildlife;
}

}  // namespace tarvik
