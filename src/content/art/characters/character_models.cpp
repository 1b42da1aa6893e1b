/*
 * Assembles a character in the scene: joint objects, skinned mesh, hats, dyes, animator, player
 * model and gun holder. The bones are built first, because the hats hang from the head, the
 * animator moves the limbs and the gun holder sits in the right hand. Meshes and dye materials are
 * fetched from a cache by name, so characters that look alike can share them.
 */
#include "content/art/characters/character_models.h"

#include <span>

#include "content/art/art_cache.h"
#include "content/art/characters/character_bodies.h"
#include "content/art/characters/character_motion.h"
#include "content/art/characters/character_rig.h"
#include "data/customization/customiztion_holder.h"
#include "data/customization/zq_player_model.h"
#include "platform/animation/animator.h"
#include "platform/core/format.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace tarvik {
namespace {

using namespace CharacterRig;
using Bones = std::vector<Ref<SceneObject>>;

/// Puts the gun away while its owner sits in a vehicle.
class GunStower : public Component {
 public:
  Ref<Animator> animator;
  Ref<SceneObject> gunHolder;

 private:
  // Riding (1) and driving (2) both hide the gun. The component sits on the body, not on the
  // holder that it switches off.
  void OnLateFrame() override { gunHolder->SetActive(animator->GetInt("Vehicle") == 0); }
};

Bones BuildBones(SceneObject& body) {
  Bones bones;
  // A parent has to come before its children in kJoints, since its object is looked up here.
  // Places are in the body's space, so the parent's is subtracted: a joint at height 1.5 under one
  // at 1.2 gets 0.3. The result keeps the order of kJoints, which lets a bone's number index it.
  for (const Joint& joint : kJoints) {
    bones.push_back(joint.parent < 0 ? body.AddChild(joint.name, joint.place)
                                     : bones[joint.parent]->AddChild(
                                           joint.name, joint.place - PlaceOf(joint.parent)));
  }
  return bones;
}

Animator& AddAnimator(SceneObject& body, const Bones& bones) {
  Animator& animator = body.Add<Animator>().SetGraph(CharacterGraph());
  animator.chest = bones[Chest];
  animator.head = bones[Head];
  animator.rightArm = {bones[RightArm], bones[RightForearm], bones[RightHand], {0.6f, -1, -0.2f}};
  animator.leftArm = {bones[LeftArm], bones[LeftForearm], bones[LeftHand], {-0.6f, -1, -0.2f}};
  // With "IsGrounded" at 0 the legs would go to the jump, and with "CrouchToStand" below 0.5 to
  // the crouch.
  animator.SetBool("IsGrounded", true);
  animator.SetFloat("CrouchToStand", 1);
  return animator;
}

CustomizationGroup& AddHats(SceneObject& head) {
  auto& group = head.Add<ItemCustomizationGroup>();
  for (const Wardrobe::Hat& hat : Wardrobe::kHats) {
    // A hat without a drawing still takes an empty entry, so the indices of the group match those
    // of kHats.
    Ref<SceneObject>& item = group.customItems.emplace_back();
    if (!hat.draw) continue;
    // Hats are drawn in the body's space; the negative offset cancels the place of the head.
    item = head.AddChild(hat.id, -PlaceOf(Head));
    AddMesh(item, "Hat", hat.draw);
  }
  return group;
}

/// From afar the dyes are painted on, so that the body takes one draw call.
std::shared_ptr<Mesh> FarBody(const CharacterLooks& looks, const SkinnedRenderer& skin) {
  const auto dye = [&](int part) {
    // A renderer with fewer materials falls back to its last one: with a single material both dyes
    // come from slot 0.
    const int slot = std::min(part, skin.MaterialCount() - 1);
    return skin.SharedMaterial(slot)->GetColor(Material::kColor, kWhite);
  };
  const Dyes dyes{dye(1), dye(2)};
  // The name is the cache key, so it has to hold everything that changes the mesh: the character
  // and both dyes.
  const std::string name =
      Format("{0} {1} {2} {3} {4} {5} {6}", looks.name, dyes.jacket.r, dyes.jacket.g, dyes.jacket.b,
             dyes.trousers.r, dyes.trousers.g, dyes.trousers.b);
  // A hunter's limbs are thinner than what a car may lose, and yet make his outline.
  constexpr float kSmallest = 0.05f;
  return CachedFarMesh(
      name, [&](MeshBuilder& mesh) { DrawCharacter(mesh, looks, dyes); }, kSmallest);
}

CustomizationGroup& AddDyes(Renderer& skin, int part, std::span<const Wardrobe::Dye> dyes) {
  auto& group = skin.Object().Add<MaterialCustomiztionGroup>();
  group.linkedRenderer = skin;
  group.materialIndex = part;
  // Hunters in one dye share its material, and so a draw call.
  for (const Wardrobe::Dye& dye : dyes) {
    const std::string name = Format("Dye {0} {1} {2}", dye.color.r, dye.color.g, dye.color.b);
    group.materials.push_back(Cached<Material>(name, [&] { return Material::Lit(dye.color); }));
  }
  return group;
}

}  // namespace

CharacterModel BuildCharacterModel(SceneObject& parent, CharacterKind kind) {
  const CharacterLooks& looks = LooksOf(kind);
  SceneObject& body = parent.AddChild(looks.name);
  body.tag = "Default";
  const Bones bones = BuildBones(body);
  auto& skin = body.Add<SkinnedRenderer>(
      CachedMesh(looks.name, [&](MeshBuilder& mesh) { DrawCharacter(mesh, looks); }));
  skin.farMesh = [&looks](const SkinnedRenderer& near) { return FarBody(looks, near); };
  skin.farDistance = kFarLookDistance;
  skin.SetBones(bones);

  auto& holder = body.Add<CustomiztionHolder>();
  holder.groups = {AddHats(bones[Head]), AddDyes(skin, 1, Wardrobe::kJackets),
                   AddDyes(skin, 2, Wardrobe::kTrousers)};
  // One index for each group, in the order of `groups`: hat, jacket, trousers. The groups must be
  // in place before this call.
  holder.CustomizeAllGroups({0, 0, 0});

  auto& model = body.Add<zq_PlayerModel>();
  model.id = looks.id;
  model.ModelName = looks.name;
  model.CustomiztionHolder = holder;
  model.m_Animator = AddAnimator(body, bones);
  model.Preview = Resources::Load<Texture>("Icons/Characters/" + model.id);

  auto& stower = body.Add<GunStower>();
  stower.animator = model.m_Animator;
  // Torso::Hold subtracts this same offset to find the wrist, so the gun lands where a clip wants
  // it.
  stower.gunHolder = bones[RightHand]->AddChild("GunHolder", kGripInHand);
  return {model, stower.gunHolder};
}

}  // namespace tarvik
