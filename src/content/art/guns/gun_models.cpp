/*
 * Turns a gun's design into scene objects. BuildGunModel hangs the metal on the gun itself and the
 * moving or skinned parts on children, then adds empty children that mark points such as the
 * muzzle. AddFarLook takes that finished model and draws the same design again as one simpler
 * mesh. Both project the skin in the gun's space, so its pattern stays in place between them.
 */
#include "content/art/guns/gun_models.h"

#include "content/art/guns/gun_designs.h"
#include "content/art/guns/gun_parts.h"
#include "content/art/guns/gun_skins.h"
#include "data/customization/skinnable_renderer.h"

namespace tarvik {
namespace {

using GunParts::kBore;

/// A child that turns about `pivot`, drawn in the gun's space.
MeshRenderer& AddPart(SceneObject& gun, const GunDesign& design, std::string name, Vec3 pivot,
                      const DrawMesh& draw) {
  // The child already stands at `pivot`, so the mesh is moved back by it, or the part would be
  // offset twice. Projecting before the move lets the skin run on across parts with different
  // pivots.
  return AddMesh(gun.AddChild(std::move(name), pivot), design.name, [&](MeshBuilder& mesh) {
    mesh.Group([&] { draw(mesh); }).ProjectUvs(kSkinTileSize).Move(-pivot);
  });
}

std::shared_ptr<Material> FactoryPaint(const GunDesign& design, GunKind kind) {
  // The key carries the design's name because the texture depends on the kind.
  return Cached<Material>(design.name + "/Factory paint", [&] {
    const std::shared_ptr<Material> material = Material::Lit();
    material->SetTexture(Material::kMainTexture, GunSkinTexture(kind, GunPaint::Factory));
    return material;
  });
}

/// The renderer's slot `index` takes the gun's skin.
void MakeSkinnable(MeshRenderer& renderer, const GunDesign& design, GunKind kind, int index = 0) {
  // Both lines must name the same slot, so that a later skin replaces the factory paint and not
  // another material.
  renderer.SetMaterial(FactoryPaint(design, kind), index);
  renderer.Object().Add<SkinnableRenderer>().materialIndex = index;
}

}  // namespace

GunModel BuildGunModel(SceneObject& parent, GunKind kind) {
  const GunDesign design = DesignOf(kind);
  SceneObject& gun = parent.AddChild("Gun");
  AddMesh(gun, design.name, design.metal);
  MakeSkinnable(AddPart(gun, design, "Stock", kZero, design.furniture), design, kind);
  MeshRenderer& bolt = AddPart(gun, design, "Bolt", kUp * kBore, design.bolt);
  if (design.skinnedBolt) MakeSkinnable(bolt, design, kind);
  // The left hand lies under the fore-end with its palm up.
  const Pose leftHand{design.foreGrip + Vec3(-0.045f, -0.06f, -0.09f), Euler(-18, 35, 70)};
  // The ejection point's x of 0.03 lies outside the widest port side, 0.021, so it is clear of the
  // receiver.
  return {
      .body = gun,
      .bolt = bolt.Object(),
      .magazine = AddPart(gun, design, "Magazine", design.magazineBase, design.magazine).Object(),
      .muzzle = gun.AddChild("Muzzle", {0, kBore, design.muzzle}),
      .ejection = gun.AddChild("Ejection", {0.03f, kBore, design.ejection}),
      .foreGrip = gun.AddChild("ForeGrip", leftHand.position, leftHand.rotation),
      .sight = gun.AddChild("Sight", design.sight)};
}

void AddFarLook(const GunModel& model, GunKind kind) {
  const GunDesign design = DesignOf(kind);
  const auto skinned = [&](MeshBuilder& mesh, const DrawMesh& draw) {
    mesh.Group([&] { draw(mesh); }).ProjectUvs(kSkinTileSize);
  };
  // What is thinner than a barrel is lost from afar; the barrel itself makes the outline, and is
  // drawn again as a plain rod.
  constexpr float kSmallest = 0.045f, kBarrelRadius = 0.012f;
  MeshRenderer& far = AddFarLook(
      model.body, design.name, kZero,
      [&](MeshBuilder& mesh) {
        // The order decides the materials: what comes before NextPart is slot 0, what follows is
        // slot 1 and takes the skin. The bolt is drawn in exactly one of them.
        design.metal(mesh);
        mesh.Paint(GunParts::kBlued)
            .Cylinder({0, kBore, 0}, {0, kBore, design.muzzle}, kBarrelRadius, 4);
        design.magazine(mesh);
        if (!design.skinnedBolt) design.bolt(mesh);
        mesh.NextPart();
        skinned(mesh, design.furniture);
        if (design.skinnedBolt) skinned(mesh, design.bolt);
      },
      kSmallest);
  MakeSkinnable(far, design, kind, 1);
}

void BuildSpentCase(SceneObject& object, GunKind kind) {
  const GunDesign design = DesignOf(kind);
  // The shotgun's shell takes no length; the other kinds differ by theirs, from 0.045 to 0.09, so
  // each design has its own key.
  object.Add<MeshRenderer>(CachedMesh(design.name + "/Case", [&](MeshBuilder& mesh) {
    if (kind == GunKind::Shotgun) {
      GunParts::ShotShell(mesh);
    } else {
      GunParts::RifleCase(mesh, design.caseLength);
    }
  }));
}

}  // namespace tarvik
