/*
 * Holds what humans and bots in a room have in common, chiefly being placed under a seat or set
 * free in the world, and what sets them apart. A human's copy works out on creation whether it is
 * local, which model it wears and which team that gives it. A bot's death is announced to the room
 * by `OnDeath`, and `BotDead` then clears its car and removes it after a delay.
 */
#include "online/players/player.h"

#include "data/customization/zq_player_model.h"
#include "data/save/game_data.h"
#include "hunt/events/event_manager.h"
#include "hunt/layers.h"
#include "hunt/utility/utilities.h"
#include "online/network/zq_photon_callbacks.h"
#include "online/network/zq_photon_extensions.h"
#include "online/players/player_damage.h"
#include "online/players/zq_draw_name.h"
#include "online/players/zq_player_animator.h"
#include "online/remote_calls.h"
#include "platform/render/renderer.h"
#include "vehicles/car/vehicle_manager.h"
#include "vehicles/seats/zq_player_car.h"

namespace tarvik::Drumo::OnlineAction {
namespace {

constexpr float kBotSeatLift = 0.33f;  ///< metres
constexpr float kDeadBotStays = 5;     ///< seconds

}  // namespace

std::string Player::PlayerTag() const {
  return team == Team::Police ? "Police" : team == Team::Gang ? "Gang" : "Untagged";
}

void Player::SetPosition(Ref<SceneObject> holder, Vec3 position) {
  TransformExtension::PlaceUnder(Object(), holder, position);
}

void Player::SetPosition(Ref<SceneObject> holder, Vec3 position, Vec3 rotation) {
  TransformExtension::PlaceUnder(Object(), holder, position).SetLocalRotation(Euler(rotation));
}

void Player::SetPosition(Ref<SceneObject> holder, Vec3 position, Quat rotation) {
  TransformExtension::PlaceUnder(Object(), holder, position).SetRotation(rotation);
}

void HumanPlayer::OnCreate() {
  IsLocal = PhotonView().IsMine();
  zq_PlayerAnimator& body = components.Animator;
  body.SetPlayerModel(PhotonView().Owner());
  // Only the local player's saved choice is read. A remote copy gets -1, which fails the range
  // check, as does a saved index beyond the list, and both fall back to `ActualPlayerModel`.
  const int stored = IsLocal ? GameData::LocalPlayerModel() : -1;
  playerModel = stored >= 0 && stored < std::ssize(body.PlayerModels) ? body.PlayerModels[stored]
                                                                      : body.ActualPlayerModel;
  if (!IsLocal) Object().SetLayer(Layer::NetworkPlayer);
  ReadPause();
  // Without a model the team stays at its default.
  if (playerModel) team = playerModel->Team();
}

void HumanPlayer::OnEnable() {
  zq_PhotonCallbacks::Instance()->PlayerPropertiesUpdate.Add(this, &HumanPlayer::ReadPause);
}

void HumanPlayer::OnDisable() {
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
}

void HumanPlayer::OnDestroy() { EventManager::OnLeavePlayer(*this); }

void HumanPlayer::ReadPause() { IsPaused = zq_PhotonExtensions::IsPaused(PhotonView().Owner()); }

bool HumanPlayer::IsInsideVehicle() const { return components.PlayerCar->IsInVehicle(); }

void HumanPlayer::OnDeath() {
  if (components.DrawName) components.DrawName->DestroyUI();
}

void HumanPlayer::GetInRemote(bool getIn, Ref<SceneObject> holder, Vec3 position, Vec3 rotation) {
  // The type of the last argument picks the overload: getting in uses local Euler angles relative
  // to the seat, while getting out ignores `rotation` and stands him unturned in the world.
  getIn ? SetPosition(holder, position, rotation) : SetPosition(holder, position, kIdentity);
}

void HumanPlayer::Visibility(bool isVisible) {
  if (!IsLocal || !playerModel) return;
  // Inactive children are included, so a part that is switched on later agrees with the rest.
  for (Renderer& part : playerModel->Object().GetAllInChildren<Renderer>(Inactive::Include))
    part.SetEnabled(isVisible);
}

void HumanPlayer::CreateObject() {
  Net().InstantiateForRoom(ammo.name, {Object().Position() + kUp * 0.5f, Object().Rotation()},
                           {NetValue(Random().Int(0, 2) == 0)});
}

void MockPlayer::OnCreate() { photonView->On(Calls::BotDead, this, &MockPlayer::BotDead); }

void MockPlayer::Busted(int damager) { damage->Kill(damager); }

void MockPlayer::GetInCar(int carID) {
  const Ref<NetworkView> view = Net().FindView(carID);
  // An unknown id leaves `Car` null, and the bot then counts as being outside any vehicle.
  Car = view ? view->Object().Get<VehicleManager>() : nullptr;
  if (!Car) return Log::Warning("{0}: there is no car {1}", Object().name, carID);
  SetPosition(Car->BotHolder, Car->DriverPosition, Car->DriverRotation);
  // The lift comes after the placing, which sets the position outright and would undo it.
  Object().Move(kUp * kBotSeatLift);
}

void MockPlayer::GetOutCar() {
  if (!Car) return;
  SetPosition(nullptr, Car->ExitPoint->Position(), kIdentity);
  // The exit point is read from the car above, so the link is cut only here, on both sides at
  // once.
  std::exchange(Car, nullptr)->Player = nullptr;
}

void MockPlayer::OnDeath() {
  // Set before the call goes out, so this client sees the bot as dead without waiting for the
  // message.
  isDead = true;
  photonView->Call(Calls::BotDead, CallTarget::All);
}

void MockPlayer::BotDead() {
  isDead = true;
  // Every client that saw it die says so.
  if (std::exchange(leaving, true)) return;
  // Only the client that owns the bot and has its own player in the car makes that player leave.
  // This needs `Car`, so it comes before the reference is cleared.
  if (Car && photonView->IsMine() && Car->LocalInVehicle) Car->OnExit(false);
  Car = nullptr;
  // Reached once per client: if four clients announce the death, the first message starts the five
  // seconds and the other three return above.
  CallAfter(kDeadBotStays, [this] { PhotonDestroy(); });
}

void MockPlayer::PhotonDestroy() {
  // The timer runs out on every client, so each asks here whether the removal falls to it.
  if (zq_PhotonHelper::MayDestroy(photonView)) Net().Destroy(Object());
}

}  // namespace tarvik::Drumo::OnlineAction
