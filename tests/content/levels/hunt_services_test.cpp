/*
 * Loads a small flat field with one deer zone twice, has deer picked up through the global event,
 * and checks what comes of it in the advert, the best score and the analytics events.
 */
#include <gmock/gmock.h>

#include "content/game.h"
#include "content/levels/hunt.h"
#include "content/templates/animal_templates.h"
#include "hunt/events/global_events.h"
#include "hunt/layers.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/animal_zones.h"
#include "platform/core/service.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain.h"
#include "platform/scene/scenes.h"
#include "platform/services/games_service.h"
#include "platform/services/house_advert.h"
#include "support/analytics_file.h"
#include "support/changed_assets.h"

namespace tarvik {
namespace {

constexpr Vec3 kPasture{100, 0, 100};

void BuildField() {
  // The terrain and its collider share one set of heights, so the two cannot differ.
  const auto flat = std::make_shared<TerrainData>(25, 25, 8.f);
  SceneObject& ground = SceneObject::Create("Ground").SetLayer(Layer::Ground);
  ground.Add<Terrain>(flat);
  ground.Add<TerrainCollider>(flat);
  SceneObject::Create("Zone").SetPosition(kPasture).Add<AnimalZone>().radius = 20;
  BuildHunt({.scene = "Field",
             .start = {{{30, 0, 30}}, {40, 0, 30}},
             .unloadPlace = {30, 0, 60},
             .species = {"Deer"}});
}

using HuntServicesTest = ChangedAssetsTest;

TEST_F(HuntServicesTest, CatchesScoreAndBringAnAdvertOnlyOnceTheDelayIsOver) {
  assets.Write("AdsSettings.json", R"({"delayBetweenAds": 2})");
  RegisterGame();
  Scenes::Add({"Field", BuildField});
  const auto catchDeer = [] {
    Animal& deer =
        Instantiate(AnimalTemplate("Deer"), Pose{kPasture}, FindByName("Zone")).Get<Animal>();
    GlobalEvents::OnAnimalPickedUp(deer);
    return deer.reward.rewardMoney;
  };

  Scenes::Load("Field");
  Step(2);
  const int worth = catchDeer() + catchDeer();
  // Longer than the two seconds of delay, yet no advert plays: the passing of time does not start
  // one, a catch after it does.
  Simulate(2.5f);
  EXPECT_FALSE(HouseAdvert::Instance()->IsPlaying());

  // The next hunt starts from nothing, but the delay runs on.
  Scenes::Load("Field");
  Step(2);
  catchDeer();
  ASSERT_EQ(FindAll<HouseAdvert>().size(), 1u);
  EXPECT_TRUE(HouseAdvert::Instance()->IsPlaying());
  // The third deer belongs to a second hunt. Were the score carried over the load, the best would
  // be three deer and not two.
  EXPECT_EQ(Service<GamesService>().BestScores("best_hunt", 1).at(0).points, worth);
  // Two from the first hunt and one from the second.
  EXPECT_THAT(SentEvents(), testing::Contains("catch_animal animal=Deer").Times(3));
}

}  // namespace
}  // namespace tarvik
