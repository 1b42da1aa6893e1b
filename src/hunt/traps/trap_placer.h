#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class SliderTimer;
class Trap;

/// Sets a trap under the player, once he has stood still while the timer ran.
class TrapPlacer : public Component {
 public:
  /// Told whether the trap was placed.
  using TrapPlaceResultDelegate = std::function<void(bool)>;

  Template trapTemplate;
  LayerMask groundLayers = LayerMask::All();
  Ref<SliderTimer> placeTimer;  ///< the HUD's when none is set
  Event<> onEnyTrapActivated;
  Event<> onPlayerMoved;

  void Place(TrapPlaceResultDelegate result);
  void Place();
  /// At once; none when there is no ground below.
  Ref<Trap> PlaceNew();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnTrapStateChanged(bool activated);
  void Finish(bool placed);

  Vec3 start = kZero;
  bool isOutOfPlacingRange = false;
  TrapPlaceResultDelegate waiting;
};

}  // namespace tarvik
