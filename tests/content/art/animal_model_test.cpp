/*
 * Builds animal models by name and checks their meshes, hit volumes, clips, far meshes and gaits.
 * Build returns a Specimen, through which a test plays a clip, lets time pass with Step or
 * Simulate, and bakes the skin to measure the pose reached. What must hold for each species is
 * looped over or run as a parameterized test; gait and death are tried on picked animals.
 */
#include "content/art/animals/animal_model.h"

#include <algorithm>

#include "platform/animation/clip_player.h"
#include "platform/render/renderer.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

class AnimalModelTest : public EngineTest {
 protected:
  // Adds no fields, so Build can wrap the returned model in plain braces.
  struct Specimen : AnimalModel {
    ClipPlayer& Player() const { return *object->Get<ClipPlayer>(); }
    Mesh Posed() const {
      Mesh posed;
      object->Get<SkinnedRenderer>()->Bake(posed);
      return posed;
    }
  };

  static Specimen Build(std::string_view species, AnimalPace pace = {}) {
    const Specimen specimen{BuildAnimalModel(SceneObject::Create("Animal"), species, pace)};
    // The tests set up no camera, so the player is told to animate regardless.
    specimen.Player().alwaysAnimate = true;
    return specimen;
  }
};

TEST_F(AnimalModelTest, EverySpeciesHasALightSharedMeshHitZonesAndAClipForEachStage) {
  const std::vector<std::string> names = AnimalModelNames();
  // Stops the test if the count is off, since a shorter list would be indexed past its end below.
  ASSERT_EQ(names.size(), 31u);
  EXPECT_EQ(names[21], "SPARROW");
  EXPECT_EQ(names[29], "Crocodile");
  EXPECT_THROW(Build("Dragon"), std::invalid_argument);

  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Specimen animal = Build(name);
    const auto& mesh = animal.object->Get<SkinnedRenderer>()->mesh;
    // Compares the meshes by identity: a second build must reuse the first one's mesh, not make an
    // equal copy.
    EXPECT_EQ(mesh, Build(name).object->Get<SkinnedRenderer>()->mesh);
    EXPECT_NEAR(animal.extent.min.y, 0, 0.03f);
    EXPECT_EQ(std::ranges::count(animal.hitVolumes, HitVolume::Zone::Head, &HitVolume::zone), 1);
    for (const HitVolume& volume : animal.hitVolumes) {
      // The centre is given in the bone's space, so it is taken to the world before it is held
      // against the extent.
      EXPECT_TRUE(animal.extent.Contains(volume.bone->PointToWorld(volume.pose.position)));
      EXPECT_GT(std::min({volume.size.x, volume.size.y, volume.size.z}), 0.01f);
    }
    for (int stage = 0; stage < 10; ++stage) {
      for (const std::string& clip : animal.ClipsOfStage(stage)) {
        animal.Player().Play(clip);
        // Lets the clip get under way, so that the pose checked is one it has moved.
        Step(7);
        EXPECT_TRUE(animal.Player().IsPlaying(clip));
        EXPECT_TRUE(std::ranges::all_of(animal.Posed().vertices, IsFinite, &Vertex::position));
      }
    }
    animal.object->Root().Destroy();
  }
}

class EachSpecies : public AnimalModelTest, public testing::WithParamInterface<std::string> {};

// The species' name becomes the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Species, EachSpecies, testing::ValuesIn(AnimalModelNames()),
                         [](const auto& info) { return info.param; });

TEST_P(EachSpecies, KeepsWithinTheTrianglesOfAnAnimal) {
  const Specimen animal = Build(GetParam());
  EXPECT_GT(animal.object->Get<SkinnedRenderer>()->mesh->TriangleCount(), 300);
  EXPECT_LE(animal.object->Get<SkinnedRenderer>()->mesh->TriangleCount(), 900);
}

