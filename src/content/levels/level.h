#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/hunt.h"

namespace tarvik {

class Texture;
struct Vegetation;

/// A hunting ground, as menus and maps know it.
struct Level {
  /// Metres. Every level reaches from the origin this far along x (east) and z (north).
  static constexpr float kSize = 1024;

  std::string scene;
  std::string title;  ///< a language id

  /// A little model of its land and game on a clear background, 480 by 320 pixels.
  std::shared_ptr<Texture> Picture() const;
  /// Its whole ground from above: the uv of a place is its (x, z) over `kSize`.
  std::shared_ptr<Texture> Map() const;

  /// "Forest", "Savanna" and "Mountains", in the order of the scene list.
  static const std::vector<Level>& All();
  /// Throws for a scene that is no level.
  static const Level& Named(std::string_view scene);
};

/// Where the players of a room appear in that level: in a column along the track, with its head
/// at the camp.
std::vector<HuntSite::Start> OnlineStartsOf(const std::string& scene);

/// What grows in that level, as it is planted there.
const Vegetation& VegetationOf(const std::string& scene);

/// Adds a scene for each level.
void RegisterLevels();

}  // namespace tarvik
