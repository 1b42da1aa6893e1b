/*
 * Holds the art against the catalogs that name it: guns and skins, characters and their items,
 * cars and trailers. The fixture registers the art anew for each test; models then come from
 * Resources by path, or straight from a build function through Make. The loops run over the
 * settings or the model tables, so a new entry there is tested with no change here. Poses follow
 * animator parameters, and need Step or Simulate before they are measured.
 */
#include "content/art/catalog_art.h"

#include <set>

#include "content/art/guns/gun_view.h"
#include "content/templates/gun_templates.h"
#include "data/catalogs/cars_settings.h"
#include "data/catalogs/character_settings.h"
#include "data/catalogs/hunting_guns_settings.h"
#include "data/customization/customiztion_holder.h"
#include "data/customization/skinnable_renderer.h"
#include "data/customization/zq_player_model.h"
#include "platform/animation/animator.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

class CatalogArt : public EngineTest {
 protected:
  CatalogArt() { RegisterCatalogArt(); }

  // Both types are deduced from the build function. A given parent is itself handed to that
  // function, so a driver is built at the seat and a gun in the holder; without one, a fresh
  // object is made.
  template <class Model, class Kind>
  Model Make(Model (*build)(SceneObject&, Kind), Kind kind, Ref<SceneObject> parent = {}) {
    Model model;
    // The lambda returns nothing, so the model is carried out through the captured variable.
    BuildWhole([&] { model = build(parent ? *parent : SceneObject::Create("Model"), kind); });
    return model;
  }

  Animator& AnimatorOf(const CharacterModel& character) {
    character.model->m_Animator->alwaysAnimate = true;
    return character.model->m_Animator;
  }

  /// Round the posed body, in the world.
  Bounds Outline(const CharacterModel& character) {
    // The baked vertices are in the body's own space, so the bounds are moved to the world
    // afterwards. A turned body may get a box somewhat larger than itself.
    Mesh posed;
    character.model->Object().Get<SkinnedRenderer>()->Bake(posed);
    return posed.LocalBounds().Transformed(character.model->Object().Matrix());
  }
};

TEST_F(CatalogArt, EveryGunTakesEachOfItsSkins) {
  for (const auto& gun : HuntingGunsSettings::Instance().guns) {
    SceneObject& model = Instantiate(Resources::LoadTemplate("Models/Guns/" + gun.id));
    const Ref<SkinnableRenderer> slot = model.GetInChildren<SkinnableRenderer>();
    std::shared_ptr<Texture> before;
    for (const auto& skin : gun.skins) {
      SkinnableRenderer::ApplySkin(model, skin);
      // Each skin is held against the one before it. The first meets an empty pointer, so it only
      // has to have a texture.
      EXPECT_TRUE(slot->SkinnedTexture() && slot->SkinnedTexture() != before) << gun.id;
      EXPECT_TRUE(skin.icon.Load()) << skin.icon.path;
      before = slot->SkinnedTexture();
    }
  }
}

TEST_F(CatalogArt, AGunThatOthersCarryWearsItsSkinFromAfar) {
  RegisterGunTemplates();
  for (const auto& gun : HuntingGunsSettings::Instance().guns) {
    SceneObject& held = Instantiate(Resources::LoadTemplate("HeldGuns/" + gun.id));
    const Ref<MeshRenderer> far = held.FindDescendant("FarLook")->Get<MeshRenderer>();
    int nearTriangles = 0;
    for (const MeshRenderer& near : held.GetAllInChildren<MeshRenderer>()) {
      // The far look is one of the children too, and would swell the sum it is measured against.
      if (near.detail.isFar) continue;
      EXPECT_TRUE(near.detail.anchor) << gun.id;
      nearTriangles += near.mesh->TriangleCount();
    }
    EXPECT_TRUE(far->detail.isFar);
    // Whole-number division: 1001 near triangles allow the far mesh 499 at most.
    EXPECT_LT(far->mesh->TriangleCount(), nearTriangles / 2) << gun.id;
    const SkinnableRenderer& farSkin = far->Object().Get<SkinnableRenderer>();
    const SkinnableRenderer& nearSkin = *held.GetInChildren<SkinnableRenderer>();
    for (const auto& skin : gun.skins) {
      // One call on the root must dress both looks, or the gun would change its skin with
      // distance.
      SkinnableRenderer::ApplySkin(held, skin);
      EXPECT_EQ(farSkin.SkinnedTexture(), nearSkin.SkinnedTexture()) << gun.id;
    }
  }
}

