/*
 * Keeps health equal across clients by changing it only when an announced hit arrives. `DoDamage`
 * sends the hit, and `RpcDoDamage` applies it on each client and goes on to `OnDamage` or
 * `OnDeath`. When a human dies, his own client runs `DieHere` and the countdown to the respawn,
 * while the others drop his name and body.
 */
#include "online/players/player_damage.h"

#include <algorithm>

#include "hunt/events/event_manager.h"
#include "hunt/game_controller.h"
#include "hunt/player/player_controller.h"
#include "online/players/zq_player_animator.h"
#include "online/players/zq_player_photon.h"
#include "online/remote_calls.h"
#include "online/room/zq_online_controller.h"
#include "online/room/zq_ui_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/format.h"
#include "platform/physics/capsule_controller.h"
#include "vehicles/seats/zq_player_car.h"
#include "vehicles/ui/zq_vehicle_ui.h"

namespace tarvik {
namespace {

constexpr float kBodyOutstays = 6;  ///< seconds after the respawn

}  // namespace

void SharedHealth::OnCreate() {
  // The starting health becomes the ceiling, for healing as well as for the size of a single hit.
  MaxHealth = health;
  View()->On(Calls::RpcDoDamage, this, &SharedHealth::RpcDoDamage);
}

// The vehicle check is here alone, so `Kill`, which calls `DoDamage` directly, also reaches a bot
// in a car.
void SharedHealth::Damage(int damage, int damagerID, DamageType type) {
  if (!Object().Get<Drumo::OnlineAction::Player>()->IsInsideVehicle())
    DoDamage(damage, type, damagerID);
}

void SharedHealth::DoDamage(int damage, DamageType damageType, int damager) {
  if (!IsDead)
    View()->Call(Calls::RpcDoDamage, CallTarget::AllBuffered, damage,
                 static_cast<uint8_t>(damageType), damager);
}

void SharedHealth::RpcDoDamage(int damage, uint8_t damageType, int damager) {
  if (IsDead) return;
  // The inner clamp keeps a huge value from overflowing the subtraction, the outer one keeps the
  // result in range. With a maximum of 100 and 30 left, a hit of 50 gives 0 and healing by 90
  // gives 100.
  health = std::clamp(health - std::clamp(damage, -MaxHealth, MaxHealth), 0, MaxHealth);
  IsDead = health == 0;
  IsDead ? OnDeath(damageType == static_cast<uint8_t>(DamageType::Car), damager) : OnDamage();
}

void zq_PlayerDamage::DoDamage(int damage, DamageType damageType, int damager) {
  // The pause is tested by the sender, not on arrival, so a hit already announced still counts if
  // he pauses meanwhile.
  if (!player->IsPaused) SharedHealth::DoDamage(damage, damageType, damager);
}

void zq_PlayerDamage::OnStart() {
  if (!player->IsLocal) return;
  playerUI = zq_UIManager::Instance()->PlayerUI;
  vehicleUI = zq_UIManager::Instance()->VehicleUI;
  playerUI->DeathUI->SetActive(false);
  vehicleUI->SetHumanHealth(1);
}

void zq_PlayerDamage::OnDamage() {
  // `playerUI` is set in `OnStart` for the local player only, so this also stops remote copies
  // from showing pain.
  if (!playerUI) return;
  playerUI->OnDamage();
  vehicleUI->SetHumanHealth(static_cast<float>(health) / MaxHealth);
  Audio::PlayAt(painClip, Object().Position());
}

void zq_PlayerDamage::DropBody() {
  droppedBody = player->components.PlayerPhoton->RemoteObject;
  droppedBody->SetParent(nullptr);
}

// The room does not destroy a dropped body with its player. Until he goes, which may be long after
// his death, his stream still moves it.
void zq_PlayerDamage::OnDestroy() {
  if (droppedBody) droppedBody->Destroy(kBodyOutstays);
}

void zq_PlayerDamage::OnDeath(bool byCar, int damager) {
  player->components.CharacterController->SetEnabled(false);
  if (player->IsLocal) {
    DieHere(byCar);
  } else {
    player->OnDeath();
    DropBody();
    if (droppedBody->IsActive()) player->components.Animator->OnRemoteDeath();
  }
  // Every client runs this for the same death, and only the one whose actor number was sent as the
  // damager counts the kill.
  if (damager == Net().LocalPlayer()->actor) EventManager::OnKillRemote();
}

void zq_PlayerDamage::DieHere(bool byCar) {
  zq_PlayerCar& seat = player->components.PlayerCar;
  // One who has been mauled already is being respawned already.
  if (std::exchange(seat.Player->IsDead, true) || !playerUI) return;
  EventManager::OnLocalPlayerDeath(byCar);
  seat.ExitVehicle(true);
  player->FPSObject->SetActive(false);
  GameController& game = Find<GameController>();
  game.HideControls();
  game.SetCurrentCar(nullptr);
  zq_OnlineController::Instance()->RoomCamera->SetActive(true);
  EventManager::OnLogMessage({Format("{0} Dead", Net().LocalPlayer()->nickname), kYellow, false});
  DropBody();
  StartRoutine(Respawn());
}

Routine zq_PlayerDamage::Respawn() {
  playerUI->DeathUI->SetActive(true);
  playerUI->SetDeathText();
  // Counts down by frame time from `respawnTime`. The last step may pass zero, say from 0.01 to
  // -0.006, so the text is given 0 at the least.
  for (float left = respawnTime; left > 0;) {
    co_await EndOfFrame();
    left -= Time::Delta();
    playerUI->UpdateRespawnText(std::max(left, 0.f));
  }
  playerUI->DeathUI->SetActive(false);
  zq_OnlineController::Instance()->OnJoinRoom();
}

}  // namespace tarvik
