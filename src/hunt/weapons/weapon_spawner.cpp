/*
 * Spawns a catalog gun's third-person model under the character's hand, placed by this character's
 * own table, and tells the body animator which weapon is held.
 */
#include "hunt/weapons/weapon_spawner.h"

#include <algorithm>

#include "hunt/weapons/gun_handdle.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"

namespace tarvik {

void ThirdPersonWeapon::Shoot() {
  fireParticle->SetActive(false).SetActive(true);
  audioSource->Stop();
  audioSource->Play(fire);
}

Ref<SceneObject> WeaponSpawner::SpawnWeapon(std::string_view id, int skinID) {
  const auto data = std::ranges::find(spawnDatas, id, &WeaponSpawnData::id);
  const HuntingGunsSettings::GunState* gun = HuntingGunsSettings::Instance().FindById(id);
  // Both are needed: the catalog gives the model and the table its pose.
  if (data == spawnDatas.end() || !gun) {
    Log::Error("{0} has no gun with the id {1}", Object().name, id);
    return {};
  }
  SceneObject& model = Instantiate(gun->TPTemplate.Load(), parent);
  model.SetLocalPosition(data->localPosition)
      .SetLocalRotation(Euler(data->localRotation))
      .SetLocalScale(data->localScale);
  if (skinID < 0 || skinID >= std::ssize(gun->skins)) {
    Log::Error(Object().name + " has wrong skin ID");
    skinID = 0;
  }
  // A wrong skin id has become the first skin; a gun without skins gets none, and the model is
  // returned either way.
  if (!gun->skins.empty()) GunHanddle::SetSkin(model, gun->skins[skinID]);
  return model;
}

void WeaponSpawner::DestroyGuns() {
  for (ThirdPersonWeapon& gun : parent->GetAllInChildren<ThirdPersonWeapon>(Inactive::Include))
    gun.Object().Destroy();
}

void SetBodyWeapon(Animator& animator, WeaponType type) {
  const int value = static_cast<int>(type);
  animator.SetInt("GunType", value);
  animator.SetFloat("BodyValue", value);
  // One value is 1 and the rest 0: Sniper, number 3, sets BodyValue3 alone. A type added after
  // Machete needs this bound moved.
  for (int digit = 0; digit <= static_cast<int>(WeaponType::Machete); ++digit) {
    animator.SetFloat(Format("BodyValue{0}", digit), digit == value);
  }
}

}  // namespace tarvik
