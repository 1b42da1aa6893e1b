/*
 * Runs a shared countdown from smoke through fire to explosion, started and stopped by calls to
 * the whole room. Each client plays the effects from the same network time, and at the end one
 * that may destroy the car takes ownership and has VehicleManager blow it up.
 */
#include "vehicles/damage/car_destroy_timer.h"

#include <algorithm>

#include "online/remote_calls.h"
#include "vehicles/car/vehicle_manager.h"

namespace tarvik {

void CarDestroyTimer::OnCreate() {
  View()->On(Calls::SetTimeRemote, this, [this](bool start, double since, const MessageInfo& info) {
    // Anyone may stop the countdown, but only the owner's start counts.
    if (!start || View()->IsFromOwner(info)) SetTimeRemote(start, since);
  });
  View()->OnFromOwner(Calls::SetTimeRemoteForNewcomer, this,
                      [this](bool start, double since, bool destroy) {
                        CanBeDestroyed = destroy;
                        SetTimeRemote(start, since);
                      });
}

void CarDestroyTimer::SetTime(bool start) {
  if (!start || CanBeDestroyed)
    View()->Call(Calls::SetTimeRemote, CallTarget::All, start, Net().NetworkTime());
}

void CarDestroyTimer::SyncState(const RoomPlayerPtr& newPlayer) {
  View()->Call(Calls::SetTimeRemoteForNewcomer, newPlayer, isActive, startTime, CanBeDestroyed);
}

void CarDestroyTimer::SetTimeRemote(bool start, double since) {
  if (start && !isActive) {
    // Kept on every client, since any of them may own the car by the time a newcomer asks.
    startTime = since;
    const double lag =
        std::clamp<double>(Net().NetworkTime() - since, 0, SmokeTime + FireTime + ExplosionTime);
    if (Object().IsActive()) StartRoutine(DestroyCar(lag));
  } else if (!start) {
    // Returning here also leaves isActive set, so a newcomer is still told that the countdown
    // runs.
    if (isFire) return;
    smokeParticles->SetActive(false);
    fireParticles->SetActive(false);
    StopAllRoutines();
  }
  isActive = start;
}

float CarDestroyTimer::LagOffset(float time, float& lag) {
  // With a lag of 50 seconds, the 45 of smoke are skipped and 5 remain; the 10 of fire then shrink
  // to 5, and the explosion keeps its full 5.
  const float left = Clamp(time - lag, 0, time);
  if (lag > 0) lag -= time;
  return left;
}

Routine CarDestroyTimer::DestroyCar(float timeLag) {
  co_await Seconds(LagOffset(SmokeTime, timeLag));
  smokeParticles->SetActive(true);
  co_await Seconds(LagOffset(FireTime, timeLag));
  fireParticles->SetActive(true);
  isFire = true;
  co_await Seconds(LagOffset(ExplosionTime, timeLag));

  const Ref<VehicleManager> manager = Object().Get<VehicleManager>();
  if (!zq_PhotonHelper::MayDestroy(View())) co_return;
  if (!View()->IsMine()) View()->RequestOwnership();
  while (!View()->IsMine()) co_await NextFrame();
  manager->DestroyCar();
}

}  // namespace tarvik
