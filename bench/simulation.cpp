// What a step of the forest costs, all but drawing.

#include "bare_physics.h"
#include "game_run.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/animal_spawner.h"
#include "hunt/wildlife/animal_zones.h"
#include "measures.h"
#include "platform/core/time.h"
#include "platform/physics/terrain.h"
#include "timing.h"

namespace tarvik::Bench {
namespace {

constexpr int kFewAnimals = 60, kManyAnimals = 600;
constexpr int kSettlingSteps = 300;  ///< by when the animals have begun to roam
constexpr int kAttempts = 3, kRounds = 6, kStepsInRound = 40;

int LivingAnimals() {
  return std::ranges::count_if(FindAll<Animal>(), [](const Animal& one) { return !one.IsDead(); });
}

/// Adds to the herds in turn, each within its own range, until that many animals live.
void Populate(int count) {
  const auto herds = FindAll<AnimalSpawner>();
  for (int living = LivingAnimals(); living < count; ++living) {
    AnimalSpawner& herd = herds[living % herds.size()];
    const Vec3 place = herd.Object().Get<AnimalZone>()->RandomPosition();
    const bool flies = herd.Object().Get<BirdZone>().Get();
    herd.AddToPool(
        Instantiate(herd.templates.front(), {flies ? place : Terrain::Active()->OnGround(place)}));
  }
  if (LivingAnimals() != count)
    throw FatalError(Format("The forest has more than {0} animals", count));
}

/// Milliseconds of a step.
struct StepCost {
  double game = 0;
  double bare = 0;

  void KeepLeast(StepCost other) {
    game = std::min(game, other.game);
    bare = std::min(bare, other.bare);
  }
};

/// The two take turns, so that a busy machine weighs on both alike.
StepCost CostWith(int animals) {
  GameRun game("Forest");
  Populate(animals);
  BarePhysics bare;
  const auto stepGame = [&] { game.Step(Time::kPhysicsStep); };
  const auto stepBare = [&] { bare.Step(); };
  const auto costOf = [](const auto& step, int steps) {
    return CpuTimeOf([&] {
             for (int i = 0; i < steps; ++i) step();
           }) *
           1000 / steps;
  };
  costOf(stepGame, kSettlingSteps);
  costOf(stepBare, kStepsInRound);

  std::vector<double> gameRounds, bareRounds;
  for (int round = 0; round < kRounds; ++round) {
    Populate(animals);  // the wolves take their share
    gameRounds.push_back(costOf(stepGame, kStepsInRound));
    bareRounds.push_back(costOf(stepBare, kStepsInRound));
  }
  if (Time::Scale() == 0) throw FatalError("The hunt stood still while it was measured");
  return {Median(gameRounds), Median(bareRounds)};
}

}  // namespace

Figures MeasureSimulation() {
  // Other programs only ever add time, through the caches that they share, so the least one counts.
  StepCost few{INFINITY, INFINITY}, many = few;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    few.KeepLeast(CostWith(kFewAnimals));
    many.KeepLeast(CostWith(kManyAnimals));
  }
  return {{"sim_vs_physics", few.game / few.bare,
           Format("{0:0.000} ms a step, Bullet alone {1:0.000}", few.game, few.bare)},
          {"sim_growth", many.game / few.game,
           Format("{0:0.00} ms a step, Bullet alone {1:0.00}", many.game, many.bare)}};
}

}  // namespace tarvik::Bench
