#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace tarvik {

class DrowningController;

/// What a level tells the hunt about itself. Poses stand on the ground.
struct HuntSite {
  struct Start {
    Pose player;
    Vec3 car;  ///< it faces the way the player does
  };

  /// The places of the guided hunt.
  struct Lesson {
    Ref<SceneObject> wildlife;  ///< kept away meanwhile
    Vec3 stand;                 ///< from where the hunter shoots
    Vec3 quarry;
    float dayDuration = 0;  ///< seconds for the sun's half turn by day while it runs
  };

  std::string scene;
  Start start;
  std::vector<Start> onlineStarts;  ///< sixteen, at least 12 metres apart
  Vec3 unloadPlace;
  /// Metres round the unload place, on the ground. The longest car and trailer are 11 m long, and
  /// stand within it with room to spare however they come in.
  float unloadRadius = 10;
  std::vector<std::string> species;  ///< those that live here
  Ref<DrowningController>
      drowning;  ///< none in a dry level; the hunt gives it a gauge and a victim
  std::optional<Lesson> lesson;
};

/// Adds all that is not the land itself: the hunter and his car, or the room that brings them, with
/// the rules, the cameras and the screen. A level's builder calls it last.
void BuildHunt(const HuntSite& site);

}  // namespace tarvik