TEST_F(CatalogArt, EveryCharacterWearsEachItemOfItsGroups) {
  for (const auto& character : CharacterSettings::Instance().characters) {
    SceneObject& root = Instantiate(Resources::LoadTemplate("Models/Characters/" + character.id));
    const zq_PlayerModel& model = root.GetInChildren<zq_PlayerModel>();
    EXPECT_EQ(model.id, character.id);
    // Lists the addresses of the renderers and their materials, so an item shows up whether it
    // adds a model or swaps a material.
    const auto worn = [&] {
      std::vector<const void*> parts;
      for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
        parts.push_back(renderer.Get());
        for (int i = 0; i < renderer->MaterialCount(); ++i)
          parts.push_back(renderer->SharedMaterial(i).get());
      }
      return parts;
    };
    for (size_t group = 0; group < character.customizationGroups.size(); ++group) {
      const auto& items = character.customizationGroups[group].customizations;
      std::set<std::vector<const void*>> outfits;
      for (size_t item = 0; item < items.size(); ++item) {
        // Groups done earlier keep their last item. That doesn't blur the count, as they stay the
        // same while this group changes.
        model.CustomiztionHolder->SetCustomization(group, item);
        outfits.insert(worn());
        EXPECT_TRUE(items[item].icon.Load()) << items[item].icon.path;
      }
      // The set merges equal outfits, so a smaller count means that two items look alike.
      EXPECT_EQ(outfits.size(), items.size()) << character.id << " group " << group;
    }
  }
}

TEST_F(CatalogArt, AFarCharacterIsOnePartInTheDyesHeWears) {
  for (const auto& character : CharacterSettings::Instance().characters) {
    SceneObject& root = Instantiate(Resources::LoadTemplate("Models/Characters/" + character.id));
    const zq_PlayerModel& model = root.GetInChildren<zq_PlayerModel>();
    const SkinnedRenderer& skin = model.Object().Get<SkinnedRenderer>();
    std::set<const Mesh*> looks;
    size_t outfits = 0;
    for (size_t group = 0; group < character.customizationGroups.size(); ++group) {
      for (size_t item = 0; item < character.customizationGroups[group].customizations.size();
           ++item) {
        model.CustomiztionHolder->SetCustomization(group, item);
        const std::shared_ptr<Mesh> far = skin.farMesh(skin);
        EXPECT_EQ(far->PartCount(), 1);
        EXPECT_LT(far->TriangleCount(), skin.mesh->TriangleCount() / 2);
        // Kept by address, so outfits that share a far mesh count as one look.
        looks.insert(far.get());
        ++outfits;
      }
      // Back to the first item, so that no look mixes changes from two groups.
      model.CustomiztionHolder->SetCustomization(group, 0);
    }
    // Hats are models of their own; every other item dyes the body.
    const size_t hats = character.customizationGroups[0].customizations.size();
    // This sum fits two groups of dyes, whose first items share one look. With 4 hats and groups
    // of 3 and 5 dyes, 12 outfits give 1 + 2 + 4 = 7 looks, which is 12 - 4 - 1. A third group of
    // dyes would take off one more.
    EXPECT_EQ(looks.size(), outfits - hats - 1) << character.id;
  }
}

TEST_F(CatalogArt, ACharacterFollowsItsAnimatorParameters) {
  const CharacterModel character = Make(BuildCharacterModel, CharacterKind::Ranger);
  // Built in the character's holder, so the muzzle's direction tells where his hands point the
  // gun.
  const GunModel gun = Make(BuildGunModel, GunKind::BoltRifle, character.gunHolder);
  Animator& animator = AnimatorOf(character);
  // Each parameter keeps its value after the call, so the order of the checks below matters: he is
  // still crouched when he aims. The wait lets the pose settle, and the lowest point must stay
  // near the ground in each of them.
  const auto heightWith = [&](const char* parameter, float value) {
    animator.SetFloat(parameter, value);
    Simulate(1.5f);
    EXPECT_NEAR(Outline(character).min.y, 0, 0.15f) << parameter;
    return Outline(character).max.y;
  };
  EXPECT_NEAR(heightWith("MovementSpeed", 0), 1.8f, 0.05f);
  EXPECT_LT(gun.muzzle->Forward().y, -0.2f);
  EXPECT_LT(heightWith("CrouchToStand", 0), 1.5f);
  // Called for its effect and its ground check; the height itself isn't judged.
  heightWith("IsUsingWeapon", 1);
  EXPECT_TRUE(Near(gun.muzzle->Forward(), kForward, 0.02f));
  EXPECT_LT(heightWith("IsDead", 1), 0.5f);
}

