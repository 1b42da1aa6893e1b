#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tarvik {

class CarController;

/// Shows what the car on or above its object is doing, by activating glows and lights. A trailer
/// has a set of its own.
class CarLights : public Component {
 public:
  using Lamps = std::vector<Ref<SceneObject>>;

  Lamps head;
  Lamps brake;
  Lamps reverse;
  Lamps leftIndicator;
  Lamps rightIndicator;
  float blinkPeriod = 0.8f;  ///< seconds

 private:
  void OnStart() override;
  void OnLateFrame() override;

  Ref<CarController> car;
};

}  // namespace tarvik
