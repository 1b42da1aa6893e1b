/*
 * Moves two kinds of door and keeps them alike across the room. A zq_SimpleDoor swings at once
 * where it is used, then reports to zq_DoorManagers, which stores the state and sends it on under
 * the door's list index; the master gives a newcomer the whole list. A zq_Door does without the
 * manager: it sends bare toggles and eases towards its current pose in each frame.
 */
#include "online/world/doors.h"

#include <algorithm>

#include "online/network/zq_coop_utils.h"
#include "online/network/zq_photon_callbacks.h"
#include "online/players/zq_player_photon.h"
#include "online/remote_calls.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"

namespace tarvik {

void zq_DoorManagers::OnCreate() {
  DoorsStates.resize(MapDoors.size());
  View()->On(Calls::RpcDoorState, this, &zq_DoorManagers::RpcDoorState);
  View()->On(Calls::RpcAllDoorState, this, &zq_DoorManagers::RpcAllDoorState);
}

void zq_DoorManagers::OnEnable() {
  if (const auto hub = zq_PhotonCallbacks::Instance())
    hub->OnPlayerEnter.Add(this, &zq_DoorManagers::TellNewcomer);
}

void zq_DoorManagers::OnDisable() {
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
}

// A listed door keeps its id and a new one gets the next, so all clients have to register doors in
// the same order.
void zq_DoorManagers::RegisteDoor(zq_SimpleDoor& door) {
  if (std::ranges::count(MapDoors, Ref<zq_SimpleDoor>(door))) return;
  MapDoors.push_back(door);
  DoorsStates.resize(MapDoors.size());
}

void zq_DoorManagers::ChangeDoorState(zq_SimpleDoor& door, int state) {
  const auto found = std::ranges::find(MapDoors, Ref<zq_SimpleDoor>(door));
  if (found == MapDoors.end()) return Log::Warning("Door is not register in this map door list.");
  const int doorId = found - MapDoors.begin();
  if (Record(doorId, state)) View()->Call(Calls::RpcDoorState, CallTarget::Others, doorId, state);
}

// Both lists are resized together, so a true result also lets the caller index MapDoors.
bool zq_DoorManagers::Record(int doorId, int state) {
  if (doorId < 0 || doorId >= std::ssize(DoorsStates)) {
    Log::Warning("The state of the unknown door {0} was dropped", doorId);
    return false;
  }
  DoorsStates[doorId] = state;
  return true;
}

void zq_DoorManagers::TellNewcomer(RoomPlayerPtr newcomer) {
  if (IsMaster()) View()->Call(Calls::RpcAllDoorState, newcomer, DoorsStates);
}

void zq_DoorManagers::RpcDoorState(int doorId, int state) {
  if (Record(doorId, state)) MapDoors[doorId]->ApplyState(state);
}

void zq_DoorManagers::RpcAllDoorState(const std::vector<int>& states, const MessageInfo& info) {
  if (!zq_CoopUtils::IsFromMaster(info)) return;
  // Stops at the first id this level lacks, so a list that is too long is logged once.
  for (int doorId = 0; doorId < std::ssize(states) && Record(doorId, states[doorId]); ++doorId) {
    MapDoors[doorId]->ApplyStateInsta(states[doorId]);
  }
}

void zq_SimpleDoor::OnCreate() {
  Manager = Find<zq_DoorManagers>();
  ASource = Object().Get<AudioSource>();
}

void zq_SimpleDoor::Change(int state) {
  ApplyState(state);
  if (Manager) Manager->ChangeDoorState(*this, state);
}

void zq_SimpleDoor::ApplyState(int state) {
  isOpen = state;
  // A swing still under way would pull the leaf back towards its old target.
  StopAllRoutines();
  StartRoutine(Swing());
}

void zq_SimpleDoor::ApplyStateInsta(int state) {
  isOpen = state;
  StopAllRoutines();
  Object().SetRotation(RotationForState());
}

Quat zq_SimpleDoor::RotationForState() const {
  const Vec3 angles = Object().EulerAngles();
  return Euler(angles.x, isOpen == 1 ? OpenAngle : isOpen == 0 ? CloseAngle : angles.y, angles.z);
}

Routine zq_SimpleDoor::Swing() {
  if (ASource) ASource->Play(OpenSound);
  const Quat target = RotationForState();
  for (float done = 0; done < 1;) {
    co_await EndOfFrame();
    done += Time::Delta() / kSwingTime;
    // Each step starts from where the leaf is now, so it moves fast at first: with ten steps, 0.9
    // * 0.8 * 0.7 * 0.6 * 0.5 = 0.15 of the way is left at half time.
    Object().SetRotation(Slerp(Object().Rotation(), target, done));
  }
}

void zq_Door::OnCreate() {
  if (DoorText) m_Text = DoorText->GetInChildren<Text>(Inactive::Include);
  View()->On(Calls::DoorEvent, this, &zq_Door::DoorEvent);
}

void zq_Door::NoticePlayer(const Collider& other, bool inside) {
  const Ref<zq_PlayerPhoton> player = other.Object().Get<zq_PlayerPhoton>();
  // Copies of other players enter the trigger too, but must not bring up the prompt or make F work
  // here.
  if (other.Object().tag != "Player" || !player || !player->isLocalPlayer()) return;
  m_Into = inside;
  if (DoorText) DoorText->SetActive(inside);
}

void zq_Door::SyncDoor() { View()->Call(Calls::DoorEvent, CallTarget::OthersBuffered); }

void zq_Door::DoorEvent() {
  // The call carries no state, so each client has to run each toggle once: three presses leave a
  // closed door open.
  Open = !Open;
  if (SoundEffect && Source()) Source()->Play(SoundEffect);
  if (m_Text) m_Text->SetText(Open ? CloseText : OpenText);
}

void zq_Door::OnFrame() {
  if (!Door) {
    Log::Error("The door transform not yet been assigned to: {0}/{1}",
               Parent() ? Parent()->name : "", Object().name);
    // Switched off so that the error is logged once, not in each frame.
    return SetEnabled(false);
  }
  if (m_Into && Input::WasPressed(Key::F) && !Input::IsTyping()) {
    SyncDoor();
    DoorEvent();
  }
  const float share = Time::Delta() * Lerp;
  // The member Lerp hides the function of that name, hence the qualified call.
  Door->SetWorldPose({tarvik::Lerp(Door->Position(), Open ? PositionTo : PositionFrom, share),
                      Slerp(Door->Rotation(), Euler(Open ? RotationTo : RotationFrom), share)});
}

}  // namespace tarvik
