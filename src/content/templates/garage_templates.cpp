/*
 * Registers a template for each car of the catalog and hands out one for the characters. A car is
 * its model with the headlights lit and a trailer spawner attached, while the characters are all
 * built at once under one shared animator.
 */
#include "content/templates/garage_templates.h"

#include "content/art/catalog_art.h"
#include "content/templates/character_templates.h"
#include "data/customization/zq_player_model.h"
#include "platform/scene/resources.h"
#include "progression/garage/garage_player_animator.h"
#include "vehicles/haulage/trailer_spawner.h"

namespace tarvik {
namespace {

void BuildParkedCar(SceneObject& root, CarKind kind) {
  const CarModel model = BuildCarModel(root, kind);
  model.headGlow->SetActive(true);
  auto& trailers = root.Add<TrailerSpawner>();
  // The hitch and the trailer's place are prepared, but spawning starts switched off.
  trailers.spawnTrailer = false;
  trailers.anchor = root.AddChild("Hitch", model.hitch);
  trailers.spawn = root.AddChild("Trailer");
}

void BuildCharacter(SceneObject& root) {
  auto& character = root.Add<GaragePlayerAnimator>();
  character.playerModels = BuildArmedBodies(root);
  for (zq_PlayerModel& body : character.playerModels) {
    // Each body's hand script points back to the one animator on the root.
    body.Object().Add<GarageHandMecanim>().PlayerAnim = character;
  }
}

}  // namespace

void RegisterGarageTemplates() {
  for (const CatalogModel<CarKind>& car : kCarModels) {
    Resources::AddTemplate(std::string("Garage/Cars/") + car.id,
                           [kind = car.kind](SceneObject& root) { BuildParkedCar(root, kind); });
  }
}

Template GarageCharacterTemplate() { return {"Character", BuildCharacter}; }

}  // namespace tarvik
