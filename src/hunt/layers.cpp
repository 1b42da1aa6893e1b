/*
 * Builds the whole table of touching layers from a short list of pairs; a layer named nowhere in
 * it, such as `Foliage`, touches nothing.
 */
#include "hunt/layers.h"

#include "platform/physics/physics.h"

namespace tarvik::Layer {

void SetPhysicsRules() {
  const LayerMask solid{Default, Ground, Scenery};
  const std::pair<int, LayerMask> meetings[] = {
      {Default, solid},
      {Player, solid | LayerMask{Edge, Water, Zone, Car, Interactive}},
      {Reach, {Animal, Car, Interactive}},
      {Animal, solid | LayerMask{Edge, Depths, Zone, Interactive}},
      {Car, solid | LayerMask{Edge, Water, Zone, Car, Interactive}},
      {Interactive, solid},
      {Debris, solid},
      {HitZone, {Edge, Car}},
  };
  // Everything is switched off first, since doing it later would wipe out the listed pairs.
  for (int layer = 0; layer < kLayerCount; ++layer)
    Physics::SetLayersMeet(layer, LayerMask::All(), false);
  for (const auto& [layer, others] : meetings) Physics::SetLayersMeet(layer, others, true);
  Physics::SetIntangibleLayers({HitZone, Lure});
}

}  // namespace tarvik::Layer
