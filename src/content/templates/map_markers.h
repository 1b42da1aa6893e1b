#pragma once

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/icon.h"

/// Puts the things of a hunt on its maps.
namespace tarvik::MapMarkers {

/// How one kind of marker looks, and what the legend calls it.
struct Style {
  const char* name;  ///< a language id
  Icon icon;
  Color color;
};

inline constexpr Style kGame{"map_game", Icon::Circle, Color::Hex(0xF0503C)};
inline constexpr Style kQuestGame{"map_quest_game", Icon::Circle, Color::Hex(0xFFD83D)};
inline constexpr Style kBagged{"map_bagged", Icon::Circle, kWhite};
inline constexpr Style kCar{"map_car", Icon::Car, Color::Hex(0x7FD0F0)};
inline constexpr Style kTrap{"map_trap", Icon::Paw, Color::Hex(0x8BC765)};
inline constexpr Style kHunter{"map_hunter", Icon::User, Color::Hex(0xD9A6FF)};
inline constexpr Style kCamp{"map_camp", Icon::Home, Color::Hex(0xF7F2E8)};
inline constexpr Style kUnloading{"map_unloading", Icon::Coins, Color::Hex(0xF6A83B)};

// On both maps. In a level's builder these come after the maps are built.
void MarkAnimal(SceneObject& animal);
void MarkCar(SceneObject& car);
void MarkTrap(SceneObject& trap);
void MarkHunter(SceneObject& networkPlayer);
void MarkCamp(SceneObject& camp);
void MarkUnloadPlace(SceneObject& place);

}  // namespace tarvik::MapMarkers
