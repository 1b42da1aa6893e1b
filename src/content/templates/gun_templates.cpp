/*
 * Registers each gun of the catalog twice, as a first-person weapon and as one in a character's
 * hands, along with the trap and its lure. One `Handling` row for each kind of gun feeds both
 * builds, so they agree on matters such as the sound of a shot. The first-person gun carries
 * further templates for its bullet and spent case, which read the same row when they are built.
 * The trap looks its lure up by name, so the lure must be registered before a trap is built.
 */
#include "content/templates/gun_templates.h"

#include <algorithm>

#include "content/art/art_cache.h"
#include "content/art/catalog_art.h"
#include "content/art/guns/gun_view.h"
#include "content/art/guns/trap_model.h"
#include "content/sound/sounds.h"
#include "content/templates/effects.h"
#include "content/templates/map_markers.h"
#include "hunt/cameras/camera_target.h"
#include "hunt/layers.h"
#include "hunt/traps/animal_lure.h"
#include "hunt/traps/trap.h"
#include "hunt/utility/scene_helpers.h"
#include "hunt/weapons/bullet.h"
#include "hunt/weapons/gun_v2.h"
#include "hunt/weapons/weapon_spawner.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/net/network_view.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace tarvik {
namespace {

using enum GunV2::ShutterType;

constexpr float kBulletMass = 0.02f;  ///< kilograms
constexpr const char* kLure = "OnlineLure";

/// How a gun handles, beyond the numbers that the catalog sells it by.
struct Handling {
  GunKind kind;
  GunV2::ShutterType action;
  WeaponType stance;
  std::vector<float> zoom;  ///< more than twofold means a scope
  float kick;               ///< degrees
  float muzzleSpeed;        ///< metres a second
  float range;              ///< metres
  float penetration;
  float earshot;  ///< metres
  Sounds::Path shot;
  // Only the shotgun's row sets this, to 8; the others keep the default.
  int pellets = 1;
};

// The table is static, so the references handed out stay valid for the templates that capture
// them. The search result is dereferenced directly, which makes a row for each kind in
// `kGunModels` a precondition.
const Handling& HandlingOf(GunKind kind) {
  static const Handling kGuns[] = {
      {GunKind::BoltRifle,
       ROLLING,
       WeaponType::Rifle,
       {1, 4, 8},
       2.6f,
       800,
       900,
       1,
       90,
       Sounds::kShotRifle},
      {GunKind::SemiAutomatic,
       SEMI_AUTO,
       WeaponType::Rifle,
       {1, 3, 6},
       1.6f,
       780,
       800,
       1.1f,
       90,
       Sounds::kShotSemiAutomatic},
      {GunKind::Automatic,
       AUTO,
       WeaponType::Rifle,
       {1, 1.8f},
       0.8f,
       850,
       600,
       1,
       100,
       Sounds::kShotAutomatic},
      {GunKind::Shotgun,
       SEMI_AUTO,
       WeaponType::Shotgun,
       {1, 1.4f},
       4,
       400,
       40,
       0.8f,
       70,
       Sounds::kShotShotgun,
       8},
      {GunKind::HeavyRifle,
       ROLLING,
       WeaponType::Sniper,
       {1, 6, 14},
       5,
       1000,
       1500,
       2,
       140,
       Sounds::kShotHeavy},
  };
  return *std::ranges::find(kGuns, kind, &Handling::kind);
}

/// Black round a clear disc, with posts that thin towards a fine cross.
Color PaintReticle(Vec2 uv) {
  // Folds the picture into one quadrant with the centre at 0, so that one rule draws all four
  // arms. The point (0.9, 0.5) gives an offset of (0.4, 0): 0.4 along an arm and 0 across it.
  const Vec2 off = glm::abs(uv - 0.5f);
  const float radius = Length(off), across = std::min(off.x, off.y), along = std::max(off.x, off.y);
  // Posts are 0.004 to either side beyond 0.2, and the fine cross is 0.0005. With `across` at
  // 0.003, a point at 0.4 along lies inside the post and is black; at 0.1 along it is 0.0025 past
  // the edge, beyond the soft 0.0012, and stays clear.
  const float line = 1 - SmoothStep(0, 0.0012f, across - (along > 0.2f ? 0.004f : 0.0005f));
  // Short ticks at multiples of 0.04 along the fine cross. At 0.08 the repeat of 0.1 over 0.04
  // leaves 0.02, so the difference is 0 and a tick is drawn; at 0.06 it is 0.02 and none is.
  const bool mark = along > 0.02f && along < 0.2f && across < 0.006f &&
                    std::abs(Repeat(along + 0.02f, 0.04f) - 0.02f) < 0.001f;
  // Two rings in one: a shade that deepens from a radius of 0.38 towards 0.55 opacity, and a hard
  // edge that is fully black from 0.484 outwards.
  const float rim =
      std::max(SmoothStep(0.478f, 0.484f, radius), 0.55f * SmoothStep(0.38f, 0.49f, radius));
  // The strongest part wins, so that overlapping parts don't add up to an opacity above 1.
  return kBlack.WithAlpha(std::max({line, rim, mark ? 1.f : 0.f}));
}

std::shared_ptr<Texture> Reticle() {
  // All guns share one texture through the cache key. Its million or so pixels are painted only
  // once it is to be drawn.
  return Cached<Texture>("Reticle", [] {
    auto texture = std::make_shared<Texture>(1024, 1024);
    texture->FillWhenDrawn([](Texture& blank) { blank.Paint(PaintReticle); });
    return texture;
  });
}

void BuildBullet(SceneObject& root, const Handling& handling) {
  root.SetLayer(Layer::Bullet).Add<Rigidbody>(kBulletMass).interpolate = false;
  Bullet& bullet = root.Add<Bullet>();
  // The time to cover the range at muzzle speed: 900 / 800 = 1.125 seconds for the bolt rifle, but
  // 40 / 400 = 0.1 for the shotgun.
  bullet.lifeTime = handling.range / handling.muzzleSpeed;
  bullet.penetrationValue = handling.penetration;
  bullet.collisionMask = {Layer::Default, Layer::Ground, Layer::Scenery, Layer::HitZone,
                          Layer::Car};
  bullet.groundHitParticle = {"Dust", Effects::Dust};
  bullet.hitParticle = {"Wound", Effects::Wound};
}

void BuildShell(SceneObject& root, GunKind kind) {
  BuildSpentCase(root.SetLayer(Layer::Debris), kind);
  root.Add<SphereCollider>(0.02f);
  Rigidbody& body = root.Add<Rigidbody>(0.02f);
  // The directions are read from the case's pose at this moment, so it must already be placed and
  // turned when the template runs.
  body.SetVelocity(root.Right() * 2.f + root.Forward() * 1.2f);
  body.SetAngularVelocity(root.Up() * 18.f);
  body.angularDrag = 2;
  root.Add<AudioSource>().volume = 0.4f;
  root.Add<ShellDrop>().Sounds = {Sounds::Load(Sounds::kShell)};
  root.Add<ObjectLifetime>(2);
}

void SetSights(GunV2& gun, const GunView& view, const Handling& handling) {
  // Reads the last factor as the strongest, so `zoom` must be in rising order and not empty. The
  // bolt rifle's 8 gives a scope, while the automatic's 1.8 gives plain sights.
  const bool scoped = handling.zoom.back() > 2;
  gun.zoomEnabled = true;
  gun.zoomFactors = handling.zoom;
  gun.scopeType = scoped ? GunV2::ScopeType::OPTICAL : GunV2::ScopeType::SIGHT;
  gun.reloadingInScope = false;
  gun.opticalSightSprite = Reticle();
  gun.animatorInSightTransform = view.aimPose;
}

void SetSounds(GunV2& gun, const Handling& handling) {
  gun.soundFire = Sounds::Load(handling.shot);
  gun.soundFireDry = Sounds::Load(Sounds::kDryClick);
  gun.soundRollingShutter = Sounds::Load(Sounds::kBolt);
  gun.soundReloadClip = Sounds::Load(Sounds::kReload);
  gun.soundChangeZoomFactor = Sounds::Load(Sounds::kZoom);
  gun.shootSoundDistance = handling.earshot;
}

void BuildGun(SceneObject& root, const Handling& handling) {
  const GunView view = BuildGunView(root, handling.kind);
  // Must follow `BuildGunView`, so that the parts it adds get the layer too. The player's gun
  // camera draws this layer and his world camera leaves it out.
  root.SetLayerWithChildren(Layer::GunView);
  GunV2& gun = root.Add<GunV2>();
  gun.shutterType = handling.action;
  gun.bulletTemplate = {"Bullet",
                        [&handling](SceneObject& bullet) { BuildBullet(bullet, handling); }};
  // The force that brings a bullet to muzzle speed within one physics step: mass times speed,
  // divided by the step. For 800 metres a second that is 16 divided by the step. It holds only
  // while the bullet's `Rigidbody` is given the same `kBulletMass`.
  gun.bulletForce = handling.muzzleSpeed * kBulletMass / Time::kPhysicsStep;
  gun.bulletsPerShot = handling.pellets;
  gun.kickPowerVertical = handling.kick;
  gun.kickPowerHorizontal = handling.kick / 4;
  gun.fireParticleTemplate = {"Flash", Effects::MuzzleFlash};
  gun.fireParticleContainer = view.gun.muzzle;
  gun.sleeveTemplate = {"Shell",
                        [&handling](SceneObject& shell) { BuildShell(shell, handling.kind); }};
  gun.sleeveSpawnPoint = view.gun.ejection;
  gun.sleeveForce = kUp * 0.035f;
  // The waiting times come from the view, so that the gun stays busy for as long as its bolt and
  // reload movements last.
  gun.rollingShutterTime = view.ejectSeconds;
  gun.reloadingTime = view.reloadSeconds;
  gun.fireAnimState = GunView::kFiringState;
  SetSights(gun, view, handling);
  SetSounds(gun, handling);
}

void BuildHeldGun(SceneObject& root, const Handling& handling) {
  const GunModel model = BuildGunModel(root, handling.kind);
  AddFarLook(model, handling.kind);
  ThirdPersonWeapon& weapon = root.Add<ThirdPersonWeapon>();
  weapon.type = handling.stance;
  weapon.leftHandPosition = model.foreGrip;
  // One flash is made in advance and left inactive, since the effect plays whenever its object is
  // activated. The first-person gun is given a template instead.
  weapon.fireParticle = Instantiate({"Flash", Effects::MuzzleFlash}, model.muzzle).SetActive(false);
  weapon.fire = Sounds::Load(handling.shot);
  weapon.audioSource = root.Add<AudioSource>();
  weapon.audioSource->positional = true;
  weapon.audioSource->minDistance = 20;
  weapon.audioSource->maxDistance = 500;
}

void BuildLure(SceneObject& root) {
  root.SetLayer(Layer::Lure).Add<SphereCollider>();
  root.Add<NetworkView>();
  root.Add<OnlineLure>();
}

void BuildTrap(SceneObject& root) {
  const TrapModel model = BuildTrapModel(root);
  // The sphere reaches 0.2 beyond the trap itself, which makes it easier to hit upon.
  root.SetLayer(Layer::Interactive).Add<SphereCollider>(TrapModel::kRadius + 0.2f);
  Trap& trap = root.Add<Trap>();
  trap.collisionMask = {Layer::Animal};
  trap.damage = HuntingGunsSettings::Instance().trap.damage;
  trap.lureTemplate = Resources::LoadTemplate(kLure);
  // The handler outlives this function, so it holds its own copy of `model`. One of the two shapes
  // shows at a time: sprung shows the shut jaws and snaps, and unsprung shows the open ones with
  // the setting sound.
  trap.onActivateStateChanged.Add([model](bool sprung) {
    model.open->SetActive(!sprung);
    model.shut->SetActive(sprung);
    Audio::PlayAt(Sounds::Load(sprung ? Sounds::kTrapSnap : Sounds::kTrapSet),
                  model.open->Position());
  });
  root.Add<AnimalLure>();
  MapMarkers::MarkTrap(root);
  root.Add<TrapCameraTarget>().title = "marker_trap";
}

}  // namespace

void RegisterGunTemplates() {
  for (const auto& [id, kind] : kGunModels) {
    // Refers to a row of the static table, not to anything in the loop, so the closures below may
    // safely keep it by reference.
    const Handling& handling = HandlingOf(kind);
    Resources::AddTemplate(std::string("Guns/") + id,
                           [&handling](SceneObject& root) { BuildGun(root, handling); });
    Resources::AddTemplate(std::string("HeldGuns/") + id,
                           [&handling](SceneObject& root) { BuildHeldGun(root, handling); });
  }
  Resources::AddTemplate("Trap", BuildTrap);
  Resources::AddTemplate(kLure, BuildLure);
}

}  // namespace tarvik
