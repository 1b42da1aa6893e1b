/*
 * Plays a hunting scene with the guns and checks how they fire, reload, run dry, kill, zoom and
 * measure range; the last test checks the skin on a gun held by a body, without a hunt. The
 * fixture counts shots through the global shoot event, while ammunition is read back from the
 * screen text and from the gun's stored state. Trigger pulls and simulated waits both move the
 * clock, so the length of each is part of what is expected.
 */
#include "content/game.h"
#include "content/templates/character_templates.h"
#include "data/customization/skinnable_renderer.h"
#include "data/customization/zq_player_model.h"
#include "data/save/player_info.h"
#include "hunt/events/global_events.h"
#include "hunt/layers.h"
#include "hunt/weapons/gun_handdle.h"
#include "hunt/weapons/weapon_spawner.h"
#include "platform/input/input_feed.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "support/hunt_test.h"

namespace tarvik {
namespace {

struct GunTest : HuntTest {
  int shots = 0;

  // The gun and its ammunition are chosen before Begin, so that the scene starts with them. Each
  // call adds another shoot listener, so a second call in one test would count shots twice; the
  // loops below guard against that by checking player.
  void BeginWith(const char* id, int ammo) {
    PlayerInfo::SetCurrentGun(id);
    GunHanddle::ChosenGun().SetAmmo(ammo);
    Begin();
    GlobalEvents::onShoot.Add(zone, [this] { ++shots; });
  }

  void Trigger(float seconds) { PullTrigger(seconds); }

