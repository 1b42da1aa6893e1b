/*
 * Checks two ways of changing looks and how character bodies are identified. A holder passes ids
 * to its groups by position, and each group turns its id into an active child object or a material
 * in one renderer slot. Skins go by a part's primary or secondary role and must not leak into the
 * material the parts started with. Bodies are looked up by id, while their team comes from the
 * object's tag.
 */
#include <gmock/gmock.h>

#include "data/catalogs/character_settings.h"
#include "data/customization/customiztion_holder.h"
#include "data/customization/skinnable_renderer.h"
#include "data/customization/zq_player_model.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using CustomizationTest = EngineTest;

TEST_F(CustomizationTest, AHolderDressesItsSlotsInOrder) {
  SceneObject& body = SceneObject::Create("Body");
  auto& hats = body.Add<ItemCustomizationGroup>();
  for (const char* name : {"Cap", "Hood", "Fur"}) hats.customItems.push_back(body.AddChild(name));
  auto& renderer = body.Add<MeshRenderer>();
  auto& jackets = body.Add<MaterialCustomiztionGroup>();
  jackets.linkedRenderer = renderer;
  jackets.materialIndex = 1;
  jackets.materials = {Material::Lit(kRed), Material::Lit(kBlue)};
  auto& holder = body.Add<CustomiztionHolder>();
  holder.groups = {hats, jackets};
  const auto worn = [&] {
    std::string names;
    // Joins the names of the active hats, so an empty string means that none is shown and two
    // active hats would show up as a joined name.
    for (SceneObject& hat : hats.customItems) names += hat.IsActive() ? hat.name : "";
    return std::pair(names, renderer.SharedMaterial(1)->GetColor(Material::kColor));
  };
  using testing::Pair;

  // Ids go to groups by position: 2 picks Fur, 1 picks blue, and the third id has no group and is
  // ignored.
  holder.CustomizeAllGroups({2, 1, 1});
  EXPECT_THAT(worn(), Pair("Fur", kBlue));
  // An id past the three hats hides them all. The jackets get no id here and keep blue.
  holder.CustomizeAllGroups({5});
  EXPECT_THAT(worn(), Pair("", kBlue));
  // A material slot cannot be left bare as the hats can, so 9, beyond two jackets, ends on the
  // first one, red.
  holder.SetCustomization(1, 9);
  EXPECT_THAT(worn(), Pair("", kRed));

  const auto& character = CharacterSettings::Instance().characters[1];
  // The single-argument call below takes a character index and reads the ids saved for that
  // character, so the saved 1 brings back Hood.
  character.customizationGroups[0].SetCurrentID(character.id, 1);
  holder.SetCustomization(1);
  EXPECT_THAT(worn(), Pair("Hood", kRed));
  EXPECT_EQ(renderer.SharedMaterial(0), Material::Default());
  EXPECT_THROW(holder.SetCustomization(2, 0), std::out_of_range);
}

TEST_F(CustomizationTest, ASkinPaintsOnlyThisGunAndSparesSlotsItHasNothingFor) {
  for (const char* name : {"wood", "steel", "camo"}) {
    Resources::Add<Texture>(name, [=] { return std::make_shared<Texture>(1, 1, kWhite, name); });
  }
  const auto shared = Material::Lit();
  const auto addPart = [&](SceneObject& gun, const char* name) -> SkinnableRenderer& {
    // The parts are inactive, so a skin has to reach hidden objects as well.
    SceneObject& part = gun.AddChild(name).SetActive(false);
    part.Add<MeshRenderer>(nullptr, shared);
    return part.Add<SkinnableRenderer>();
  };
  SceneObject& gun = SceneObject::Create("Gun");
  SkinnableRenderer& stock = addPart(gun, "Stock");
  SkinnableRenderer& barrel = addPart(gun, "Barrel");
  barrel.secondary = true;
  SceneObject& other = SceneObject::Create("OtherGun");
  SkinnableRenderer& otherStock = addPart(other, "Stock");

  SkinnableRenderer::ApplySkin(
      gun, {.texture = {"wood"}, .secondary = true, .secondaryTexture = {"steel"}});
  // Without the secondary flag the second texture is ignored: the stock turns from wood to camo,
  // but the barrel keeps steel.
  SkinnableRenderer::ApplySkin(gun, {.texture = {"camo"}, .secondaryTexture = {"camo"}});
  EXPECT_EQ(stock.SkinnedTexture()->name, "camo");
  EXPECT_EQ(barrel.SkinnedTexture()->name, "steel");
  // The parts began with one common material. Painting it directly would have changed the other
  // gun too.
  EXPECT_FALSE(shared->GetTexture(Material::kMainTexture));
  EXPECT_FALSE(otherStock.SkinnedTexture());

  // Guns in one paint share its material, and so are drawn together.
  SkinnableRenderer::ApplySkin(other, {.texture = {"camo"}});
  EXPECT_EQ(otherStock.SkinnedTexture()->name, "camo");
  const auto materialOf = [](SkinnableRenderer& part) {
    return part.Object().Get<Renderer>()->SharedMaterial();
  };
  EXPECT_EQ(materialOf(otherStock), materialOf(stock));
  EXPECT_NE(materialOf(barrel), materialOf(stock));
}

TEST_F(CustomizationTest, BodiesAreFoundByIdAndTakeTheirTeamFromTheirTag) {
  std::vector<Ref<zq_PlayerModel>> bodies;
  for (const char* tag : {"Police", "Gang", "Untagged"}) {
    SceneObject& body = SceneObject::Create("Body");
    body.tag = tag;
    bodies.emplace_back(body.Add<zq_PlayerModel>())->id = tag;
  }
  EXPECT_EQ(CharacterSettings::IndexOfCharacter("Gang", bodies), 1);
  EXPECT_EQ(CharacterSettings::IndexOfCharacter(std::nullopt, bodies), -1);
  EXPECT_EQ(bodies[0]->Team(), Team::Police);
  EXPECT_EQ(bodies[1]->Team(), Team::Gang);
  EXPECT_EQ(bodies[2]->Team(), Team::Default);
}

}  // namespace
}  // namespace tarvik
