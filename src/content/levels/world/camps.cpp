/*
 * Dresses the main camp, the depot, the bivouacs and the hidden find, all through AddCamps. Each
 * group of things opens a Site at a pose by the track, and the helpers then give the objects that
 * Put hands back their lights, sounds, colliders and behaviour. Heights are looked up in the Land
 * as each object is placed, so its ground must already have its final shape. The door and the
 * loose crate get their networked parts only in an online game.
 */
#include "content/art/scenery/camp_models.h"
#include "content/levels/world/parts.h"
#include "content/templates/effects.h"
#include "data/save/game_data.h"
#include "hunt/environment/day_time_cycle.h"
#include "hunt/layers.h"
#include "hunt/objects/camp_fire.h"
#include "hunt/objects/dead_hunter.h"
#include "online/world/doors.h"
#include "online/world/zq_draggable_object.h"
#include "online/world/zq_sync_object.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "progression/games_services/games_settings.h"

namespace tarvik {
namespace {

// Ids for the network views: 200 for the hut and, counting on, 201 for the crate. Each goes to one
// object, so another networked object here needs a number of its own.
enum SceneView { kDoorsView = 200, kCrateView };

constexpr float kWarmthRadius = 3.5f;  ///< metres
constexpr Color kTentCloth = Color::Hex(0xd9822f);

/// Places things on the ground by metres to the right of a pose and ahead of it.
class Site {
 public:
  Site(const Land& land, const char* name, const Pose& pose)
      : land(land), root(SceneObject::Create(name).SetWorldPose(pose).SetLayer(Layer::Scenery)) {}

  // Offsets turn with the site's pose: {-19, 21} is 19 m to the left and 21 m ahead. The child is
  // added first so that its world place can be read back; only then is the ground's height there
  // known.
  SceneObject& Put(const char* name, Vec2 offset, float yaw = 0) {
    SceneObject& object = root.AddChild(name, {offset.x, 0, offset.y}, Euler(0, yaw, 0));
    return object.SetPosition(land.OnGround(PlaceOf(object.Position())));
  }