  std::string Ammo() { return hud->gunInfo.ammoText->Value(); }
};

TEST_F(GunTest, ARifleFiresOnceAPressAndNoSoonerThanItsRateAndStoresWhatIsLeft) {
  BeginWith("bolt_rifle", 7);
  // Seven cartridges are split into a full clip of 5 and 2 in the pack.
  EXPECT_EQ(Ammo(), "5 / 2");
  Trigger(kFrame);
  Trigger(0.5f);
  EXPECT_EQ(shots, 1);
  Simulate(1);
  // Four seconds leave time for several shots, yet one press gives one. Two shots out of seven
  // leave 5 stored.
  Trigger(4);
  EXPECT_EQ(shots, 2);
  EXPECT_EQ(Gun().State->Ammo(), 5);

  hud->OnReloadPressed();
  Trigger(0.2f);
  // After two shots the clip holds 3, so the reload takes the last 2 from the pack. The pull
  // before it falls within the reload and must not fire.
  ASSERT_TRUE(StepUntil([&] { return Ammo() == "5 / 0"; }));
  EXPECT_EQ(shots, 2);
}

TEST_F(GunTest, ABoltActionThrowsAShellForEachCartridgeButTheLastOfItsClip) {
  BeginWith("bolt_rifle", 2);
  int shells = 0;
  // The build function runs for each shell made, so it can do the counting.
  Gun().sleeveTemplate = {"Shell", [&shells](SceneObject&) { ++shells; }};
  Trigger(kFrame);
  Simulate(1.5f);
  EXPECT_EQ(shells, 1);
  Trigger(kFrame);
  Simulate(1.5f);
  EXPECT_EQ(shots, 2);
  EXPECT_EQ(shells, 1);
}

TEST_F(GunTest, ATriggerHeldThroughAnEmptyClipsReloadStaysSpentButFiresAgainAfterOneAskedFor) {
  for (const char* id : {"bolt_rifle", "semi_auto"}) {
    if (!player) BeginWith(id, 100);
    PlayerInfo::SetCurrentGun(id);
    // Forgetting the current gun and switching the handler off and on makes it take up the gun
    // just chosen; the wait lets that finish.
    player->Handdle->CurrentGun = nullptr;
    player->Handdle->SetEnabled(false);
    player->Handdle->SetEnabled(true);
    Simulate(2.5f);
    Gun().clip = 1;
    const int before = shots;
    Trigger(kFrame);
    Simulate(2);
    // Two seconds with the trigger up change nothing: an emptied clip waits for the next press.
    EXPECT_EQ(Gun().clip, 0) << id;

    // The press on an empty clip reloads it, and the finger stays down long after.
    InputFeed::KeyDown(Key::Space);
    Simulate(Gun().reloadingTime + 3);
    EXPECT_EQ(Gun().clip, Gun().clipSize) << id;
    EXPECT_EQ(shots, before + 1) << id;

    // A reload asked for frees the held trigger, which fires once as the reload ends.
    hud->OnReloadPressed();
    // Stops a tenth of a second before the reload ends, when nothing may have fired yet.
    Simulate(Gun().reloadingTime - 0.1f);
    EXPECT_EQ(shots, before + 1) << id;
    Simulate(3);
    EXPECT_EQ(shots, before + 2) << id;

    InputFeed::KeyUp(Key::Space);
    Step(2);
    Trigger(kFrame);
    EXPECT_EQ(shots, before + 3) << id;
  }
}

TEST_F(GunTest, AnAutomaticFiresWhileHeldReloadsByItselfAndRunsDry) {
  BeginWith("auto_rifle", 33);
  Trigger(1);
  // The rate is in shots a minute, hence the division; the margin of one allows for the shot at
  // the very start.
  EXPECT_NEAR(shots, Gun().fireRate / 60, 1);
  Trigger(10);
  EXPECT_EQ(shots, 33);
  EXPECT_EQ(Ammo(), "0 / 0");

  Gun().infinityPack = true;
  Trigger(4);
  EXPECT_GT(shots, 33);
  EXPECT_EQ(Gun().State->Ammo(), 0);
  EXPECT_TRUE(Ammo().ends_with("/ INF"));
}

TEST_F(GunTest, EveryGunKillsWhatItPointsAt) {
  for (const HuntingGunsSettings::GunState& state : HuntingGunsSettings::Instance().guns) {
    if (!player) BeginWith(state.id.c_str(), 100);
    PlayerInfo::SetCurrentGun(state.id);
    player->Handdle->CurrentGun = nullptr;
    player->Handdle->SetEnabled(false);
    player->Handdle->SetEnabled(true);
    Simulate(2.5f);
    Animal& moose = Release("Elch", {0, 0, 18});
    // With so little health one short pull is enough for every gun in the list.
    moose.currentHealth = 30;
    Trigger(0.1f);
    EXPECT_TRUE(moose.IsDead()) << state.id;
    moose.Interact();
  }
}

TEST_F(GunTest, TheScopeStepsThroughItsZoomsAndMeasuresTheRange) {
  BeginWith("no such gun", 5);
  EXPECT_EQ(PlayerInfo::CurrentGun(), "bolt_rifle");
  const Scope& scope = Gun().scope;
  // The unzoomed view is 60: two presses narrow it to 15 and 7.5, and the third opens it again.
  for (const float view : {15.f, 7.5f, 60.f}) {
    hud->OnZoomPressed();
    Simulate(1.1f);
    EXPECT_NEAR(Camera::Main()->fieldOfView, view, 0.1f);
    EXPECT_EQ(scope.Object().IsActive(), view < 60);
    EXPECT_EQ(scope.distanceText->Value(), "INF");
  }
  hud->OnZoomPressed();
  // The wall's near face is a little closer than its centre, so 81 metres read as 80.
  for (const auto& [away, reading] : {std::pair{81.f, "80m"}, {1501.f, "1.5km"}}) {
    SceneObject& wall =
        SceneObject::Create("Wall").SetPosition(kMiddle + kForward * away).SetLayer(Layer::Scenery);
    wall.Add<BoxCollider>(Vec3(20, 20, 1));
    Simulate(1.1f);
    EXPECT_EQ(scope.distanceText->Value(), reading) << away;
    // Left standing, the near wall would hide the far one from the range finder.
    wall.Destroy();
  }
}

TEST_F(GunTest, TheRangeFinderStopsAtLeavesThatAShotGoesThrough) {
  BeginWith("bolt_rifle", 5);
  Animal& moose = Release("Elch", {0, 0, 30});
  moose.currentHealth = 30;
  const Vec3 eye = Camera::Main()->Object().Position();
  SceneObject& crown = SceneObject::Create("Crown").SetPosition(eye + kForward * 15.5f);
  crown.SetLayer(Layer::Crown).Add<BoxCollider>(Vec3(8, 8, 1));
  hud->OnZoomPressed();
  Simulate(1.1f);
  EXPECT_EQ(Gun().scope->distanceText->Value(), "15m");
  Trigger(0.1f);
  EXPECT_TRUE(moose.IsDead());
}

struct WeaponModelTest : EngineTest {
  WeaponModelTest() { RegisterGame(); }
};

TEST_F(WeaponModelTest, AHeldGunWearsTheSkinAskedForOrElseItsFirst) {
  const HuntingGunsSettings::GunState& shotgun =
      *HuntingGunsSettings::Instance().FindById("shotgun");
  ASSERT_EQ(shotgun.skins.size(), 3u);
  WeaponSpawner& spawner =
      BuildArmedBodies(SceneObject::Create("Bodies")).front()->Object().Get<WeaponSpawner>();
  const struct { int asked, shown; } cases[] = {{2, 2}, {3, 0}, {1, 1}, {-1, 0}};
  // Three skins have the indices 0 to 2, so 3 and -1 both fall back to skin 0 and log a complaint.
  for (const auto& [asked, shown] : cases) {
    spawner.DestroyGuns();
    Step();
    const Ref<SceneObject> model = spawner.SpawnWeapon(shotgun.id, asked);
    ASSERT_TRUE(model);
    int painted = 0;
    for (const SkinnableRenderer& slot : model->GetAllInChildren<SkinnableRenderer>()) {
      if (slot.secondary) continue;
      EXPECT_EQ(slot.SkinnedTexture(), shotgun.skins[shown].texture.Load()) << asked;
      ++painted;
    }
    // Without this the loop would also pass on a model with no primary slots.
    EXPECT_GT(painted, 0);
    EXPECT_EQ(TakeLog(spawner.Object().name + " has wrong skin ID"), asked != shown) << asked;
  }
  EXPECT_EQ(spawner.parent->GetAllInChildren<ThirdPersonWeapon>().size(), 1u);
}

}  // namespace
}  // namespace tarvik
