/*
 * Runs one placement at a time. Place notes the position and starts the HUD timer; if it runs out,
 * PlaceNew sets the trap, while moving too far or being disabled ends the wait. Those paths meet
 * in Finish, which stops the timer and gives the waiting caller its answer.
 */
#include "hunt/traps/trap_placer.h"

#include "data/ui/slider_widgets.h"
#include "hunt/game_controller.h"
#include "hunt/hud/fps_canvas.h"
#include "hunt/traps/trap.h"
#include "platform/physics/physics.h"
#include "platform/services/analytics.h"
#include "progression/analytics/analytics_event.h"

namespace tarvik {
namespace {

constexpr float kPlacingRange = 1;  ///< metres he may move meanwhile
/// Metres. The ray starts this far over his feet, which rest on the ground or a hair inside it.
constexpr float kRayLift = 0.5f;

}  // namespace

void TrapPlacer::OnEnable() {
  isOutOfPlacingRange = false;
  const Ref<GameController> game = Find<GameController>();
  if (!placeTimer && game && game->fpsCanvas) placeTimer = game->fpsCanvas->trapTimer;
}

void TrapPlacer::OnDisable() {
  if (waiting) Finish(false);
}

void TrapPlacer::Place(TrapPlaceResultDelegate result) {
  waiting = std::move(result);
  Place();
}

void TrapPlacer::Place() {
  start = Object().Position();
  isOutOfPlacingRange = false;
  placeTimer->StartTimer();
  // Drops the handler of an earlier Place, which would otherwise set a second trap when the timer
  // ends.
  placeTimer->onFinished.Clear();
  placeTimer->onFinished.Add(this, [this] {
    PlaceNew();
    Analytics::Send(AnalyticsEvent::PLACE_TRAP);
  });
}

void TrapPlacer::OnPhysicsStep() {
  if (isOutOfPlacingRange || Distance(Object().Position(), start) <= kPlacingRange) return;
  // Stays set until the next Place or OnEnable, so that onPlayerMoved is raised once and not in
  // every physics step.
  isOutOfPlacingRange = true;
  onPlayerMoved.Raise();
  Finish(false);
}

Ref<Trap> TrapPlacer::PlaceNew() {
  Ref<Trap> trap;
  if (const auto hit =
          Physics::CastRay({Object().Position() + kUp * kRayLift, -kUp}, kInfinity, groundLayers)) {
    // The trap's up axis is turned to the ground's normal, so it lies flat on a slope.
    trap = Instantiate(trapTemplate, {hit->point, FromToRotation(kUp, hit->normal)}).Get<Trap>();
    trap->onActivateStateChanged.Add(this, &TrapPlacer::OnTrapStateChanged);
  }
  Finish(static_cast<bool>(trap));
  return trap;
}

void TrapPlacer::Finish(bool placed) {
  if (placeTimer) placeTimer->StopTimer();
  // The delegate is emptied before it is called, so it is told only once and may itself start a
  // new placement.
  if (const TrapPlaceResultDelegate result = std::exchange(waiting, nullptr)) result(placed);
}

void TrapPlacer::OnTrapStateChanged(bool activated) {
  if (!activated) return;
  onEnyTrapActivated.Raise();
  Analytics::Send(AnalyticsEvent::TRAP_REACTIVATED);
}

}  // namespace tarvik
