#pragma once

#include "hunt/game_controller.h"
#include "hunt/hud/fps_canvas.h"
#include "hunt/player/player_controller.h"
#include "support/meadow_test.h"

namespace tarvik {

class GunV2;

/// A single-player hunt in the meadow, with its HUD. Write the save first, then `Begin`.
class HuntTest : public MeadowTest {
 public:
  static constexpr Vec3 kCar = {190, 0, 200};
  static constexpr Vec3 kUnloadPlace = {200, 0, 140};  ///< with a ring of the usual radius

  /// The player stands in the middle, facing along z, and the first-visit panels have been seen.
  void Begin();
  GunV2& Gun() const;
  /// An animal that lies dead, that far from the middle.
  Animal& Carcass(std::string_view species, Vec3 offset);
  /// Puts the player there, and lets him notice what is near.
  void StandAt(Vec3 position);
  /// Holds the fire button's key down that long, as a player would, and lets the shot land.
  void PullTrigger(float seconds = kFrame);

  Ref<GameController> game;
  Ref<PlayerController> player;
  Ref<FPSCanvas> hud;
};

}  // namespace tarvik
