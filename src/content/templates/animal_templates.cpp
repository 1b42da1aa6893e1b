/*
 * Builds complete animals from species data and registers them as templates, with a picture for
 * each. BuildAnimal makes the model first, because the body, hit zones, stages and temper all take
 * measurements or clips from it. The behaviour component, chosen by kind of animal, then receives
 * the health, reward and ranges of the species. Pictures use the bare model without any of these
 * components. The templates refer to the species data instead of copying it, so that data must
 * outlive them.
 */
#include "content/templates/animal_templates.h"

#include <algorithm>

#include "content/art/animals/animal_model.h"
#include "content/art/art_cache.h"
#include "content/sound/sounds.h"
#include "content/templates/map_markers.h"
#include "content/templates/species.h"
#include "hunt/layers.h"
#include "hunt/wildlife/animal_voice.h"
#include "hunt/wildlife/attack_entity.h"
#include "hunt/wildlife/bird.h"
#include "hunt/wildlife/herd_animal.h"
#include "online/world/network_animal.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/picture.h"
#include "platform/scene/resources.h"

namespace tarvik {

using enum Animal::AnimalStage;

namespace {

/// A car hands every animal the same impulse, which must not send a hare over the horizon.
constexpr float kLeastMass = 400;
/// Metres. A thumb cannot aim at a sparrow's true size.
constexpr float kLeastZoneSize = 0.16f, kLeastBirdSize = 0.7f;

/// A stage's speed in metres a second, and its length in seconds; none for an endless one.
struct StageRow {
  Animal::AnimalStage stage;
  const char* name;
  float speed;
  // A zero `maxTime` is what SetStages turns into a stage without end, as for DEAD.
  float minTime = 0, maxTime = 0;
};

std::vector<StageRow> StagesOnLand(const AnimalPace& pace) {
  return {{IDLE, "Idle", 0, 4, 10},
          {WALK, "Walk", pace.walk, 6, 14},
          {RUN, "Run", pace.run, 2, 4},
          {HIT, "Hit", 0, 0.45f, 0.45f},
          {DEAD, "Dead", 0},
          {ESCAPE, "Escape", pace.escape, 3, 5},
          {ATTACK, "Attack", 0, 6, 9},
          {ATTACK_IDLE, "AttackIdle", 0, 1.2f, 2.2f},
          {ATTACK_RUN, "AttackRun", pace.attackRun, 4, 6},
          {EATING, "Eating", 0, 20, 30}};
}

// Flying takes the place of WALK, so birds share the enum but have no stage for running, being hit
// or attacking. Idling lasts a fixed 0.1 s.
std::vector<StageRow> StagesInTheAir(const AnimalPace& pace) {
  return {{IDLE, "Idle", 0, 0.1f, 0.1f}, {WALK, "Fly", pace.walk, 5, 10}, {DEAD, "Dead", 0}};
}

void SetStages(Animal& animal, const AnimalModel& model, const AnimalPace& pace) {
  for (const StageRow& row : model.isBird ? StagesInTheAir(pace) : StagesOnLand(pace)) {
    // HIT and DEAD play once, since a repeated fall would look wrong; the rest loop. The
    // multiplier is used only by stages in which a land animal moves.
    animal.stages.push_back(
        {.name = row.name,
         .stage = row.stage,
         .wrapMode = row.stage == HIT || row.stage == DEAD ? WrapMode::Once : WrapMode::Loop,
         .animations = model.ClipsOfStage(static_cast<int>(row.stage)),
         .useMultiplier = row.speed > 0 && !model.isBird,
         .moveSpeed = row.speed,
         .infiniteTime = row.maxTime == 0,
         .minTime = row.minTime,
         .maxTime = row.maxTime});
  }
  animal.fadeTime = 0.2f;
  animal.woundedSpeedMultiplier = 0.55f;
}

// The order of the tests matters: a bird becomes a Bird even if its species has a herd radius. A
// radius of zero means an animal that lives alone.
Animal& AddBehaviour(SceneObject& root, const Species& species, const AnimalModel& model) {
  if (model.isBird) return root.Add<Bird>();
  if (species.herdRadius == 0) return root.Add<Animal>();
  HerdAnimal& member = root.Add<HerdAnimal>();
  member.herdRadius = species.herdRadius;
  return member;
}

void SetTemper(Animal& animal, const Species& species, const AnimalModel& model) {
  const LayerMask hunters{Layer::Player, Layer::NetworkPlayer, Layer::Car};
  animal.useOverlap = !model.isBird;
  animal.escapeRange = species.fleesWithin;
  // A species with no flight distance keeps the mask's default.
  if (species.fleesWithin > 0) animal.escapeLayerMask = hunters;
  animal.canBeLured = true;
  animal.lureLayerMask = {Layer::Interactive, Layer::Lure};
  animal.lureRange = 70;
  // From here on only attackers are set up; for the others these fields keep their defaults.
  if (!species.attack) return;

  const Species::Attack& attack = *species.attack;
  animal.canAttack = true;
  animal.canAttackPlayer = !attack.sparesPlayers;
  animal.canEat = !attack.prey.empty();
  animal.attackAnimals = attack.prey;
  // Other animals are searched for only if the species has prey.
  animal.attackLayerMask = animal.canEat ? hunters | LayerMask{Layer::Animal} : hunters;
  animal.attackDamage = attack.damage;
  animal.attackChance = attack.chance;
  animal.attackRange = attack.range;
  // Measured between the two origins, and far enough to reach the middle of a car.
  animal.attackMeeleeRange = model.extent.max.z + 2;
  // Giving up 25 m farther out than it starts keeps an animal at the border from switching back
  // and forth: with a range of 30 it lets go at 55.
  animal.stopAttackingRange = attack.range + 25;
}

/// It stands on a ball, which slips round trunks and is the cheapest shape to simulate.
void AddBody(SceneObject& root, const Species& species, const AnimalModel& model) {
  // This must run before AddHitZones, whose boxes take a layer of their own that it would
  // overwrite.
  root.SetLayerWithChildren(Layer::Animal);
  // Only the physics sees the raised mass. A 4 kg animal gets 400 here, while `animal.weight`
  // keeps 4.
  root.Add<Rigidbody>(std::max<float>(species.weight, kLeastMass)).FreezeRotation().drag = 0.3f;
  // A body 1.2 m high gets a radius of 0.48 m; the limits are 0.2 and 1 m.
  const float radius = model.isBird ? 0.1f : Clamp(model.body.Size().y * 0.4f, 0.2f, 1);
  // Raising the centre by the radius puts the bottom of the ball at the root's origin.
  root.Add<SphereCollider>(radius, kUp * radius).SetFriction(1);
  root.Add<AnimalAttackEntity>();
}

void AddHitZone(SceneObject& bone, const Pose& pose, Vec3 size, AnimalHit::HitType type) {
  // As a child of the bone, the zone follows the animation.
  SceneObject& zone =
      bone.AddChild("HitZone", pose.position, pose.rotation).SetLayer(Layer::HitZone);
  zone.Add<BoxCollider>(size);
  zone.Add<AnimalHit>(type);
}

void AddHitZones(SceneObject& root, const AnimalModel& model) {
  using enum AnimalHit::HitType;
  if (model.isBird) {
    // A bird gets a single box on its root, at 80 percent of its extent but at least 0.7 m along
    // each axis. A side of 0.3 m would shrink to 0.24 and so becomes 0.7.
    return AddHitZone(root, {model.extent.Center()},
                      glm::max(model.extent.Size() * 0.8f, kLeastBirdSize), BODY);
  }
  for (const HitVolume& volume : model.hitVolumes) {
    const auto type = volume.zone == HitVolume::Zone::Head  ? HEAD
                      : volume.zone == HitVolume::Zone::Leg ? LEG
                                                            : BODY;
    // The minimum applies to each axis separately, so a thin leg is widened without being
    // lengthened.
    AddHitZone(volume.bone, volume.pose, glm::max(volume.size, kLeastZoneSize), type);
  }
}

void AddVoice(SceneObject& root, const Species& species) {
  AudioSource& source = root.Add<AudioSource>();
  // Species of one family can share a clip, told apart by the pitch below. Load throws on an
  // unknown path, so a mistyped call stops the build of the animal.
  source.clip = Sounds::Load(species.call);
  source.pitch = species.pitch;
  source.positional = true;
  source.minDistance = 8;
  root.Add<AnimalVoice>();
}

void BuildAnimal(SceneObject& root, const Species& species) {
  const AnimalModel model = BuildAnimalModel(root, species.name);
  // A random starting point keeps animals of one species from moving in step.
  model.object->Get<ClipPlayer>()->loopStart = Random().Float();
  AddBody(root, species, model);
  AddHitZones(root, model);
  AddVoice(root, species);

  // The concrete type matters only here; what follows works through the Animal base.
  Animal& animal = AddBehaviour(root, species, model);
  animal.animalType = species.type;
  animal.maxHealth = species.health;
  animal.weight = species.weight;
  animal.reward.rewardMoney = species.reward;
  animal.bulletAbsorbValue = species.hide;
  SetStages(animal, model, NaturalPace(species.name));
  SetTemper(animal, species, model);

  root.Add<NetworkView>().streamMode = StreamMode::OnChange;
  root.Add<NetworkAnimal>();
  MapMarkers::MarkAnimal(root);
}

}  // namespace

Template AnimalTemplate(std::string_view name) {
  const Species& species = Species::Named(name);
  // The template holds a reference, so Species::Named must return an entry that stays in place,
  // not a temporary.
  return {species.name, [&species](SceneObject& root) { BuildAnimal(root, species); }};
}

std::shared_ptr<Texture> SpeciesPicture(const std::string& species) {
  return Cached<Texture>("Species/" + species, [&] {
    // The inner function copies the name, so it does not depend on the caller's string.
    return PictureOf({species, [species](SceneObject& root) { BuildAnimalModel(root, species); }},
                     {.width = 384, .height = 320, .viewAngles = {12, 245, 0}});
  });
}

void RegisterAnimalTemplates() {
  for (const Species& species : Species::All()) {
    Resources::AddTemplate("Animals/" + species.name, AnimalTemplate(species.name).build);
    // The name is copied into the function, which makes the picture only when it is called.
    Resources::Add<Texture>("Icons/Animals/" + species.name,
                            [name = species.name] { return SpeciesPicture(name); });
  }
}

}  // namespace tarvik
