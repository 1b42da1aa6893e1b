/*
 * Builds the world that hunt tests share: flat ground with one corner at the origin, and at its
 * centre a zone into which Release puts animals. The constructor registers the game's content
 * before it builds.
 */
#include "support/meadow_test.h"

#include "content/game.h"
#include "content/templates/animal_templates.h"
#include "hunt/events/global_events.h"
#include "hunt/layers.h"
#include "hunt/wildlife/animal_zones.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain.h"

namespace tarvik {

MeadowTest::MeadowTest() {
  RegisterGame();
  SceneObject::Create("Hub").Add<GlobalEvents>();
  zone = AddMeadow();
}

SceneObject& MeadowTest::AddMeadow() {
  // 50 cells of 8 metres make 400 a side, so kMiddle at (200, 0, 200) is the exact centre.
  const auto flat = std::make_shared<TerrainData>(50, 50, 8.f);
  SceneObject& ground = SceneObject::Create("Ground").SetLayer(Layer::Ground);
  ground.Add<Terrain>(flat);
  ground.Add<TerrainCollider>(flat);
  SceneObject& middle = SceneObject::Create("Zone").SetPosition(kMiddle);
  middle.Add<AnimalZone>().radius = 100;
  return middle;
}

Animal& MeadowTest::Release(std::string_view species, Vec3 offset) {
  Animal& animal = Instantiate(AnimalTemplate(species), Pose{kMiddle + offset}, zone).Get<Animal>();
  animal.targetPosition = kMiddle + offset + kForward * 5.f;
  return animal;
}

}  // namespace tarvik
