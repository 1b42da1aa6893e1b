#pragma once

#include <memory>
#include <vector>

#include "content/levels/level.h"
#include "content/levels/world/biome.h"
#include "content/levels/world/level_plan.h"

namespace tarvik {

/// The ground that a plan and a biome give, with its track and the sites along it. It is the same
/// on every machine. Places are (x, z) in metres.
class Land {
 public:
  static constexpr int kCells = 256;
  static constexpr float kCellSize = Level::kSize / kCells;
  static constexpr float kWaterLevel = 0;
  /// Metres from each side of the level at which the walls stand, well up the hills round it.
  static constexpr float kMargin = 62;
  static constexpr float kTrackStep = 4;  ///< metres between the track's points
  // Metres along the track.
  static constexpr float kCampAt = 0, kUnloadAt = 120;
  static constexpr float kBivouacAside = -14;  ///< metres to the right of it

  const LevelPlan plan;
  const Biome biome;

  Land(LevelPlan plan, Biome biome);

  const std::shared_ptr<TerrainData>& Ground() const { return ground; }
  Vec3 OnGround(Vec2 place) const { return {place.x, ground->SampleHeight(place), place.y}; }
  /// A pose on the ground, `along` metres down the track and `aside` to its right, facing its way.
  Pose ByTrack(float along, float aside = 0) const;
  float TrackLength() const { return track.size() * kTrackStep; }
  /// Metres; infinite far from it.
  float FromTrack(Vec2 place) const { return fromTrack[IndexOf(place)]; }
  /// 0 in the open, 1 in the thick of the woods.
  float Woodedness(Vec2 place) const { return woodedness[IndexOf(place)]; }
  /// No tree or rock may stand here.
  bool IsGlade(Vec2 place) const;
  /// Nothing at all may: the ground of a camp or of the unload place.
  bool IsYard(Vec2 place) const;
  static bool IsWithinWalls(Vec2 place);

 private:
  struct Circle {
    Vec2 center;
    float radius;
  };

  static size_t IndexOf(Vec2 place);
  Vec2 PlaceByTrack(float along, float aside) const;
  void MarkSites();
  void RaiseHills();
  void CutWater(const LevelPlan::Water& water);
  void Flatten(const Circle& site, float height, float blend);
  void OpenView();
  void LevelSites();
  std::vector<float> GradeTrack() const;
  void LayTrack();
  void Paint();

  std::shared_ptr<TerrainData> ground;
  std::vector<Vec2> track;
  std::vector<Circle> yards;
  std::vector<Circle> glades;
  // For each point of the ground's grid.
  std::vector<float> fromTrack;
  std::vector<float> woodedness;
};

/// The place of a point in the world.
inline Vec2 PlaceOf(Vec3 point) { return {point.x, point.z}; }

}  // namespace tarvik
