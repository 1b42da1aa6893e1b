#pragma once

#include "hunt/wildlife/animal.h"

namespace tarvik {

/// An animal that flies from point to point until it is shot, and then falls.
class Bird : public Animal {
 public:
  /// Every stage but DEAD is WALK, its flight.
  void ChangeStage(AnimalStage newStage) override;

 private:
  void OnFrame() override;
  float TargetHeight(Vec3 point) const override;
};

}  // namespace tarvik
