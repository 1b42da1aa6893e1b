#pragma once

#include "hunt/wildlife/animal.h"
#include "support/engine_test.h"

namespace tarvik {

/// A test on 400 by 400 metres of flat ground, with the game's content, its layer rules, the hunt's
/// hub, and a zone that covers the middle.
class MeadowTest : public EngineTest {
 public:
  static constexpr Vec3 kMiddle{200, 0, 200};

  MeadowTest();
  /// Makes the ground, and gives the zone.
  static SceneObject& AddMeadow();

  /// An animal of the shipped species in the zone, that far from the middle and facing along z.
  Animal& Release(std::string_view species, Vec3 offset = kZero);

  Ref<SceneObject> zone;
};

}  // namespace tarvik
