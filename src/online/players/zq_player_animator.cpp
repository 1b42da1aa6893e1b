/*
 * Picks one of several bodies for a player, arms it, and drives its animator each frame from the
 * velocity and the aim that other code hands in. Choosing a body comes first: it sets
 * ActualPlayerModel, which SpawnWeapon relies on, and ModelAnimator, without which the work of
 * each frame is skipped. The component beside a body's animator reads the look target, the vehicle
 * and the gun from the first one, and bends the head and hands to them.
 */
#include "online/players/zq_player_animator.h"

#include <algorithm>

#include "data/catalogs/character_settings.h"
#include "data/customization/customiztion_holder.h"
#include "data/customization/zq_player_model.h"
#include "hunt/weapons/weapon_spawner.h"
#include "online/network/zq_photon_extensions.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "vehicles/car/vehicle_manager.h"
#include "vehicles/kit/zq_vehicle_manager.h"
#include "vehicles/seats/zq_player_car.h"

namespace tarvik {

namespace Properties = zq_PhotonExtensions;

void zq_PlayerAnimator::OnCreate() {
  for (zq_PlayerModel& body : PlayerModels) body.Object().SetActive(ActualPlayerModel == body);
}

void zq_PlayerAnimator::OnEnable() {
  if (!ModelAnimator) return;
  ModelAnimator->SetFloat("CrouchToStand", 1);
  ModelAnimator->SetBool("IsGrounded", grounded);
  ModelAnimator->SetFloat("Tool", 0);
  ModelAnimator->SetFloat("GunVariant", 0);
  ModelAnimator->SetBool("IsUsingWeapon", false);
  SetBodyWeapon(ModelAnimator, Weapon ? Weapon->type : WeaponType::Pistol);
}

int zq_PlayerAnimator::ModelId() const {
  const auto found = std::ranges::find(PlayerModels, ActualPlayerModel);
  return found == PlayerModels.end() ? -1 : found - PlayerModels.begin();
}

Ref<SceneObject> zq_PlayerAnimator::Target() const {
  if (!PlayerCar) return {};
  // The vehicle's look point counts for the local player alone, and just while he is inside; a
  // copy of another player keeps to mTarget even in a seat.
  return PlayerCar->isLocal() && PlayerCar->IsPlayerInsideVehicle() ? PlayerCar->LookPoint()
                                                                    : mTarget;
}

void zq_PlayerAnimator::SetPlayerModel(const RoomPlayerPtr& player) {
  const std::string id = Properties::GetModelNumber(player);
  if (id.empty()) return Log::Error(PlayerRoot->name + ": character id is empty");
  const int index = CharacterSettings::IndexOfCharacter(id, PlayerModels);
  if (index < 0) return Log::Error("{0}: wrong model index {1}", PlayerRoot->name, index);
  // The body must be switched before the next two steps, since both dress and arm whatever
  // ActualPlayerModel is. A failed lookup has returned by now and left the earlier body and gun in
  // place.
  SetPlayerModel(index);
  ActualPlayerModel->CustomiztionHolder->CustomizeAllGroups(Properties::GetCustomization(player));
  SpawnWeapon(Properties::GetGunID(player), Properties::GetGunSkinID(player));
}

void zq_PlayerAnimator::SetPlayerModel(int id) {
  // An id outside the list throws here, before anything has changed.
  ActualPlayerModel = PlayerModels.at(id);
  ModelAnimator = ActualPlayerModel->m_Animator;
  for (zq_PlayerModel& body : PlayerModels) body.Object().SetActive(ActualPlayerModel == body);
}

void zq_PlayerAnimator::SpawnWeapon(const std::string& spawnWeapon, int skin) {
  WeaponSpawner& spawner = ActualPlayerModel->Object().Get<WeaponSpawner>();
  spawner.DestroyGuns();
  const Ref<SceneObject> model = spawner.SpawnWeapon(spawnWeapon, skin);
  // If the spawner gives no model, Weapon is null and the body keeps the stance of its last gun.
  Weapon = model ? model->Get<ThirdPersonWeapon>() : nullptr;
  if (Weapon) SetBodyWeapon(ModelAnimator, Weapon->type);
}

void zq_PlayerAnimator::Aim(bool isAim) { isAiming = isAim; }

void zq_PlayerAnimator::Reload(bool start) {
  // A stop clears the trigger, which takes back a start that the animator has not acted on yet.
  if (ModelAnimator)
    start ? ModelAnimator->SetTrigger("LoadMagazine") : ModelAnimator->ResetTrigger("LoadMagazine");
}

void zq_PlayerAnimator::Shoot() {
  // Each shot restarts the wait: shots at 10.0 and 10.6 seconds keep the gun up until 11.6, even
  // when the player is not aiming.
  gunUpUntil = Time::Now() + Wait;
  if (Weapon) Weapon->Shoot();
  if (ModelAnimator) ModelAnimator->SetTrigger("Fire");
}

void zq_PlayerAnimator::OnRemoteDeath() {
  // A player who dies inside a vehicle does not get the flag, so the look and the hands on the
  // wheel go on for him.
  if (ModelAnimator && !(PlayerCar && PlayerCar->IsInVehicle()))
    ModelAnimator->SetBool("IsDead", true);
}

void zq_PlayerAnimator::OnFrame() {
  // A dead body outlives its player.
  if (!ModelAnimator || !PlayerRoot) return;
  // Taken in the body's own frame and cut to length 1, so MovementX and MovementZ carry the
  // direction alone; the speed goes through m_PlayerSpeed.
  const Vec3 directionalSpeed = Normalized(Horizontal(PlayerRoot->DirectionToLocal(velocity)));
  // Eased, then held to 1: from rest at velocity 5 and 60 frames a second, the first frame gives
  // about 0.67 and the second would pass 1 and is cut.
  m_PlayerSpeed = Clamp01(Lerp(m_PlayerSpeed, Length(velocity), Time::Delta() * 8));
  Animator& animator = ModelAnimator;
  animator.SetFloat("MovementSpeed", m_PlayerSpeed, 0.1f);
  animator.SetFloat("MovementZ", directionalSpeed.z, 0.02f);
  animator.SetFloat("MovementX", directionalSpeed.x, 0.02f);
  animator.SetFloat("IdleToAim", isAiming, 0.1f);
  animator.SetBool("IsUsingWeapon", isAiming || Time::Now() < gunUpUntil);
}

void zq_HeatLookMecanim::OnStart() {
  PlayerAnim = Object().GetInParents<zq_PlayerAnimator>();
  target = Object().Forward();
}

void zq_HeatLookMecanim::OnInverseKinematics() {
  const Ref<SceneObject> wanted = PlayerAnim ? PlayerAnim->Target() : nullptr;
  Animator& animator = Object().Get<Animator>();
  if (!wanted || animator.GetBool("IsDead")) return;
  // The look is kept as an offset from the body, so it travels with the body at once and just its
  // change is smoothed.
  target = Slerp(target, wanted->Position() - Object().Position(), Time::Delta() * Lerp);
  animator.SetLook({Object().Position() + target, Weight, Body, Head, Clamp});

  const auto steers = [&](const auto& vehicle) {
    if (!vehicle || !vehicle->SteeringWheelPoint) return false;
    animator.SetRightHand({vehicle->SteeringHandRight(), 1});
    animator.SetLeftHand({vehicle->SteeringHandLeft(), 1});
    return true;
  };
  // PlayerAnim and its PlayerCar are set at this point, because Target() gives nothing without a
  // car and that case has returned above. The wheel goes before the gun: the left hand reaches for
  // the grip only when neither vehicle has a steering point.
  if (steers(PlayerAnim->PlayerCar->Vehicle) || steers(PlayerAnim->PlayerCar->KitVehicle)) return;
  if (PlayerAnim->Weapon && PlayerAnim->Weapon->Object().IsActive()) {
    const SceneObject& grip = PlayerAnim->Weapon->leftHandPosition;
    animator.SetLeftHand({grip.Position(), 1, grip.Rotation(), 1});
  }
}

}  // namespace tarvik
