/*
 * Puts an animal into the scene: it looks the species up among beasts and birds, gets its figures
 * and clips, and hangs bones, a skinned renderer and a clip player under the parent. Figures and
 * clips come from a cache with text keys, so animals with equal keys share them, while each model
 * has bones and a loop start of its own. Positions in a figure are in the model's space and are
 * made relative to a bone here.
 */
#include "content/art/animals/animal_model.h"

#include <algorithm>
#include <stdexcept>

#include "content/art/animals/beast.h"
#include "content/art/animals/bird.h"
#include "content/art/art_cache.h"
#include "platform/animation/clip_player.h"
#include "platform/core/format.h"
#include "platform/core/service.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"

namespace tarvik {
namespace {

/// The row of one species: exactly one of the two.
struct Species {
  const BeastShape* beast;
  const BirdShape* bird;
};

template <class Shape>
const Shape* FindShape(const std::vector<Shape>& shapes, std::string_view name) {
  const auto found = std::ranges::find(shapes, name, &Shape::name);
  return found == shapes.end() ? nullptr : &*found;
}

// Callers test one pointer and follow the other without a check, so a name found in neither list
// has to throw here.
Species FindSpecies(std::string_view name) {
  const Species species{FindShape(BeastShapes(), name), FindShape(BirdShapes(), name)};
  if (!species.beast && !species.bird) {
    throw std::invalid_argument(Format("There is no animal model named \"{0}\"", name));
  }
  return species;
}

/// From afar, round parts take half their sides; nothing is left out, since ears, tails and antlers
/// are what tells one animal from another.
const Figure& FigureOf(std::string_view name, bool isFar = false) {
  const float detail = isFar ? 0.5f : 1;
  return *Cached<Figure>(std::string(name) + (isFar ? " far" : ""), [&] {
    const auto [beast, bird] = FindSpecies(name);
    return std::make_shared<Figure>(beast ? ModelBeast(Beast(*beast), detail)
                                          : ModelBird(*bird, detail));
  });
}

const ClipSet& ClipsOf(std::string_view name, const AnimalPace& pace) {
  // A beast's gaits are fitted to its speeds, so the speeds are part of the key. The caller fills
  // in the natural ones first; thus a speed left at 0 and the same speed written out share one
  // set.
  const std::string key =
      Format("{0} {1} {2} {3} {4}", name, pace.walk, pace.run, pace.escape, pace.attackRun);
  return *Cached<ClipSet>(key, [&] {
    const auto [beast, bird] = FindSpecies(name);
    return std::make_shared<ClipSet>(beast ? AnimateBeast(Beast(*beast), pace)
                                           : AnimateBird(*bird));
  });
}

/// The stream that starts the models' loops, of its own so that looks never change what play
/// draws.
struct LoopStarts {
  RandomStream random;
};

AnimalPace Completed(const AnimalPace& pace, const AnimalPace& natural) {
  const auto either = [](float given, float otherwise) { return given > 0 ? given : otherwise; };
  return {either(pace.walk, natural.walk), either(pace.run, natural.run),
          either(pace.escape, natural.escape), either(pace.attackRun, natural.attackRun)};
}

std::vector<Ref<SceneObject>> AddBones(SceneObject& model, const Figure& figure) {
  std::vector<Ref<SceneObject>> bones;
  for (const Figure::Bone& bone : figure.bones) {
    const bool isRoot = bone.parent < 0;
    // Bones at rest are not turned, so taking away the parent's position is enough: a parent at
    // height 1 and a bone at 1.4 give a local 0.4. A parent has to come before its children in the
    // list, as `bones` is read while it grows.
    const Vec3 origin = isRoot ? kZero : figure.bones[bone.parent].position;
    bones.push_back(
        (isRoot ? model : *bones[bone.parent]).AddChild(bone.name, bone.position - origin));
  }
  return bones;
}

}  // namespace

std::vector<std::string> AnimalModel::ClipsOfStage(int stage) const {
  using namespace AnimalClip;
  constexpr const char* kByStage[] = {kIdle,   kWalk,   kRun,        kHit,       kDead,
                                      kEscape, kAttack, kAttackIdle, kAttackRun, kEating};
  // The order of the table is that of the stage's values; a value outside it falls back to
  // `kIdle`.
  const std::string clip = kByStage[stage >= 0 && stage < std::ssize(kByStage) ? stage : 0];
  if (isBird && clip != kDead) return {kFlap, kGlide};
  if (clip == kIdle && grazes) return {kIdle, kGraze};
  return {clip};
}

std::vector<std::string> AnimalModelNames() {
  std::vector<std::string> names;
  for (const BeastShape& shape : BeastShapes()) names.emplace_back(shape.name);
  auto place = std::ranges::find(names, "Gorilla");
  // Birds go in just before "Gorilla", in their own order, because `place` moves past each one:
  // beasts A, Gorilla, B with birds p, q give A, p, q, Gorilla, B. Taking `place` from `emplace`
  // also keeps it valid when the vector grows.
  for (const BirdShape& shape : BirdShapes()) place = names.emplace(place, shape.name) + 1;
  return names;
}

AnimalPace NaturalPace(std::string_view species) {
  const auto [beast, bird] = FindSpecies(species);
  if (bird) return {bird->speed, bird->speed, bird->speed, bird->speed};
  // A plain run is three quarters of the top speed, which escape and attack use in full: 12 gives
  // 9, 12 and 12.
  return {beast->walk, beast->run * 0.75f, beast->run, beast->run};
}

AnimalModel BuildAnimalModel(SceneObject& parent, std::string_view species, AnimalPace pace) {
  const auto [beast, bird] = FindSpecies(species);
  const Figure& figure = FigureOf(species);
  const ClipSet& clips = ClipsOf(species, Completed(pace, NaturalPace(species)));

  SceneObject& object = parent.AddChild("Model");
  const std::vector<Ref<SceneObject>> bones = AddBones(object, figure);
  auto& skin = object.Add<SkinnedRenderer>(figure.mesh);
  skin.SetBones(bones);
  // The far mesh moves with the same bones, so a species has to list its bones alike at both
  // details.
  skin.farMesh = [far = FigureOf(species, true).mesh](const SkinnedRenderer&) { return far; };
  skin.farDistance = kFarLookDistance;
  ClipPlayer& player = object.Add<ClipPlayer>();
  // A start drawn for each model keeps a herd from moving in step.
  player.loopStart = Service<LoopStarts>().random.Float();
  for (const auto& [name, clip] : clips) player.AddClip(name, clip);

  AnimalModel model{.object = object,
                    .isBird = bird != nullptr,
                    .grazes = beast && beast->strike == BeastShape::Strike::Butt,
                    .body = figure.body,
                    .extent = figure.mesh->LocalBounds()};
  for (const Figure::Volume& volume : figure.volumes) {
    const Vec3 center = volume.pose.position - figure.bones[volume.bone].position;
    model.hitVolumes.push_back(
        {volume.zone, bones[volume.bone], {center, volume.pose.rotation}, volume.size});
  }
  return model;
}

}  // namespace tarvik
