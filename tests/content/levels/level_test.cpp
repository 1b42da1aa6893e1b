/*
 * Loads the shipped levels and checks that they can be played: the track, the herds, the views,
 * the unload place, and what fire, water and the edge do to those who meet them. LevelTest
 * registers the game and enters a scene; the tests then find the objects in it, put them where a
 * case needs them and simulate. The fixtures with a parameter run their tests once for each of
 * three levels. What LevelPlan lays down serves as the measure for what stands in the scene.
 */
#include "content/levels/level.h"

#include <algorithm>
#include <set>

#include "content/art/catalog_art.h"
#include "content/game.h"
#include "content/levels/world/land.h"
#include "content/screens/online/online_screen.h"
#include "content/templates/character_templates.h"
#include "content/templates/species.h"
#include "data/customization/zq_player_model.h"
#include "data/save/player_info.h"
#include "data/scenes/scene_transaction.h"
#include "hunt/environment/water.h"
#include "hunt/environment/waypoint.h"
#include "hunt/events/global_events.h"
#include "hunt/game_controller.h"
#include "hunt/layers.h"
#include "hunt/objects/camp_fire.h"
#include "hunt/player/player_controller.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/animal_hit.h"
#include "hunt/wildlife/animal_spawner.h"
#include "hunt/wildlife/yeti.h"
#include "platform/core/format.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/vehicle/trailer.h"
#include "progression/tutorials/in_game_tutorial.h"
#include "progression/tutorials/tutorial_stages.h"
#include "support/fingers.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/car/vehicle_manager.h"
#include "vehicles/haulage/car_trunk.h"

namespace tarvik {
namespace {

class LevelTest : public EngineTest {
 public:
  // A base is constructed before what derives from it, so the game is registered by the time a
  // derived fixture's constructor calls Enter.
  LevelTest() { RegisterGame(); }

  /// With the panel that greets a first visit put away.
  void Enter(const std::string& scene) {
    Scenes::Load(scene);
    Step(3);
    Strike(*this, Key::Return);
  }
  // A place is a point on the map: its y is the world's z.
  static Vec3 OnGround(Vec2 place) { return Terrain::Active()->OnGround({place.x, 0, place.y}); }
};

class EachLevel : public LevelTest, public testing::WithParamInterface<std::string> {
 public:
  EachLevel() { Enter(GetParam()); }

