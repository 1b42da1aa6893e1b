#include "content/templates/map_markers.h"

#include "hunt/map/map_projectable.h"

namespace tarvik::MapMarkers {
namespace {

/// `spent` is the colour at 0.
template <class Kind>
Kind& Mark(SceneObject& object, const Style& style, Color spent) {
  Kind& marker = object.Add<Kind>();
  marker.icon = style.icon;
  marker.color = {{0, spent}, {1, style.color}};
  return marker;
}

enum class Beyond { Lost, Held };

/// `beyond` is for the minimap.
template <class Kind>
void MarkOnBoth(SceneObject& object, const Style& style, Beyond beyond, Color spent = kWhite) {
  Mark<Kind>(object, style, spent).holdInMap = beyond == Beyond::Held;
  Kind& large = Mark<Kind>(object, style, spent);
  large.scale = 1.3f;
  large.UseFullMap();
}

/// Darker with each wound, and white once it lies dead.
Gradient ByHealth(const Style& style) {
  return {{0, kBagged.color}, {0.0001f, style.color.Shaded(0.6f)}, {1, style.color}};
}

}  // namespace

void MarkAnimal(SceneObject& animal) {
  auto& marker = Mark<AnimalMapProjector>(animal, kGame, kBagged.color);
  marker.color = ByHealth(kGame);
  marker.questTargetColor = ByHealth(kQuestGame);
  marker.scale = 0.5f;
}

void MarkCar(SceneObject& car) { MarkOnBoth<CarMapProjector>(car, kCar, Beyond::Held); }

void MarkTrap(SceneObject& trap) {
  MarkOnBoth<TrapMapProjector>(trap, kTrap, Beyond::Lost, kGame.color);
}

void MarkHunter(SceneObject& networkPlayer) {
  MarkOnBoth<PlayerMapProjectable>(networkPlayer, kHunter, Beyond::Held);
}

void MarkCamp(SceneObject& camp) { MarkOnBoth<PlaceMapProjectable>(camp, kCamp, Beyond::Lost); }

void MarkUnloadPlace(SceneObject& place) {
  MarkOnBoth<UnloadPlaceProjetable>(place, kUnloading, Beyond::Held);
}

}  // namespace tarvik::MapMarkers
