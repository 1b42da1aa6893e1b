/*
 * Builds character bodies out of the catalog: one for the seat that the player takes, or one for
 * each character with a weapon spawner beside it. Both ways go through `BuildBody`, which finds
 * the model by the character's id. An id without a model ends in a `FatalError`, so the catalog
 * and the model table must hold the same ids.
 */
#include "content/templates/character_templates.h"

#include <algorithm>

#include "content/art/catalog_art.h"
#include "data/catalogs/character_settings.h"
#include "data/customization/customiztion_holder.h"
#include "data/customization/zq_player_model.h"
#include "data/save/player_info.h"
#include "hunt/weapons/weapon_spawner.h"
#include "platform/animation/animator.h"
#include "platform/core/errors.h"

namespace tarvik {

namespace {

CharacterModel BuildBody(SceneObject& parent, const std::string& id) {
  const auto looks =
      std::ranges::find_if(kCharacterModels, [&](const auto& model) { return id == model.id; });
  if (looks == std::end(kCharacterModels)) throw FatalError("no body for the character " + id);
  const CharacterModel body = BuildCharacterModel(parent, looks->kind);
  body.model->id = id;
  return body;
}

}  // namespace

void SeatChosenCharacter(SceneObject& seat) {
  constexpr int kDriving = 2;
  const CharacterSettings& catalog = CharacterSettings::Instance();
  const auto* chosen = catalog.FindById(PlayerInfo::CurrentCharacter());
  // An id that the catalog doesn't know falls back on index 0. The same index then picks both the
  // body and its customization, so the two must share one numbering.
  const int index = chosen ? chosen->index : 0;
  zq_PlayerModel& model = BuildBody(seat, catalog.characters.at(index).id).model;
  model.CustomiztionHolder->SetCustomization(index);
  model.m_Animator->SetInt("Vehicle", kDriving);
}

std::vector<Ref<zq_PlayerModel>> BuildArmedBodies(SceneObject& parent) {
  std::vector<Ref<zq_PlayerModel>> bodies;
  for (const CharacterSettings::CharacterState& character :
       CharacterSettings::Instance().characters) {
    const CharacterModel body = BuildBody(parent, character.id);
    WeaponSpawner& spawner = body.model->Object().Add<WeaponSpawner>();
    spawner.parent = body.gunHolder;
    for (const auto& gun : kGunModels) spawner.spawnDatas.push_back({.id = gun.id});
    bodies.push_back(body.model);
  }
  return bodies;
}

}  // namespace tarvik