  // Initialised before the constructor's body runs, so the plan is read first and the scene loaded
  // after it.
  const LevelPlan plan = LevelPlan::Load(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, testing::Values("Forest", "Savanna", "Mountains"),
                         [](const auto& info) { return info.param; });

TEST_P(EachLevel, TheTrackIsALongGentleClearLoopWithAFord) {
  const std::vector<Ref<Waypoint>> track = FindAll<Waypoint>();
  float length = 0, lowest = kInfinity;
  for (size_t i = 0; i < track.size(); ++i) {
    // The remainder joins the last waypoint to the first, so the closing leg of the loop is
    // measured and checked like the others.
    const Vec3 from = track[i]->Object().Position(),
               to = track[(i + 1) % track.size()]->Object().Position();
    length += Distance(from, to);
    for (float share = 0; share < 1; share += 0.2f) {
      // Only the place is taken from the straight line between two waypoints. Its height is
      // dropped for the ground's own, since the line may run above or below the land.
      const Vec3 point = OnGround(PlaceOf(Lerp(from, to, share)));
      lowest = std::min(lowest, point.y);
      EXPECT_LT(Angle(Terrain::Active()->NormalAt(point), kUp), 9) << "after waypoint " << i;
      EXPECT_TRUE(Physics::Overlap(point, 4.5f, {Layer::Scenery, Layer::Edge}).empty())
          << "after waypoint " << i;
    }
  }
  EXPECT_GT(length, 1000);
  // The lowest point must lie 0.1 to 0.5 metres under the water: a track that stays dry fails, and
  // so does a ford that is too deep.
  EXPECT_NEAR(lowest, Land::kWaterLevel - 0.3f, 0.2f);
}

TEST_P(EachLevel, GameStartsOnFirmGroundAndFiercerBeastsFarFromTheCamp) {
  EXPECT_GE(AnimalSpawner::ActiveCount(), 45);
  EXPECT_LE(AnimalSpawner::ActiveCount(), 60);
  const Vec3 camp = Find<PlayerController>()->Object().Position();
  for (const LevelPlan::Herd& herd : plan.herds) {
    const auto& attack = Species::Named(herd.species).attack;
    // Kinds that do not attack, or that spare players, may live as near to the camp as they like.
    if (!attack || attack->sparesPlayers) continue;
    // Counted from the nearest point a beast might strike at, with half a radius to spare. A herd
    // of radius 20 with a range of 10 has to be more than 160 metres off, as 160 - 30 - 10 = 120.
    EXPECT_GT(Distance(herd.at, PlaceOf(camp)) - 1.5f * herd.radius - attack->range, 120)
        << herd.species;
  }
  std::vector<Vec2> places = plan.yetiLairs;
  for (const CampFire& fire : FindAll<CampFire>())
    places.push_back(PlaceOf(fire.Object().Position()));
  places.push_back(plan.find);
  for (const LevelPlan::Herd& herd : plan.herds) {
    // A herd with an altitude lives in the air, so the ground beneath it may be steep or under
    // water.
    if (herd.altitude == 0) places.push_back(herd.at);
  }
  for (const Vec2& place : places) {
    EXPECT_GT(OnGround(place).y, Land::kWaterLevel) << place.x << ", " << place.y;
    EXPECT_LT(Angle(Terrain::Active()->NormalAt(OnGround(place)), kUp), 25)
        << place.x << ", " << place.y;
  }
}

TEST_P(EachLevel, NothingHidesTheFirstHerdFromTheStart) {
  const Vec3 eye = Camera::Main()->Object().Position();
  // Left unnormalised, because its length is also the limit of the ray below: what stands beyond
  // the middle of the herd hides nothing.
  const Vec3 way = OnGround(plan.herds.front().at) + kUp * 0.5f - eye;
  EXPECT_NEAR(Length(way), 60, 10);
  EXPECT_LT(Angle(way, Camera::Main()->Object().Forward()), 20);
  EXPECT_FALSE(Physics::CastRay({eye, Normalized(way)}, Length(way),
                                {Layer::Ground, Layer::Scenery, Layer::Car}));
}

TEST_P(EachLevel, ViewsFromTheTrackKeepWithinTheDrawingBudget) {
  Screen::Resize(320, 180);
  const std::vector<Ref<Waypoint>> track = FindAll<Waypoint>();
  // Goes back from the last waypoint in steps of 19. The index is unsigned, so going below zero
  // wraps it to a huge number and the condition ends the loop: with 60 waypoints it takes 59, 40,
  // 21 and 2.
  for (size_t i = track.size() - 1; i < track.size(); i -= 19) {
    Find<PlayerController>()->Object().SetWorldPose(track[i]->Object().WorldPose());
    Step();
    Graphics::DrawNow();
    EXPECT_GT(Graphics::Stats().triangles, 20'000) << i;
    EXPECT_LE(Graphics::Stats().triangles, 150'000) << i;
    EXPECT_LE(Graphics::Stats().drawCalls, 120) << i;
  }
}

TEST_P(EachLevel, AFullRoomAtItsStartKeepsWithinTheDrawingBudget) {
  constexpr int kFullRoom = 8;
  Screen::Resize(320, 180);
  Find<VehicleManager>()->Object().Destroy();  // the lone hunter's, in the way of the column
  // Cars and trailers of every kind, as strangers bring them: equal ones would share calls.
  const std::vector<HuntSite::Start> starts = OnlineStartsOf(GetParam());
  SceneObject& tags = SceneObject::Create("NameTags").Add<Canvas>(Canvas::Space::World).Object();
  std::vector<Ref<SceneObject>> hunters, nameTags;
  for (int i = 0; i < kFullRoom; ++i) {
    const HuntSite::Start& start = starts[i];
    // The remainder starts the list again when there are fewer kinds than hunters. Cars and
    // trailers go round separately, so lists of different lengths give varied pairs.
    const char* car = kCarModels[i % std::size(kCarModels)].id;
    const char* trailer = kTrailerModels[i % std::size(kTrailerModels)].id;
    SceneObject& body = Instantiate(Resources::LoadTemplate(std::string("Cars/") + car),
                                    {start.car + kUp * 0.3f, start.player.rotation});
    // The trailer takes its pose from the car's hitch, so the car has to be in its place first.
    Instantiate(Resources::LoadTemplate(std::string("Trailers/") + trailer),
                body.FindChild("Hitch")->WorldPose());
    // Each as the others see him, with his gun, in one of the bodies, and his name over him.
    SceneObject& hunter = SceneObject::Create("Hunter").SetWorldPose(start.player);
    const auto bodies = BuildArmedBodies(hunter);
    // Leaves one body of each hunter active, a different one from hunter to hunter for as long as
    // there are bodies enough.
    for (size_t shown = 0; shown < bodies.size(); ++shown)
      bodies[shown]->Object().SetActive(shown == static_cast<size_t>(i) % bodies.size());
    SceneObject& tag =
        Instantiate(Template{"NameTag", BuildNameTag}, tags)
            .SetWorldPose({start.player.position + kUp * 2.3f, start.player.rotation});
    hunters.push_back(hunter);
    nameTags.push_back(tag);
  }
  // From the head of the column, looking down it, and from its tail, looking on to the camp. The
  // one who looks sees himself in first person only.
  const Pose head = starts.front().player, tail = starts[kFullRoom - 1].player;
  // The starts face along the column towards the camp, so the first hunter has to turn half round
  // to see the others, while the last has them before him as he stands.
  const std::pair<int, Pose> views[] = {{0, {head.position, head.rotation * Euler(0, 180, 0)}},
                                        {kFullRoom - 1, tail}};
  for (const auto& [self, view] : views) {
    for (int i = 0; i < kFullRoom; ++i) {
      // Sets everyone anew for each view, so that the first hunter is back in sight when the last
      // one looks.
      hunters[i]->SetActive(i != self);
      nameTags[i]->SetActive(i != self);
    }
    Find<PlayerController>()->Object().SetWorldPose(view);
    Step();
    Graphics::DrawNow();
    EXPECT_LE(Graphics::Stats().triangles, 150'000);
    EXPECT_LE(Graphics::Stats().drawCalls, 120);
  }
}

/// With the longest car and trailer of the catalog.
class EachUnloadPlace : public LevelTest, public testing::WithParamInterface<std::string> {
 public:
  EachUnloadPlace() {
    // The choice has to be in the save before Enter loads the level with the car in it.
    PlayerInfo::SetCurrentCar("truck");
    PlayerInfo::SetCurrentTrailer("hauler");
    Enter(GetParam());
  }
};

INSTANTIATE_TEST_SUITE_P(Levels, EachUnloadPlace, testing::Values("Forest", "Savanna", "Mountains"),
                         [](const auto& info) { return info.param; });

TEST_P(EachUnloadPlace, TheLongestCarAndTrailerStandWhollyInItsRingOnClearGround) {
  const SceneObject& place = Find<UnloadPlace>()->Object();
  const float radius = place.Get<CapsuleCollider>()->Radius();
  const Vec3 middle = OnGround(PlaceOf(place.Position()));
  // Along the track, through the gateway, with the middle of the whole length on the middle of
  // the ring.
  const Quat along = FindByName("Depot")->Rotation();
  SceneObject& car = Find<VehicleManager>()->Object();
  // Set down a little above the ground; the seconds that follow let car and trailer settle on
  // their wheels before they are measured.
  car.SetWorldPose({middle + along * Vec3(0, 0.3f, 2.4f), along});
  Simulate(3);
  for (const Ref<Collider>& part : car.GetAllInChildren<Collider>()) {
    // A trigger is a zone without a body, so it may reach out of the ring.
    if (part->IsTrigger()) continue;
    const Bounds box = part->WorldBounds();
    // The four corners of the box as seen from above. PlaceOf drops the height, so the zeros in
    // the mixed corners do not matter. For a part that stands askew the box is larger than the
    // part, which makes the check stricter.
    for (const Vec3& corner :
         {box.min, box.max, Vec3(box.min.x, 0, box.max.z), Vec3(box.max.x, 0, box.min.z)}) {
      EXPECT_LT(Distance(PlaceOf(corner), PlaceOf(middle)), radius) << part->Object().name;
    }
  }
  // The cosine of about 14 degrees: neither car nor trailer may lean more than that.
  EXPECT_GT(car.Up().y, 0.97f);
  EXPECT_GT(car.GetInChildren<Trailer>()->Object().Up().y, 0.97f);
  EXPECT_LT(Distance(car.Position(), middle + along * Vec3(0, 0, 2.4f)), 0.5f);

  PlayerController& player = Find<PlayerController>();
  // Set by hand in place of walking up to the door, and before EnterCar is called.
  player.carNear = car.Get<Kova_EnterExitCar>();
  Find<GameController>()->EnterCar();
  Find<CarTrunkController>()->TotalWeight = 70;
  Step(3);
  EXPECT_TRUE(Find<GameController>()->IsPlayerInCar());
  // The button itself; the HUD round it is not shown here.
  const Ref<SceneObject> unload = FindByName("Hud")->FindChild("Overlay/Unload");
  EXPECT_TRUE(StepUntil([&] { return unload->IsActiveSelf(); }, 1));
}

TEST_F(LevelTest, EveryKindLivesSomewhereAndOnlyBirdsFly) {
  std::set<AnimalType> kinds;
  for (const Level& level : Level::All()) {
    for (const LevelPlan::Herd& herd : LevelPlan::Load(level.scene).herds) {
      const AnimalType type = Species::Named(herd.species).type;
      kinds.insert(type);
      // Leans on the order of the enum: the birds have to stay together from SPARROW to SEAGUL,
      // and a bird added outside that range fails here.
      EXPECT_EQ(herd.altitude > 0, type >= AnimalType::SPARROW && type <= AnimalType::SEAGUL)
          << herd.species;
    }
  }
  // A kind that lives in several levels counts once in the set, so the sizes agree only when no
  // kind is left out.
  EXPECT_EQ(std::ssize(kinds), kAnimalTypeCount);
}

TEST_F(LevelTest, ALandIsTheSameEveryTime) {
  const auto heights = [] {
    // Each call reads the plan and builds the land from the beginning, so nothing is shared
    // between the two results.
    return Land(LevelPlan::Load("Savanna"), SavannaBiome()).Ground()->Heights();
  };
  const std::vector<float> first = heights(), second = heights();
  // Has to stop the test: mismatch ends with the shorter range, and the message below would then
  // read past the end of the second.
  ASSERT_EQ(first.size(), second.size());
  const auto [was, became] = std::ranges::mismatch(first, second);
  if (was != first.end())
    ADD_FAILURE() << Format("height {0} was {1} and then {2}", was - first.begin(), *was, *became);
}

TEST_F(LevelTest, AHuntedLevelFillsAgainUpToTheLargestRange) {
  Enter("Forest");
  // Only the first wait is as long as shipped.
  int largest = 0;
  for (AnimalSpawner& spawner : FindAll<AnimalSpawner>()) {
    spawner.updatePopulationSeconds = 1;
    // The limit of a range is held against the count of the whole level and not against its own
    // animals, so the largest limit decides where the level stops filling.
    largest = std::max(largest, spawner.maxSceneCount);
  }
  for (Animal& animal : FindAll<Animal>()) animal.canAttack = false;
  // Makes sure that the loop below has animals to take. It leaves the level three short of the
  // largest limit: 47 where that is 50.
  EXPECT_GT(AnimalSpawner::ActiveCount(), largest);
  while (AnimalSpawner::ActiveCount() > largest - 3) Find<Animal>()->Interact();
  const auto counts = [] {
    std::vector<int> each;
    for (const AnimalSpawner& spawner : FindAll<AnimalSpawner>())
      each.push_back(std::ssize(spawner.Object().GetAllInChildren<Animal>()));
    return each;
  };
  const std::vector<int> hunted = counts();
  // One when the shipped wait is over, and one with each second after it.
  Simulate(30.5f);
  // Three short and one come makes two short. With a limit of 50 the level goes from 47 to 48
  // here, and to 50 two seconds later.
  EXPECT_EQ(AnimalSpawner::ActiveCount(), largest - 2);
  Simulate(2);
  EXPECT_EQ(AnimalSpawner::ActiveCount(), largest);
  // Only the range whose limit the level was under has grown.
  const std::vector<int> now = counts();
  const std::vector<Ref<AnimalSpawner>> spawners = FindAll<AnimalSpawner>();
  int grown = 0;
  for (size_t i = 0; i < now.size(); ++i) {
    // Pairs the counts with the spawners by index, so FindAll has to give the same order each
    // time. It also needs a single range with the largest limit: with two of them the three
    // newcomers could not satisfy both.
    EXPECT_EQ(now[i] - hunted[i], spawners[i]->maxSceneCount == largest ? 3 : 0);
    grown += now[i] - hunted[i];
  }
  EXPECT_EQ(grown, 3);
  // Time enough for five more, were the limit not kept.
  Simulate(5);
  EXPECT_EQ(AnimalSpawner::ActiveCount(), largest);
}

TEST_F(LevelTest, AFleeingAnimalIsHeldByTheDepths) {
  Enter("Forest");
  const Vec2 lake = LevelPlan::Load("Forest").waters.front().course.front();
  // Walks from the water towards smaller z, a metre at a time, until the ground is no longer below
  // the water level.
  Vec2 shore = lake;
  while (OnGround(shore).y < Land::kWaterLevel) --shore.y;
  Animal& deer = Find<Animal>();
  deer.Object().SetPosition(OnGround(shore));
  for (int frame = 0; frame < 240; ++frame) {
    // Stage and target are set again in every frame, so whatever the deer decides for itself, it
    // is driven on towards the middle of the lake.
    if (!deer.IsIn(Animal::AnimalStage::ESCAPE)) deer.ChangeStage(Animal::AnimalStage::ESCAPE);
    deer.targetPosition = OnGround(lake);
    Step();
    ASSERT_GT(deer.Object().Position().y, Land::kWaterLevel - 1.7f);
  }
  // Shows that it did leave the shore; a deer that never moved would pass the depth check too.
  EXPECT_GT(Distance(PlaceOf(deer.Object().Position()), shore), 3);
  EXPECT_FALSE(deer.IsDead());
}

TEST_F(LevelTest, TheEdgeTurnsBackADeerThatBoltsForItAndTakesOneThatPutsItsHeadIn) {
  Enter("Forest");
  std::vector<Ref<Animal>> deer;
  for (Animal& animal : FindAll<Animal>()) {
    if (animal.animalType == AnimalType::Deer) deer.push_back(animal);
  }
  ASSERT_GE(deer.size(), 2u);
  // The foot of the western wall, and the inner side of the verge before it.
  constexpr float kVerge = Land::kMargin + 3;
  // The wall lies towards smaller x, so the front of the head is the least x of its hit colliders.
  const auto headFront = [](const Animal& animal) {
    float front = kInfinity;
    for (const AnimalHit& hit : animal.Object().GetAllInChildren<AnimalHit>()) {
      if (hit.type == AnimalHit::HitType::HEAD)
        front = std::min(front, hit.Object().Get<Collider>()->WorldBounds().min.x);
    }
    return front;
  };

  // It grazes with the wall at its back, and something in front of it sends it off that way.
  Animal& bolter = *deer[0];
  bolter.Object().SetWorldPose({OnGround({kVerge + 1, 500}), Euler(0, 90, 0)});
  Step();
  bolter.ChangeStage(Animal::AnimalStage::ESCAPE);
  bolter.targetPosition = OnGround({0, 500});
  // The target was put inside the wall, so one beyond the verge can only be the deer's own new
  // choice.
  ASSERT_TRUE(StepUntil([&] { return bolter.targetPosition.x > kVerge; }, 1));
  Simulate(2);
  EXPECT_FALSE(bolter.IsDead());
  EXPECT_GT(bolter.Object().Position().x, kVerge);

  // Facing the wall, with no more than its head over the verge.
  Animal& nosy = *deer[1];
  nosy.Object().SetWorldPose({OnGround({kVerge + 1.5f, 530}), Euler(0, -90, 0)});
  Step();
  // Slides the deer along x until its head reaches 0.1 metres over the verge. A front at kVerge +
  // 0.7 gives a shift of -0.8. The step before lets the colliders take up the new pose, from which
  // the front is measured.
  nosy.Object().SetPosition(nosy.Object().Position() + kRight * (kVerge - 0.1f - headFront(nosy)));
  Step(2);
  EXPECT_TRUE(nosy.IsDead());
  Simulate(1.6f);
  EXPECT_FALSE(nosy.Object().IsActive());
}

TEST_F(LevelTest, AFireHealsOnlyWhoStandsAtItAndBurnsOut) {
  Enter("Forest");
  CampFire& fire = Find<CampFire>();
  PlayerController& player = Find<PlayerController>();
  const Vec3 start = player.Object().Position(), hearth = fire.Object().Position() + kUp * 0.2f;
  const auto healthAfter = [&](Vec3 place, float seconds) {
    player.Object().SetPosition(place);
    Simulate(seconds);
    return player.health;
  };
  player.health = 95;
  // Lit, the fire gives a point a second: 2.5 seconds at it make 95 into 97, and a second away
  // from it adds nothing. Five more seconds reach the full 100 and bring the total to 8.5, just
  // past the burning time, so the fire can be lit again and no longer heals.
  fire.activeTime = 8.4f;
  EXPECT_EQ(healthAfter(hearth, 1.5f), 95);
  fire.Interact();
  EXPECT_FALSE(fire.CanInteract());
  EXPECT_EQ(healthAfter(hearth, 2.5f), 97);
  EXPECT_EQ(healthAfter(start, 1), 97);
  EXPECT_EQ(healthAfter(hearth, 5), 100);
  EXPECT_TRUE(fire.CanInteract());
  player.health = 50;
  EXPECT_EQ(healthAfter(hearth, 1.5f), 50);
}

TEST_F(LevelTest, ADriverDrownsInASunkenCarUnlessHeStepsOutIntoTheAir) {
  Enter("Forest");
  GameController& game = Find<GameController>();
  DrowningController& drowning = Find<DrowningController>();
  PlayerController& player = Find<PlayerController>();
  const Ref<Kova_EnterExitCar> door = Find<Kova_EnterExitCar>();
  const Vec3 dryLand = player.Object().Position();
  const auto sitFor = [&](float seconds) {
    player.carNear = door;
    game.EnterCar();
    Simulate(seconds);
  };
  const Vec3 lakeBed = OnGround(LevelPlan::Load("Forest").waters[0].course[0]);
  Find<CarTrunk>()->Object().SetPosition(lakeBed + kUp * 0.5f);
  sitFor(0.5f);
  ASSERT_TRUE(drowning.IsDrowning);

  game.ExitCar();
  player.Object().SetPosition(dryLand);
  Simulate(0.5f);
  EXPECT_FALSE(drowning.IsDrowning);

  // The car is still in the lake, as only the player was moved. Had the first half second been
  // kept, this stay would complete the time and he would be dead at the next line; he lives
  // because stepping out began the count anew.
  sitFor(drowning.drownSeconds - 0.5f);
  EXPECT_FALSE(player.IsDead);
  Simulate(1);
  EXPECT_TRUE(player.IsDead);
}

TEST_F(LevelTest, TheYetiComesByChanceUntilHeIsCaught) {
  Enter("Mountains");
  Yeti& yeti = Find<Yeti>();
  // Switching the component off and on makes it decide again whether the yeti comes, without
  // loading the level anew.
  const auto appears = [&](float chance, bool always) {
    yeti.spawnChance = chance;
    yeti.spawnAlways = always;
    yeti.SetEnabled(false);
    yeti.SetEnabled(true);
    return yeti.yetiAnimal->Object().IsActive();
  };
  EXPECT_FALSE(appears(0.0001f, false));
  EXPECT_TRUE(appears(1, false));
  EXPECT_TRUE(appears(0, true));
  yeti.yetiAnimal->ChangeStage(Animal::AnimalStage::WALK);
  const Vec2 lair = PlaceOf(yeti.yetiAnimal->Object().Position());
  // Compared exactly: no step has run since he appeared, so he still stands on the very point of
  // his lair.
  EXPECT_TRUE(std::ranges::count(LevelPlan::Load("Mountains").yetiLairs, lair));
  EXPECT_LT(Distance(PlaceOf(yeti.yetiAnimal->targetPosition), lair), 100);

  // Some other animal's catch, which must not count as his.
  GlobalEvents::OnAnimalPickedUp(Find<AnimalSpawner>()->Object().GetInChildren<Animal>());
  EXPECT_FALSE(yeti.Killed());
  GlobalEvents::OnAnimalPickedUp(yeti.yetiAnimal);
  EXPECT_TRUE(yeti.Killed());
  // Once he is caught, neither a certain chance nor the switch that overrides chance brings him
  // back.
  EXPECT_FALSE(appears(1, true));
}

TEST_F(LevelTest, TheLessonsWayKeepsToDryGroundOrShallows) {
  constexpr float kShallow = 0.5f;  ///< metres of water that neither drown nor stop a car
  // Put before the scene is loaded, so that the level comes up with the lesson in it.
  SceneTransaction::Instance().Put(SceneTransaction::kTutorial, true);
  Enter("Forest");
  // Each place that the lesson sends him to in turn, on foot and then in the car.
  std::vector<Vec3> way{Find<PlayerController>()->Object().Position()};
  const SceneObject& lesson = Find<InGameTutorial>()->Object();
  // The stages come in the order in which they hang under the lesson, and the legs below rely on
  // that order.
  for (const Ref<TutorialStage>& stage : lesson.GetAllInChildren<TutorialStage>()) {
    if (const auto* walk = dynamic_cast<TutorialStagePlayerMove*>(stage.Get()))
      way.push_back(walk->target->Position());
    if (const auto* drive = dynamic_cast<TutorialStageCarMove*>(stage.Get()))
      way.push_back(drive->target->Position());
    // An animal stage without `grab` adds no place to the way.
    if (const auto* hunt = dynamic_cast<TutorialStageAnimal*>(stage.Get()); hunt && hunt->grab)
      way.push_back(hunt->target->Object().Position());
  }
  ASSERT_EQ(way.size(), 6);  // the camp, the fire, the stand, the deer, the car, the unload place
  EXPECT_LT(Distance(way[4], Find<VehicleManager>()->Object().Position()), 1);
  EXPECT_LT(Distance(way[5], Find<UnloadPlace>()->Object().Position()), 1);

  // Straight from each to the next, as a newcomer goes at a marker.
  for (size_t leg = 1; leg < way.size(); ++leg) {
    const Vec2 from = PlaceOf(way[leg - 1]), to = PlaceOf(way[leg]);
    // The ground is sampled every half metre, and its lowest point decides the leg: it may dip
    // below the water, but by less than the shallow depth.
    float lowest = kInfinity;
    for (float metres = 0; metres <= Distance(from, to); metres += 0.5f)
      lowest = std::min(lowest, OnGround(from + Normalized(to - from) * metres).y);
    EXPECT_GT(lowest, Land::kWaterLevel - kShallow) << "on leg " << leg;
  }
}

}  // namespace
}  // namespace tarvik
