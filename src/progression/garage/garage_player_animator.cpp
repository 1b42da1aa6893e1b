/*
 * Shows a character's body with the chosen gun in its hands and the look from its customization
 * holder. ActivateModel wakes the body, arms it and dresses it, keeping the gun in weapon and the
 * source of the look in holder. GarageHandMecanim reads weapon in its inverse kinematics pass to
 * put the left hand on the gun, so weapon has to be empty whenever no gun was spawned.
 */
#include "progression/garage/garage_player_animator.h"

#include "data/catalogs/character_settings.h"
#include "data/catalogs/hunting_guns_settings.h"
#include "data/customization/customiztion_holder.h"
#include "data/customization/zq_player_model.h"
#include "data/save/player_info.h"
#include "hunt/weapons/weapon_spawner.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"

namespace tarvik {
namespace {

void StandAtEase(Animator& animator, WeaponType weapon) {
  SetBodyWeapon(animator, weapon);
  animator.SetFloat("CrouchToStand", 1);
  animator.SetBool("IsGrounded", true);
  animator.SetFloat("Tool", 0);
  animator.SetFloat("GunVariant", 0);
  animator.SetBool("IsUsingWeapon", false);
  animator.SetFloat("MovementSpeed", 0);
}

}  // namespace

// Needs a gun, so callers check Weapon() first.
Pose GaragePlayerAnimator::HandPose() const { return weapon->leftHandPosition->WorldPose(); }

int GaragePlayerAnimator::GetModelIndex(std::optional<std::string_view> id) const {
  return CharacterSettings::IndexOfCharacter(id, playerModels);
}

void GaragePlayerAnimator::DeactivateAll() {
  for (zq_PlayerModel& body : playerModels) body.Object().SetActive(false);
}

void GaragePlayerAnimator::ActivateModel(int index) {
  // An index without a body leaves the previous holder, gun and modelIndex in place.
  if (index < 0 || index >= std::ssize(playerModels)) return;
  zq_PlayerModel& body = playerModels[index];
  body.Object().SetActive(true);
  Arm(body);
  // Both are set before SetCustomization, which reads them.
  holder = body.CustomiztionHolder;
  modelIndex = index;
  SetCustomization();
}

void GaragePlayerAnimator::Arm(zq_PlayerModel& body) {
  WeaponSpawner& spawner = body.Object().Get<WeaponSpawner>();
  // The reference is cleared along with the old guns, so the early returns below leave none to a
  // destroyed gun.
  spawner.DestroyGuns();
  weapon = {};
  const auto* gun = HuntingGunsSettings::Instance().FindById(PlayerInfo::CurrentGun());
  if (!gun) return;
  const Ref<SceneObject> model = spawner.SpawnWeapon(gun->id, gun->CurrentSkinIndex());
  if (!model) return;
  weapon = model->Get<ThirdPersonWeapon>();
  StandAtEase(body.m_Animator, weapon->type);
}

void GaragePlayerAnimator::SetCustomization() {
  // A missing holder is an error here, whereas trying an item on without one does nothing.
  if (!holder) return Log::Error("{0} has no customization holder", Object().name);
  holder->SetCustomization(modelIndex);
}

void GaragePlayerAnimator::SetCustomization(int group, int item) {
  if (holder) holder->SetCustomization(group, item);
}

void GarageHandMecanim::OnCreate() { animator = Object().Get<Animator>(); }

void GarageHandMecanim::OnInverseKinematics() {
  if (!PlayerAnim->Weapon()) return;
  const Pose hand = PlayerAnim->HandPose();
  animator->SetLeftHand({hand.position, 1, hand.rotation, 1});
}

}  // namespace tarvik
