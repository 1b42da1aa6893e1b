/*
 * Checks how places on the ground become places on the map: the moving picture, the arrow, animal
 * markers with their colours, and the zoom. The fixture ties three corners of a square kilometre
 * to three corners of a picture, and the navigator works out every other point from those pairs.
 * Hunter and animals are then moved, wounded or removed, and the tests step a few frames before
 * reading the result. The last test swaps in the plain minimap on the same widgets.
 */
#include <gmock/gmock.h>

#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "hunt/map/gps_navigator.h"
#include "hunt/map/map_projectable.h"
#include "hunt/map/minimap_controller.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progression/quests/quests.h"
#include "support/meadow_test.h"

namespace tarvik {
namespace {

/// A window 200 across on a picture where 1000 metres are 500 units.
class MapTest : public MeadowTest {
 public:
  MapTest() {
    BuildWhole([&] {
      SceneObject& screen = SceneObject::Create("Screen").Add<Canvas>().Object();
      SceneObject& window = AddWidget(screen, "Window", {200, 200}).Object();
      SceneObject& picture = AddWidget(window, "Picture", {500, 500}).Object();
      // Pairs a corner of the ground with the same corner of the picture, whose origin is its
      // centre. A share of {1, 0} gives 1000 metres along x on the ground and {250, -250} on the
      // picture.
      const auto point = [&](Vec2 share) {
        return GPSNavigator::GPSPoint{
            SceneObject::Create("Corner").SetPosition(Vec3(share.x, 0, share.y) * 1000.f),
            picture.AddChild("Corner", {share * 500.f - 250.f, 0})};
      };
      map = window.Add<GPSNavigator>();
      map->type = GPSNavigator::MapType::DYNAMIC;
      map->target = SceneObject::Create("Hunter").SetPosition(kMiddle);
      map->bottomLeft = point({0, 0});
      map->bottomRight = point({1, 0});
      map->topRight = point({1, 1});
      map->maskRect = Widget::Of(window);
      map->minimapRect = picture;
      map->positionRect = AddWidget(window, "Arrow").Object();
      map->container = AddWidget(window, "Markers").Object();
      map->objectTemplate = {"Marker", [](SceneObject& root) {
                               Widget::Of(root).SetSize({20, 20});
                             }};
    });
  }

  static SceneObject& MarkerOf(Animal& animal) {
    return animal.Object().Get<MapProjectable>()->Marker();
  }
  // Steps first, so that a marker exists for a new animal and has taken the colour of its present
  // health.
  Color ColorOf(Animal& animal) {
    Step(3);
    return MarkerOf(animal).Get<Image>()->color;
  }