TEST_F(CatalogArt, ADriverSitsInsideEachCarWithHisHandsOnTheWheel) {
  for (const auto& [id, kind] : kCarModels) {
    SCOPED_TRACE(id);
    const CarModel car = Make(BuildCarModel, kind);
    const CharacterModel driver = Make(BuildCharacterModel, CharacterKind::Veteran, car.seat);
    Animator& animator = AnimatorOf(driver);
    animator.SetInt("Vehicle", 2);
    Step(2);
    // The grip is a point to the right in the steering wheel's own space, so it follows the
    // wheel's tilt.
    EXPECT_TRUE(Near(animator.rightArm.hand->Position(),
                     car.steeringWheel->PointToWorld(kRight * car.handSpace), 0.1f));
    // The order of the colliders counts: the last must reach above his head, and the first below
    // his feet.
    EXPECT_LT(Outline(driver).max.y, car.colliders.back().max.y);
    EXPECT_GT(Outline(driver).min.y, car.colliders.front().min.y);
    EXPECT_FALSE(driver.gunHolder->IsActive());
  }
}

TEST_F(CatalogArt, EveryTrailerStandsLevelBehindEveryCar) {
  for (const auto& [carId, carKind] : kCarModels) {
    const CarModel car = Make(BuildCarModel, carKind);
    EXPECT_TRUE(CarsSettings::Instance().FindById(carId));
    for (const auto& [id, kind] : kTrailerModels) {
      SCOPED_TRACE(std::string(carId) + " and " + id);
      const VehicleModel trailer =
          Make(BuildTrailerModel, kind, SceneObject::Create("Hitch").SetPosition(car.hitch));
      ASSERT_EQ(trailer.wheels.size(), 2u);
      // A centre one radius above the ground means that the wheel just touches it; a hitch too
      // high or too low for the trailer fails here.
      EXPECT_NEAR(trailer.wheels[0]->Position().y, trailer.wheelRadius, 1e-4f);
      // The trailer's bounds count from the hitch, so the hitch's z is added. With the hitch at
      // -2.5 and the trailer's front at -1.5 the sum is -4; a car ending at -2.2 asks for less
      // than -3.2, so it passes.
      EXPECT_LT(car.hitch.z + trailer.colliders[0].max.z, car.colliders[0].min.z - 1);
      EXPECT_TRUE(CarsSettings::Instance().FindTrailerById(id)->icon.Load());
    }
  }
}

TEST_F(CatalogArt, AGunInViewWorksItsActionAndReloadsInTheTimesItGives) {
  for (const auto& [id, kind] : kGunModels) {
    SCOPED_TRACE(id);
    const GunView view = Make(BuildGunView, kind);
    Animator& animator = view.rig->Get<Animator>();
    // The resting places are noted before a trigger moves the parts.
    const Vec3 shut = view.gun.bolt->LocalPosition(), seated = view.gun.magazine->LocalPosition();
    animator.SetTrigger("fire");
    // The bolt must be drawn back by the moment given for ejecting; two more frames allow for the
    // steps of the clock.
    Simulate(view.ejectSeconds + 2 * kFrame);
    EXPECT_LT(view.gun.bolt->LocalPosition().z, shut.z - 0.02f);
    animator.SetTrigger("reload");
    // Halfway through, the magazine must be well out of the gun. For a reload of 2 s that is
    // looked at after 1 s, and the parts must be home after another 1.3 s.
    Simulate(view.reloadSeconds / 2);
    EXPECT_LT(view.gun.magazine->LocalPosition().y, seated.y - 0.1f);
    Simulate(view.reloadSeconds / 2 + 0.3f);
    EXPECT_TRUE(Near(view.gun.bolt->LocalPosition(), shut));
    EXPECT_TRUE(Near(view.gun.magazine->LocalPosition(), seated));
  }
}

}  // namespace
}  // namespace tarvik
