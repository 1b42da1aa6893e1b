/*
 * Reads a level's JSON into a LevelPlan and checks it on the way, so that the code that builds the
 * land can rely on its ranges. Load takes the fields one by one and hands places, waters and herds
 * to the readers above it. A field that breaks a rule is reported through the field itself.
 */
#include "content/levels/world/level_plan.h"

#include <algorithm>

#include "content/levels/level.h"
#include "content/templates/species.h"
#include "platform/storage/json.h"

namespace tarvik {
namespace {

// Clamping changes only a place outside the level; one on its very edge passes.
Vec2 ReadPlace(const Json& field) {
  const Vec2 place = field.As<Vec2>();
  if (glm::clamp(place, 0.f, Level::kSize) != place) field.Fail("lies outside the level");
  return place;
}

LevelPlan::Water ReadWater(const Json& row) {
  // Land needs these limits: rounding a course reads its first point, and the shore and valley
  // blend over widths taken from the radius and the valley, which must not be zero.
  row.AllowOnly({"course", "radius", "depth", "valley"});
  return {.course = row["course"].NotEmpty().List(ReadPlace),
          .radius = row["radius"].Between(1, Level::kSize).As<float>(),
          .depth = row["depth"].Positive().As<float>(),
          .valley = row["valley"].Between(1, Level::kSize).As<float>()};
}

LevelPlan::Herd ReadHerd(const Json& row) {
  row.AllowOnly({"species", "count", "at", "radius", "altitude"});
  const auto species = row["species"].As<std::string>();
  if (!std::ranges::count(Species::All(), species, &Species::name))
    row["species"].Fail("no species has this name");
  return {.species = species,
          .count = row["count"].AtLeast(0).As<int>(),
          .at = ReadPlace(row["at"]),
          .radius = row["radius"].Between(0, Level::kSize).As<float>(),
          .altitude = row["altitude"].Positive().Or(0.f)};
}

}  // namespace

LevelPlan LevelPlan::Load(const std::string& scene) {
  const Json file = Json::LoadAsset("Levels/" + scene + ".json");
  file.AllowOnly({"dayDuration", "nightDuration", "lessonDayDuration", "track", "waters", "herds",
                  "bivouacs", "find", "yeti"});
  LevelPlan plan{.dayDuration = file["dayDuration"].Positive().As<float>(),
                 .nightDuration = file["nightDuration"].Positive().As<float>(),
                 .track = file["track"].List(ReadPlace),
                 .waters = file["waters"].List(ReadWater),
                 .herds = file["herds"].List(ReadHerd),
                 .bivouacs = file["bivouacs"].ListOf<float>(),
                 .find = ReadPlace(file["find"])};
  // Filled in afterwards, since it falls back on the day's length just read.
  plan.lessonDayDuration = file["lessonDayDuration"].Positive().Or(plan.dayDuration);
  // The first two places must differ because the hunt sets out from one towards the other.
  if (plan.track.size() < 3 || plan.track[0] == plan.track[1])
    file["track"].Fail("a loop needs three places");
  // Without this entry the chance stays 0 and there are no lairs.
  if (const Json yeti = file["yeti"]; yeti.Exists()) {
    yeti.AllowOnly({"chance", "lairs"});
    plan.yetiChance = yeti["chance"].Between(0, 1).As<float>();
    plan.yetiLairs = yeti["lairs"].NotEmpty().List(ReadPlace);
  }
  return plan;
}

}  // namespace tarvik
