#include "hunt/wildlife/bird.h"

#include <algorithm>

#include "platform/physics/rigidbody.h"

namespace tarvik {
namespace {

constexpr float kTurnRate = 2;
constexpr float kLowestFlight = 1.5f;  ///< metres over the ground

}  // namespace

void Bird::ChangeStage(AnimalStage newStage) {
  Animal::ChangeStage(newStage == AnimalStage::DEAD ? newStage : AnimalStage::WALK);
}

float Bird::TargetHeight(Vec3 point) const {
  return std::max(point.y, GroundHeight(point) + kLowestFlight);
}

void Bird::OnFrame() {
  body->SetKinematic(!IsDead());
  if (IsDead()) return;
  Vec3 position =
      MoveTowards(Object().Position(), targetPosition, Time::Delta() * CurrentStage()->moveSpeed);
  // A hill may lie between two points that are both in the air.
  position.y = TargetHeight(position);
  Object().SetPosition(position);
  KeepLoopPlaying(1);
  TurnToTarget(kTurnRate);
}

}  // namespace tarvik
