/*
 * Builds the water of a land under one object that sits at the water level. AddWater() makes the
 * visible sheet, hands it to the day cycle for its colours, and then adds the posts that hold
 * animals back from the depths, the look and sound of being under water, and the trigger that
 * tells when the player's head goes under. The sheet and the posts both work from the depth at the
 * points of the terrain grid. The caller gets the drowning controller back.
 */
#include <algorithm>

#include "content/levels/world/parts.h"
#include "hunt/environment/day_time_cycle.h"
#include "hunt/environment/water.h"
#include "hunt/events/event_manager.h"
#include "hunt/events/global_events.h"
#include "hunt/game_controller.h"
#include "hunt/layers.h"
#include "hunt/utility/trigger_events.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace tarvik {
namespace {

// Metres of water.
constexpr float kTooDeepForAnimals = 1.5f;
constexpr float kOverHisHead = 1.7f;

// Positive under water and negative on dry land. The coordinates are grid points, not metres.
float DepthAt(const Land& land, int x, int z) {
  return Land::kWaterLevel - land.Ground()->Height(x, z);
}

/// A sheet over the wet cells alone, pale and clear in the shallows. Cells share their corners.
std::shared_ptr<Mesh> SurfaceOf(const Land& land) {
  auto sheet = std::make_shared<Mesh>();
  constexpr int kPointsAcross = Land::kCells + 1;
  constexpr uint32_t kNone = ~0u;
  std::vector<uint32_t> vertexAt(kPointsAcross * kPointsAcross, kNone);
  const auto vertexOf = [&](glm::ivec2 point) {
    // The table is never resized, so this reference stays good while the vertex is added.
    uint32_t& vertex = vertexAt[point.y * kPointsAcross + point.x];
    if (vertex != kNone) return vertex;
    vertex = sheet->vertices.size();
    // Zero is 0.3 m above the water and one is 2.6 m below it, so at a depth of 1.15 m the sheet
    // is halfway, with an alpha of 0.75.
    const float deepness = InverseLerp(-0.3f, 2.6f, DepthAt(land, point.x, point.y));
    sheet->vertices.push_back({Vec3(point.x, 0, point.y) * Land::kCellSize, kUp,
                               Lerp(Color{1, 1, 1, 0.5f}, Color{0.7f, 0.8f, 0.9f, 1}, deepness)});
    return vertex;
  };
  constexpr glm::ivec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int z = 0; z < Land::kCells; ++z) {
    for (int x = 0; x < Land::kCells; ++x) {
      // One wet corner is enough to keep a cell, so the sheet runs on under the bank and leaves no
      // gap at the shore.
      if (std::ranges::none_of(kCorners, [&](glm::ivec2 corner) {
            return DepthAt(land, x + corner.x, z + corner.y) > 0;
          }))
        continue;
      // Two triangles share the diagonal from corner 0 to corner 2, both wound to face up.
      for (const int corner : {0, 1, 2, 0, 2, 3})
        sheet->indices.push_back(vertexOf(glm::ivec2(x, z) + kCorners[corner]));
    }
  }
  return sheet;
}

/// Posts along the line where the water gets deep, which animals alone run into.
void FenceOffDepths(const Land& land, SceneObject& water) {
  SceneObject& fence = water.AddChild("Depths").SetLayer(Layer::Depths);
  const auto isDeep = [&](int x, int z) { return DepthAt(land, x, z) > kTooDeepForAnimals; };
  for (int z = 0; z <= Land::kCells; ++z) {
    for (int x = 0; x <= Land::kCells; ++x) {
      bool bordersShallows = false;
      // Walks the three by three points round this one: i = 0 is the offset (-1, -1), 4 the point
      // itself and 8 is (1, 1). A shallow point never enters the loop, so posts stand on the deep
      // side of the line.
      for (int i = 0; i < 9 && isDeep(x, z); ++i)
        bordersShallows |= !isDeep(x + i % 3 - 1, z + i / 3 - 1);
      if (!bordersShallows) continue;
      // Each post has a radius of 0.9 cells and even diagonal neighbours are only 1.41 cells
      // apart, so they overlap and leave no way through.
      fence.AddChild("Post", Vec3(x, 0, z) * Land::kCellSize)
          .Add<CapsuleCollider>(Land::kCellSize * 0.9f, 14)
          .SetFriction(0);
    }
  }
}

