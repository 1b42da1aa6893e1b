/*
 * Registers models, gun skins and pictures with Resources under names made from folder and id.
 * RegisterCatalogArt walks the model tables, and the helpers hand over a maker for each entry
 * instead of finished art. A model and its picture come from the same build function, so the two
 * cannot drift apart. Guns go through AddGun instead, because each of their skins needs a texture
 * and a picture of its own.
 */
#include "content/art/catalog_art.h"

#include <span>

#include "content/art/art_cache.h"
#include "content/art/characters/character_bodies.h"
#include "content/art/guns/gun_skins.h"
#include "content/art/guns/trap_model.h"
#include "data/customization/skinnable_renderer.h"
#include "platform/render/picture.h"
#include "platform/scene/resources.h"

namespace tarvik {
namespace {

using Build = std::function<void(SceneObject&)>;

constexpr PictureOptions kGunPicture{
    .width = 896, .height = 336, .viewAngles = {6, 266, 0}, .margin = 0.03f};
constexpr PictureOptions kVehiclePicture{.width = 384, .height = 256};
constexpr PictureOptions kClothesPicture{.viewAngles = {18, 215, 0}, .margin = 0.08f};

void AddPicture(const std::string& name, const Build& build, const PictureOptions& options) {
  // Captured by value, because the maker can run after the arguments are gone.
  Resources::Add<Texture>("Icons/" + name, [=] { return PictureOf({name, build}, options); });
}

void AddModel(const std::string& name, const Build& build, const PictureOptions& options) {
  Resources::AddTemplate("Models/" + name, build);
  AddPicture(name, build, options);
}

void AddGun(const std::string& id, GunKind kind) {
  Resources::AddTemplate("Models/Guns/" + id,
                         [=](SceneObject& root) { BuildGunModel(root, kind); });
  const CatalogModel<GunPaint> skins[] = {{"factory", GunPaint::Factory},
                                          {"woodland", GunPaint::Woodland},
                                          {"winter", GunPaint::Winter}};
  for (const CatalogModel<GunPaint>& skin : skins) {
    const std::string name = id + "/" + skin.id;
    Resources::Add<Texture>("Skins/" + name, [=] { return GunSkinTexture(kind, skin.kind); });
    // A skin changes textures alone, so the gun keeps one template and is built and repainted just
    // for each picture.
    const auto painted = [=](SceneObject& root) {
      for (const auto& slot :
           BuildGunModel(root, kind).body->GetAllInChildren<SkinnableRenderer>()) {
        slot->SetSkinnedTexture(GunSkinTexture(kind, skin.kind));
      }
    };
    AddPicture("Guns/" + name, painted, kGunPicture);
  }
}

/// The first item of a group is also its tab.
void AddClothing(const std::string& group, const std::string& id, bool isFirst,
                 const DrawMesh& draw, Color dye = kWhite) {
  const auto build = [=](SceneObject& root) {
    // AddMesh caches by the child's name, so ids have to differ within a group, or the second item
    // would show the first one's shape.
    AddMesh(root.AddChild(id), "Shop " + group, draw, Material::Lit(dye));
  };
  AddPicture("Items/" + group + "/" + id, build, kClothesPicture);
  if (isFirst) AddPicture("Groups/" + group, build, kClothesPicture);
}

void AddDyed(const std::string& group, std::span<const Wardrobe::Dye> dyes,
             void (*draw)(MeshBuilder&, const Wardrobe::Physique&)) {
  // Taken by reference, since the first dye is known by its address, which a copy would not share.
  for (const Wardrobe::Dye& dye : dyes) {
    AddClothing(
        group, dye.id, &dye == dyes.data(), [=](MeshBuilder& mesh) { draw(mesh, {}); }, dye.color);
  }
}

void AddWardrobe() {
  const DrawMesh bareHead = [](MeshBuilder& mesh) {
    DrawHead(mesh, LooksOf(CharacterKind::Ranger));
  };
  for (const Wardrobe::Hat& hat : Wardrobe::kHats) {
    // A hat without a draw function shows the ranger's bare head, so its entry still gets a
    // picture.
    AddClothing("hat", hat.id, &hat == Wardrobe::kHats.data(), hat.draw ? hat.draw : bareHead);
  }
  AddDyed("jacket", Wardrobe::kJackets, Wardrobe::Jacket);
  AddDyed("trousers", Wardrobe::kTrousers, Wardrobe::Trousers);
}

// The array's size and the builder's return type are deduced, so one template serves cars,
// trailers and characters. What the builder returns is dropped.
template <class Kind, size_t count, class Model>
void AddModels(const std::string& folder, const CatalogModel<Kind> (&models)[count],
               Model (*build)(SceneObject&, Kind), const PictureOptions& options) {
  for (const CatalogModel<Kind>& model : models) {
    AddModel(
        folder + "/" + model.id, [=](SceneObject& root) { build(root, model.kind); }, options);
  }
}

}  // namespace

void RegisterCatalogArt() {
  for (const CatalogModel<GunKind>& gun : kGunModels) AddGun(gun.id, gun.kind);
  AddModel("Trap", BuildTrapModel, {.width = 384, .viewAngles = {42, 200, 0}});
  AddModels("Cars", kCarModels, BuildCarModel, kVehiclePicture);
  AddModels("Trailers", kTrailerModels, BuildTrailerModel, kVehiclePicture);
  AddModels("Characters", kCharacterModels, BuildCharacterModel, kClothesPicture);
  AddWardrobe();
}

}  // namespace tarvik
