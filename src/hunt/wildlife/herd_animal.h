#pragma once

#include "hunt/wildlife/animal.h"

namespace tarvik {

/// An animal that keeps near the first of its kind in its zone, and brings the others along when it
/// charges.
class HerdAnimal : public Animal {
 public:
  float herdRadius = 200;  ///< metres it may stray from the leader

  bool isHerdLeader() const { return herdLeader.Get() == this; }
  void ChangeStage(AnimalStage newStage) override;

 private:
  void OnCreate() override;
  void UpdateTargetPosition() override;

  Ref<HerdAnimal> herdLeader;
  std::vector<Ref<HerdAnimal>> herdAnimals;  ///< those that were there when this one came
};

}  // namespace tarvik