  Ref<GPSNavigator> map;
};

TEST_F(MapTest, EitherThePictureOrTheArrowMovesAndTheArrowTurnsClockwise) {
  // 800 metres become 800 / 2 - 250 = 150 and 100 become -200; the height of 77 plays no part.
  EXPECT_EQ(map->CalculateScreenPosition({800, 77, 100}), Vec2(150, -200));
  map->target->SetRotation(Euler(0, 90, 0));
  map->SetZoomFactor(2);
  Step();
  // The hunter at 200 metres each way is at {-150, -150} on the picture. Zoom 2 doubles that, and
  // the picture moves the opposite way to keep the arrow in the middle.
  EXPECT_TRUE(Near(map->minimapRect->LocalPosition(), {300, 300, 0}));
  EXPECT_TRUE(Near(map->positionRect->LocalPosition(), kZero));
  EXPECT_TRUE(Near(map->positionRect->Up(), kRight));

  map->type = GPSNavigator::MapType::STATIC;
  map->SetZoomFactor(1);
  Step();
  EXPECT_TRUE(Near(map->minimapRect->LocalPosition(), kZero));
  EXPECT_TRUE(Near(map->positionRect->LocalPosition(), {-150, -150, 0}));
}

TEST_F(MapTest, ADeadAnimalStaysOnTheRimAtEveryZoomAndLeavesWithItsBody) {
  Animal& deer = Release("Deer", {100, 0, 0});
  Step(3);
  // 100 metres are 50 units, times the opening zoom of 10. A living animal's marker may lie
  // outside the window.
  EXPECT_NEAR(MarkerOf(deer).LocalPosition().x, 500, 2);

  deer.currentHealth = 0;
  // Unclamped, the marker would be at 500, 150 and 50. The first two are held at 95, just inside
  // the window's half width of 100.
  for (const auto& [zoom, x] : {std::pair{10.f, 95.f}, {3.f, 95.f}, {1.f, 50.f}}) {
    map->SetZoomFactor(zoom);
    Step(3);
    EXPECT_TRUE(Near(MarkerOf(deer).LocalPosition(), {x, 0, 0}, 0.5f)) << zoom;
  }
  deer.Object().Destroy();
  Step(2);
  EXPECT_EQ(map->container->ChildCount(), 0);
}

TEST_F(MapTest, AMarkerDarkensWithTheFirstWoundAndTurnsWhiteWithDeath) {
  Animal& deer = Release("Deer");
  const Color whole = ColorOf(deer);
  EXPECT_EQ(ColorOf(deer), whole);
  deer.currentHealth = deer.maxHealth / 2;
  const Color wounded = ColorOf(deer);
  EXPECT_NE(wounded, whole);
  deer.currentHealth = 0;
  EXPECT_NE(ColorOf(deer), wounded);
  EXPECT_EQ(ColorOf(deer), deer.Object().Get<AnimalMapProjector>()->color.Evaluate(0));
}

TEST_F(MapTest, TheQuestsGameStandsOutOnlyInSinglePlayer) {
  const Quests::Quest& quest = Quests::Instance().quests.front();
  const std::string_view species = NameOf(quest.targets.at(0));
  // Taken before a quest is active, as the colour to compare with.
  const Color plain = ColorOf(Release(species));
  PlayerInfo::SetActiveQuest(quest.id);
  EXPECT_NE(ColorOf(Release(species, {30, 0, 0})), plain);
  // This holds only while the first quest's first target is not the giraffe.
  EXPECT_EQ(ColorOf(Release("Giraffe", {60, 0, 0})), plain);
  GameData::SetIsOnline(true);
  EXPECT_EQ(ColorOf(Release(species, {90, 0, 0})), plain);
}

TEST_F(MapTest, ZoomOpensFullyInAndStepsAndPinchesStayInRange) {
  EXPECT_EQ(map->ZoomFactor(), 10);
  map->Gesture_onZoom(-0.5f);
  map->ZoomIn();
  Simulate(0.1f);
  // The pinch sets 9.5 at once, while the step takes time and is caught halfway to the limit of
  // 10.
  EXPECT_THAT(map->ZoomFactor(), testing::AllOf(testing::Gt(9.5f), testing::Lt(10)));
  Simulate(0.2f);
  EXPECT_EQ(map->ZoomFactor(), 10);
  map->ZoomOut();
  map->ZoomOut();
  Simulate(0.3f);
  EXPECT_EQ(map->ZoomFactor(), 8);
  map->Gesture_onZoom(-99);
  EXPECT_EQ(map->ZoomFactor(), 1);
}

TEST_F(MapTest, ThePlainMinimapScalesTheGroundOntoItsPicture) {
  // The navigator would otherwise go on moving the same widgets.
  map->SetEnabled(false);
  auto& plain = map->Object().Add<MinimapController>();
  plain.target = map->target;
  plain.minimapRect = map->minimapRect;
  plain.positionRect = map->positionRect;
  plain.scaleFactor = 0.25f;
  plain.positionOffset = {1, 0, 2};
  Step();
  // 200 metres * 0.25 = 50 on both axes, plus the offset's x and z.
  EXPECT_TRUE(Near(plain.positionRect->LocalPosition(), {51, 52, 0}));
}

}  // namespace
}  // namespace tarvik