void AddUnderwaterLook(const Land& land, SceneObject& water, Light& sun) {
  UnderWaterController& look = water.Add<UnderWaterController>();
  look.waterTransform = water;
  look.sun = sun;
  look.underwaterConfig = {
      .sunColor = Color::Hex(0x5fb4c8), .sunIntencity = 0.3f, .reflectionIntensity = 0};

  Murk& murk = water.Add<Murk>();
  murk.color = land.biome.water.WithAlpha(1);
  // Off until the controller first reports that the player is under.
  murk.SetEnabled(false);
  look.onUnderwaterChanged.Add(murk, &Murk::SetEnabled);
  water.Add<AudioSource>().clip = Sounds::Load(Sounds::kSplash);
  look.onUnderwaterChanged.Add(*water.Get<AudioSource>(), [](AudioSource& splash, bool under) {
    if (under) splash.Play();
  });
  // The car's camera never reports that it has come up again.
  GlobalEvents::onPlayerInCar.Add(look, [](UnderWaterController& self, bool inCar) {
    if (inCar) self.SetUnderwater(false);
  });
}

/// Whoever stands or drives on ground this far down has his head under water.
DrowningController& AddDrowning(SceneObject& water) {
  constexpr float kThickness = 20;
  // The box is placed by its centre, at -1.7 - 10 = -11.7, which puts its top 1.7 m below the
  // surface.
  SceneObject& bottom = water.AddChild(
      "Bottom", {Level::kSize / 2, -kOverHisHead - kThickness / 2, Level::kSize / 2});
  bottom.Add<BoxCollider>(Vec3(Level::kSize, kThickness, Level::kSize)).SetTrigger();
  DrowningController& drowning = bottom.Add<DrowningController>();
  for (const bool byCar : {false, true}) {
    // Makes a handler that holds its own copies of both flags, since it is called long after this
    // loop has ended.
    const auto sink = [byCar](bool under) {
      return [=](DrowningController& self) {
        // Ignores the body that the player is not using just now, and a state that is already set,
        // so SetOverWater() runs only on a change.
        if (Find<GameController>()->IsPlayerInCar() != byCar || self.IsUnderWater == under) return;
        self.IsUnderWater = under;
        self.SetOverWater(!under);
      };
    };
    TriggerEvents& visits = bottom.Add<TriggerEvents>();
    visits.mask = {byCar ? Layer::Car : Layer::Player};
    // Listens to staying rather than entering, so a player who is still in deep water after the
    // reset below is marked as under again.
    visits.stay.Add(drowning, sink(true));
    visits.exit.Add(drowning, sink(false));
  }

  // The body that he has left cannot tell that he has come up, so the next one starts dry.
  const auto surface = [](DrowningController& self) {
    self.IsUnderWater = false;
    self.SetOverWater(true);
  };
  GlobalEvents::onPlayerInCar.Add(drowning, surface);
  EventManager::onLocalPlayerSpawn.Add(drowning, surface);
  return drowning;
}

}  // namespace

DrowningController& AddWater(const Land& land, DayTimeCycle& day) {
  SceneObject& water =
      SceneObject::Create("Water").SetLayer(Layer::Water).SetPosition(kUp * Land::kWaterLevel);
  const auto material = Material::Water(land.biome.water);
  material->twoSided = true;
  MeshRenderer& surface = water.Add<MeshRenderer>(SurfaceOf(land), material);
  surface.castsShadows = false;
  water.Add<WaterScript>().speed = 0.6f;
  day.waterRenderer = surface;
  day.colorName = Material::kColor;
  // By day the water is 15% brighter than the biome's colour, which it keeps at night.
  day.dayColor = land.biome.water.Shaded(1.15f);
  day.nightColor = land.biome.water;

  FenceOffDepths(land, water);
  AddUnderwaterLook(land, water, day.mainLight);
  return AddDrowning(water);
}

}  // namespace tarvik
