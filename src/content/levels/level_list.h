#pragma once

#include <string>
#include <vector>

#include "platform/ui/sprite.h"

namespace tarvik {

/// A level as the menu offers it.
struct LevelEntry {
  std::string scene;
  std::string titleId;
  Sprite picture;
};

inline std::vector<LevelEntry> Levels() { return {{"Forest", "garage_levels", Icon::Tree}}; }

}  // namespace tarvik
