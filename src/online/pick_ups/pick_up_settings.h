#pragma once

#include <vector>

#include "hunt/objects/pick_up_object.h"

namespace tarvik {

/// What lies along the track of every level in a room, from assets/Hunting/PickUps.json.
struct PickUpSettings {
  struct Group {
    PickUpObjectType type;
    int amount;            ///< money, or clips
    int shown;             ///< items at a time
    float respawnSeconds;  ///< 0 for items that do not come back
  };

  std::vector<Group> groups;

  PickUpSettings();
  static const PickUpSettings& Instance();
};

}  // namespace tarvik
