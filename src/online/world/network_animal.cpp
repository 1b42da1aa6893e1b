/*
 * Sends an animal's pose and target from its owner to the other clients, which glide towards the
 * last pose heard in each physics step. hasPose holds that back until a first pose has arrived,
 * and is cleared when this client becomes the owner through a change of master. Newcomers also get
 * stage, health and position in one direct call.
 */
#include "online/world/network_animal.h"

#include "data/save/game_data.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/animal_spawner.h"
#include "online/network/zq_photon_callbacks.h"
#include "online/remote_calls.h"

namespace tarvik {

void NetworkAnimal::OnCreate() {
  animal = Object().Get<Animal>();
  View()->Observe(*this);
  View()->OnFromOwner(Calls::SyncState, this, &NetworkAnimal::SyncState);
}

void NetworkAnimal::OnEnable() {
  if (!GameData::IsOnline() || !Net().IsConnected()) return SetEnabled(false);
  zq_PhotonCallbacks& hub = zq_PhotonCallbacks::Instance();
  hub.OnPlayerEnter.Add(this, &NetworkAnimal::Instance_OnPlayerEnter);
  hub.OnMasterClientSwitchedEvent.Add(this, &NetworkAnimal::OnMasterChanged);
}

void NetworkAnimal::OnDisable() {
  if (!GameData::IsOnline()) return;
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
}

// The first value sent at creation is the id of the spawner whose pool takes the animal in;
// without a match it joins none.
void NetworkAnimal::OnNetworkInstantiate(const NetValues& data) {
  for (AnimalSpawner& spawner : FindAll<AnimalSpawner>()) {
    if (ValueAt<int>(data, 0) == spawner.id) return spawner.AddToPool(Object());
  }
}

void NetworkAnimal::OnWriteStream(StreamWriter& stream) {
  // OnReadStream has to take these in the same order.
  stream.Write(Object().Position(), Object().Rotation(), animal->targetPosition);
}

void NetworkAnimal::OnReadStream(StreamReader& stream, const MessageInfo& /*info*/) {
  stream.Read(networkPosition, networkRotation, animal->targetPosition);
  // It was created over its spawner, and would fly from there across the level.
  if (!std::exchange(hasPose, true)) Object().SetWorldPose({networkPosition, networkRotation});
}

void NetworkAnimal::OnPhysicsStep() {
  if (!hasPose || View()->IsMine()) return;
  // At 50 physics steps a second this is 15 / 50 = 0.3 of the gap.
  const float share = Time::Delta() * InterpolationSpeed;
  Object().SetWorldPose({Lerp(Object().Position(), networkPosition, share),
                         Lerp(Object().Rotation(), networkRotation, share)});
}

void NetworkAnimal::Instance_OnPlayerEnter(RoomPlayerPtr newPlayer) {
  // All clients hear of the newcomer, but the owner alone answers.
  if (!View()->IsMine()) return;
  View()->Call(Calls::SyncState, newPlayer, static_cast<int>(animal->CurrentStage()->stage),
               animal->currentHealth, Object().Position());
}

void NetworkAnimal::OnMasterChanged() {
  if (!View()->IsMine()) return;
  // Should it pass on again, the last pose heard will be long out of date.
  hasPose = false;
  animal->TakeOver();
}

void NetworkAnimal::SyncState(int stage, int currentHealth, Vec3 position) {
  // Checked before anything is written, so a bad stage leaves health and position alone too.
  if (!Animal::CheckStageNumber(stage)) return;
  animal->currentHealth = currentHealth;
  animal->SetOnlineStage(stage);
  Object().SetPosition(position);
}

}  // namespace tarvik
