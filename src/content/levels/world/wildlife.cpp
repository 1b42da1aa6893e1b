#include <algorithm>

#include "content/levels/world/parts.h"
#include "content/templates/animal_templates.h"
#include "data/save/game_data.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/animal_spawner.h"
#include "hunt/wildlife/animal_zones.h"
#include "hunt/wildlife/yeti.h"
#include "platform/math/random.h"

namespace tarvik {
namespace {

/// Each animal draws its own, so with few of them two would often stand in each other.
constexpr int kSpawnPoints = 40;
constexpr float kYetiRange = 70;  ///< metres from where he appears

Vec3 Aloft(const Land& land, Vec2 place, float altitude) {
  Vec3 point = land.OnGround(place);
  point.y = std::max(point.y, Land::kWaterLevel) + altitude;
  return point;
}

void AddHerd(SceneObject& parent, const Land& land, const LevelPlan::Herd& herd) {
  const int id = parent.ChildCount();
  SceneObject& range = parent.AddChild(herd.species, Aloft(land, herd.at, herd.altitude));
  if (herd.altitude > 0) {
    BirdZone& air = range.Add<BirdZone>();
    air.radius = 2 * herd.radius;
    air.height = herd.altitude * 0.6f;
  } else {
    range.Add<AnimalZone>().radius = herd.radius;
  }

  range.AddChild("Animals").Add<AnimalsContainer>();
  SceneObject& points = range.AddChild("SpawnPoints");
  points.Add<SpawnPoints>();
  // Within the herd's glade, where no trunk stands.
  RandomStream random(id);
  for (int i = 0; i < kSpawnPoints; ++i) {
    const Vec2 place = herd.at + random.InsideCircle() * herd.GladeRadius() * 0.9f;
    points.AddChild("Point").SetPosition(Aloft(land, place, herd.altitude));
  }

  AnimalSpawner& spawner = range.Add<AnimalSpawner>();
  spawner.id = id;
  spawner.templates = {AnimalTemplate(herd.species)};
  spawner.maxSceneCount = herd.count;
  spawner.countsOwnOnly = true;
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
  for (const LevelPlan::Herd& herd : land.plan.herds) AddHerd(wildlife, land, herd);
  // Each player draws his own chance and keeps his own record, which a room could not agree on.
  if (!land.plan.yetiLairs.empty() && !GameData::IsOnline()) AddYeti(land);
  return wildlife;
}

}  // namespace tarvik
