#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace tarvik {

/// One file of assets/Levels: where things are in a level. Places are (x, z) in metres.
struct LevelPlan {
  /// A river along its points, or a lake round a single one.
  struct Water {
    std::vector<Vec2> course;
    float radius = 0;  ///< metres from the course to the shore
    float depth = 0;
    float valley = 0;  ///< metres from the shore over which the land comes down to it
  };

  /// Animals of one species, and the square that they roam or fly over.
  struct Herd {
    std::string species;
    int count = 0;
    Vec2 at;
    float radius = 0;
    float altitude = 0;  ///< metres over the ground, for birds

    /// Metres round its middle that are free of trees and rocks.
    float GladeRadius() const { return std::min(radius * 0.55f, 22.f); }
  };

  float dayDuration = 0;  ///< seconds that a half turn of the sun would take by day
  float nightDuration = 0;
  /// The same by day while the guided hunt runs, which a newcomer may well take a quarter of an
  /// hour over, and which should end before dusk. The level's own day where not given.
  float lessonDayDuration = 0;
  /// A loop through these. The camp lies at the first, and the hunt sets out towards the second.
  std::vector<Vec2> track;
  std::vector<Water> waters;
  std::vector<Herd> herds;
  std::vector<float> bivouacs;  ///< metres along the track; each has a tent and a fire
  Vec2 find;
  std::vector<Vec2> yetiLairs;
  float yetiChance = 0;  ///< that he is abroad in a hunt

  static LevelPlan Load(const std::string& scene);
};

}  // namespace tarvik
