/*
 * One machine drives the platform through an endless routine that moves to a stop, waits and picks
 * the next. Elsewhere that routine is stopped and `place` supplies the position from the stream.
 * `OnFrame` asks anew each time which of the two applies, so control can change hands in
 * mid-journey. The stream deals in world positions, the stops in the parent's space.
 */
#include "online/world/zq_move_platform.h"

#include "online/network/zq_photon_callbacks.h"
#include "online/walker/zq_player_movement.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"

namespace tarvik {

namespace {

constexpr float kArrived = 0.02f;  ///< metres

}  // namespace

void zq_MovePlatform::OnCreate() {
  if (Sync) Object().GetOrAdd<NetworkView>().Observe(*this);
  place.m_StoredPosition = Object().Position();
}

void zq_MovePlatform::OnEnable() {
  if (const auto hub = zq_PhotonCallbacks::Instance())
    hub->OnMasterClientSwitchedEvent.Add(this, &zq_MovePlatform::OnMasterChanged);
}

void zq_MovePlatform::OnDisable() {
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
}

// With stops A and B the list becomes home, A, B, and home borrows the speed and wait of A. The
// empty case must leave first: `front` needs an element, and `Travel` would throw on its first
// look-up.
void zq_MovePlatform::OnStart() {
  if (Positions.empty()) {
    Log::Error("{0}: a platform needs a stop", Object().Path());
    return SetEnabled(false);
  }
  PositionInfo home = Positions.front();
  home.Position = Object().LocalPosition();
  Positions.insert(Positions.begin(), home);
}

void zq_MovePlatform::OnFrame() {
  // Asked in every frame, since a level is loaded before its room has been joined.
  if (!IsDrivenHere()) {
    // Two sources must not move the platform at once, so the routine ends before the streamed
    // place is applied.
    StopRoutine(travel);
    Object().SetPosition(place.Follow(Object().Position()));
  } else if (!travel.IsRunning()) {
    // Reached only on taking over, as the running routine skips this branch from then on.
    place.m_Distance = 0;
    place.m_StoredPosition = Object().Position();
    travel = StartRoutine(Travel());
  }
}

Routine zq_MovePlatform::Travel() {
  while (true) {
    // A copy, so the leg under way keeps its target and speed even if the list changes between
    // frames.
    const PositionInfo stop = GetCurrentPosition();
    while (Distance(Object().LocalPosition(), stop.Position) > kArrived) {
      co_await EndOfFrame();
      Object().SetLocalPosition(
          MoveTowards(Object().LocalPosition(), stop.Position, Time::Delta() * stop.Speed));
    }
    co_await Seconds(stop.DelayToNext);
    GoToNext();
  }
}

// Needs the two stops that `OnStart` ensures. Back and forth over three, the index runs 0, 1, 2,
// 2, 1, 0, 1: at the far end one call only turns the direction round.
void zq_MovePlatform::GoToNext() {
  const int last = std::ssize(Positions) - 1;
  if (!PingPong) {
    CurrentPosition = CurrentPosition < last ? CurrentPosition + 1 : 0;
  } else if (isForward && CurrentPosition == last) {
    isForward = false;
  } else {
    isForward |= CurrentPosition == 0;
    CurrentPosition += isForward ? 1 : -1;
  }
}

void zq_MovePlatform::OnMasterChanged(RoomPlayerPtr newMaster) {
  force = Sync && newMaster->isLocal;
  if (force) View()->RequestOwnership();
}

void zq_MovePlatform::OnWriteStream(StreamWriter& stream) {
  place.Write(stream, Object().Position());
}

void zq_MovePlatform::OnReadStream(StreamReader& stream, const MessageInfo& info) {
  place.Read(stream, info, Object().Position());
}

void zq_MovePlatform::OnTriggerEnter(Collider& other) {
  const Ref<zq_PlayerMovement> walker = other.Object().Root().Get<zq_PlayerMovement>();
  if (!walker || !walker->IsLocalPlayer()) return;
  CurrentLocalPlayer = walker->Object();
  CurrentLocalPlayer->SetParent(Object());
}

void zq_MovePlatform::OnTriggerExit(Collider& other) {
  // Compares the object itself, because while he hangs below the platform his root is no longer
  // his own.
  if (CurrentLocalPlayer != other.Object()) return;
  // Unless he has gone into a seat meanwhile.
  if (CurrentLocalPlayer->Parent() == Object()) CurrentLocalPlayer->SetParent(nullptr);
  CurrentLocalPlayer = nullptr;
}

}  // namespace tarvik
