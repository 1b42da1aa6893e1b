#include "content/templates/character_templates.h"

#include <algorithm>

#include "content/art/catalog_art.h"
#include "data/catalogs/character_settings.h"
#include "data/customization/zq_player_model.h"
#include "hunt/weapons/weapon_spawner.h"
#include "platform/core/errors.h"

namespace tarvik {

std::vector<Ref<zq_PlayerModel>> BuildArmedBodies(SceneObject& parent) {
  std::vector<Ref<zq_PlayerModel>> bodies;
  for (const CharacterSettings::CharacterState& character :
       CharacterSettings::Instance().characters) {
    const auto looks = std::ranges::find_if(
        kCharacterModels, [&](const auto& model) { return character.id == model.id; });
    if (looks == std::end(kCharacterModels))
      throw FatalError("no body for the character " + character.id);
    const CharacterModel body = BuildCharacterModel(parent, looks->kind);
    body.model->id = character.id;
    WeaponSpawner& spawner = body.model->Object().Add<WeaponSpawner>();
    spawner.parent = body.gunHolder;
    for (const auto& gun : kGunModels) spawner.spawnDatas.push_back({.id = gun.id});
    bodies.push_back(body.model);
  }
  return bodies;
}

}  // namespace tarvik
