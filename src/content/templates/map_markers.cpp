#include "content/templates/map_markers.h"

#include "hunt/map/map_projectable.h"

namespace tarvik::MapMarkers {
namespace {

/// What becomes of a marker whose place lies beyond the map's window.
enum class Beyond { Lost, Held };

/// `spent` is the colour at 0.
template <class Kind>
Kind& Mark(SceneObject& object, const Style& style, Beyond beyond, Color spent = kWhite) {
  Kind& marker = object.Add<Kind>();
  marker.icon = style.icon;
  marker.color = {{0, spent}, {1, style.color}};
  marker.holdInMap = beyond == Beyond::Held;
  return marker;
}

/// Darker with each wound, and white once it lies dead.
Gradient ByHealth(const Style& style) {
  return {{0, kBagged.color}, {0.0001f, style.color.Shaded(0.6f)}, {1, style.color}};
}

}  // namespace

void MarkAnimal(SceneObject& animal) {
  auto& marker = Mark<AnimalMapProjector>(animal, kGame, Beyond::Lost, kBagged.color);
  marker.color = ByHealth(kGame);
  marker.questTargetColor = ByHealth(kQuestGame);
  marker.scale = 0.5f;
}

void MarkCar(SceneObject& car) { Mark<CarMapProjector>(car, kCar, Beyond::Held); }

void MarkTrap(SceneObject& trap) { Mark<TrapMapProjector>(trap, kTrap, Beyond::Lost, kGame.color); }

void MarkHunter(SceneObject& networkPlayer) {
  Mark<PlayerMapProjectable>(networkPlayer, kHunter, Beyond::Held);
}

void MarkCamp(SceneObject& camp) { Mark<PlaceMapProjectable>(camp, kCamp, Beyond::Lost); }

void MarkUnloadPlace(SceneObject& place) {
  Mark<UnloadPlaceProjetable>(place, kUnloading, Beyond::Held);
}

}  // namespace tarvik::MapMarkers