 private:
  const Land& land;
  SceneObject& root;
};

void AddLamp(SceneObject& post) {
  Light& light = CampModels::LampPost(post).Add<Light>();
  light.color = Color::Hex(0xffc47a);
  light.range = 17;
  light.Object().Add<NightLight>().intensity = 1.15f;
}

// The blaze starts switched off. The warmth zone hangs beside it under the hearth, not inside it,
// so that it stays active while the fire is out and can light it. Flames, glow and crackle all go
// on and off with the blaze.
void AddFire(SceneObject& hearth) {
  CampModels::Hearth(hearth);
  SceneObject& blaze = hearth.AddChild("Blaze", kUp * 0.3f).SetActive(false);
  Effects::CampFlames(blaze);
  Light& glow = blaze.AddChild("Glow", kUp * 0.7f).Add<Light>();
  glow.color = Color::Hex(0xff9a48);
  glow.range = 11;
  AudioSource& crackle = blaze.Add<AudioSource>();
  crackle.clip = Sounds::Load(Sounds::kFireLoop);
  crackle.loop = crackle.positional = crackle.playOnEnable = true;
  crackle.maxDistance = 35;

  SceneObject& warmth = hearth.AddChild("Warmth").SetLayer(Layer::Interactive);
  warmth.Add<SphereCollider>(kWarmthRadius);
  CampFire& fire = warmth.Add<CampFire>();
  fire.playerLayer = {Layer::Player};
  fire.onActivate.Add(blaze, [](SceneObject& self) { self.SetActive(true); });
  fire.onDeactivate.Add(blaze, [](SceneObject& self) { self.SetActive(false); });
}

// The leaf must already hang under its hut, which takes the network view and the door manager. The
// angle at which the leaf was built counts as closed: a leaf at 90 degrees opens to 190.
void ShareDoor(SceneObject& leaf) {
  AudioSource& creak = leaf.Add<AudioSource>();
  creak.positional = true;
  creak.maxDistance = 40;
  zq_SimpleDoor& door = leaf.Add<zq_SimpleDoor>();
  door.CloseAngle = leaf.EulerAngles().y;
  door.OpenAngle = door.CloseAngle + 100;
  door.OpenSound = Sounds::Load(Sounds::kDoor);
  leaf.Add<DoorHandle>();
  leaf.AddChild("Handle", kUp).SetLayer(Layer::Interactive).Add<SphereCollider>(0.1f).SetTrigger();

  SceneObject& hut = leaf.Parent();
  hut.Add<NetworkView>(kDoorsView);
  hut.Add<zq_DoorManagers>().RegisteDoor(door);
  Light& glow = hut.AddChild("StoveGlow", kUp * 1.5f).Add<Light>();
  glow.color = Color::Hex(0xffc47a);
  glow.range = 4.6f;
  glow.intensity = 0.9f;
}

void AddLooseCrate(SceneObject& crate) {
  CampModels::LooseCrate(crate.SetLayer(Layer::Interactive));
  crate.Move(kUp * 0.35f);
  crate.Add<NetworkView>(kCrateView);
  crate.Add<Rigidbody>(8).angularDrag = 1;
  crate.Add<zq_SyncObject>();
  crate.Add<zq_DraggableObject>();
  crate.Add<Carryable>();
}

// On a straight stretch these offsets fall within the camp's yard from Land::MarkSites, 15 m on
// and 14 m to the left with a radius of 10: the tent stands about 7.4 m from its middle. Whoever
// moves one should check the other.
void AddMainCamp(const Land& land) {
  Site camp(land, "Camp", land.ByTrack(Land::kCampAt));
  SceneObject& door = CampModels::Hut(camp.Put("Hut", {-19, 21}, 125), land.biome.roof);
  if (GameData::IsOnline()) {
    ShareDoor(door);
    AddLooseCrate(camp.Put("LooseCrate", {-10, 21}, 25));
  }
  CampModels::Tent(camp.Put("Tent", {-19.5f, 10}, 80), kTentCloth);
  CampModels::Supplies(camp.Put("Supplies", {-13.5f, 23}, 20));
  AddFire(camp.Put("Fire", {-11.5f, 11}, 30));
  AddLamp(camp.Put("Lamp", {-11.5f, 18.5f}, 110));
}

void AddDepot(const Land& land) {
  Site depot(land, "Depot", land.ByTrack(Land::kUnloadAt));
  CampModels::Gateway(depot.Put("Gateway", {0, 0}));
  CampModels::LoadingShed(depot.Put("Shed", {-11, 0}, 90), land.biome.roof);
  CampModels::Supplies(depot.Put("Supplies", {-9.5f, -6}, 70));
  AddLamp(depot.Put("Lamp", {-7, 5}, 90));
}

void AddBivouac(const Land& land, float along) {
  Site bivouac(land, "Bivouac", land.ByTrack(along, Land::kBivouacAside));
  CampModels::Tent(bivouac.Put("Tent", {-3, 1}, 110), kTentCloth);
  AddFire(bivouac.Put("Fire", {2.5f, -1}));
}

void AddFind(const Land& land, const std::string& scene) {
  SceneObject& body = SceneObject::Create("DeadHunter").SetPosition(land.OnGround(land.plan.find));
  SceneObject& purse = CampModels::FallenHunter(body.SetLayer(Layer::Interactive));
  body.Add<SphereCollider>(1.2f).SetTrigger();
  DeadHunter& find = body.Add<DeadHunter>();
  // The scene's name makes the tag differ from level to level, so that a find in one does not
  // count in another.
  find.prefsTag += "_" + scene;
  find.achievement = GamesSettings::Instance().findAchievement;
  find.onFinded.Add(purse, [](SceneObject& self) { self.SetActive(false); });
}

}  // namespace

void AddCamps(const Land& land, const std::string& scene) {
  AddMainCamp(land);
  AddDepot(land);
  for (const float along : land.plan.bivouacs) AddBivouac(land, along);
  AddFind(land, scene);
}

}  // namespace tarvik