TEST_P(EachSpecies, FromAfarKeepsItsOutlineAndBonesInFewerTriangles) {
  const Specimen animal = Build(GetParam());
  const SkinnedRenderer& skin = animal.object->Get<SkinnedRenderer>();
  const std::shared_ptr<Mesh> far = skin.farMesh(skin);
  // A near mesh of 800 triangles needs a far one of fewer than 680.
  EXPECT_LT(far->TriangleCount(), skin.mesh->TriangleCount() * 0.85f);
  const Bounds near = skin.mesh->LocalBounds(), outline = far->LocalBounds();
  // The shifts of both corners together must stay under a twentieth of the body's diagonal.
  EXPECT_LT(Distance(near.min, outline.min) + Distance(near.max, outline.max),
            0.05f * Length(near.Size()));
  // The far mesh is posed by the same bones, so an index past their list would point at none.
  EXPECT_TRUE(std::ranges::all_of(far->vertices, [&](const Vertex& vertex) {
    return vertex.bone < static_cast<int>(skin.Bones().size());
  }));
}

// The model walks on the spot, so a planted toe must slide back as fast as the animal is meant to
// advance; otherwise its feet would skate in the game.
TEST_F(AnimalModelTest, PlantedFeetMoveBackAtTheGivenSpeed) {
  const struct {
    const char* species;
    const char* clip;
    float speed;
  } cases[] = {{"Deer", AnimalClip::kWalk, 1},    {"Deer", AnimalClip::kWalk, 3},
               {"Stag", AnimalClip::kRun, 7},     {"Elephant", AnimalClip::kEscape, 5},
               {"Yeti", AnimalClip::kWalk, 1.5f}, {"Bear", AnimalClip::kAttackRun, 6}};
  for (const auto& [species, clip, speed] : cases) {
    SCOPED_TRACE(Format("{0} {1} {2}", species, clip, speed));
    // The one speed fills all four paces, so it holds whichever of them the clip goes by.
    const Specimen animal = Build(species, {speed, speed, speed, speed});
    // The foot's bone starts at the hock; the toe is on the ground, about under it.
    SceneObject& hock = *animal.object->FindDescendant("LeftHindFoot");
    const SceneObject& toe = hock.AddChild("Toe").SetPosition(Horizontal(hock.Position()));
    animal.Player().Play(clip);

    std::vector<float> speeds;
    for (int frame = 0; frame < 300; ++frame) {
      const Vec3 before = toe.Position();
      Step();
      // Grows with the animal: one 2 m tall counts as planted below 5 cm.
      const float ground = 0.025f * animal.body.max.y;
      // Both ends of the frame must be low, which drops the frames in which the foot lands or
      // lifts.
      if (std::max(before.y, toe.Position().y) > ground) continue;
      // Forward is +z, so a toe going back gives a positive speed.
      speeds.push_back((before.z - toe.Position().z) / kFrame);
    }
    ASSERT_GT(speeds.size(), 10u);
    std::ranges::sort(speeds);
    // The median shrugs off odd frames about landing and lifting. At speed 3 it must lie between
    // 2.7 and 3.3.
    EXPECT_NEAR(speeds[speeds.size() / 2], speed, 0.1f * speed);
  }
}

TEST_F(AnimalModelTest, TheDeadLieOnTheGroundAndStay) {
  for (const char* species : {"Hare", "Deer", "Bear", "Giraffe", "Yeti"}) {
    SCOPED_TRACE(species);
    const Specimen animal = Build(species);
    animal.Player().Play(AnimalClip::kDead);
    Simulate(1.5f);
    const Bounds lying = animal.Posed().LocalBounds();
    // An animal 2 m tall must end up lower than 1.3 m, so one still on its feet fails.
    EXPECT_LT(lying.max.y, 0.65f * animal.body.max.y);
    EXPECT_NEAR(lying.min.y, 0, 0.15f * animal.body.max.y);
    Simulate(1);
    // A second later the outline must be the same, so a clip that loops or drifts is caught.
    EXPECT_TRUE(Near(animal.Posed().LocalBounds().max, lying.max));
  }
}

}  // namespace
}  // namespace tarvik
