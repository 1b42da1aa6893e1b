/*
 * Checks small components that change how an object looks or when it acts. Themed widgets take a
 * colour by type and number from the chosen theme, whose name is kept in the preferences. The
 * random components draw again on enabling or on request, and the timers begin a new count when
 * enabled. Simulated time drives the gradient and the timers, so the expected values follow from
 * the seconds played.
 */
#include <set>

#include "data/presentation/colorable_graphic.h"
#include "data/presentation/random_looks.h"
#include "data/presentation/timed_helpers.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/changed_assets.h"
#include "support/screen_test.h"

namespace tarvik {
namespace {

using ColorThemeTest = ChangedAssetsTest;
using PresentationTest = ScreenTest;

TEST_F(ColorThemeTest, AWidgetTakesItsStyleFromTheChosenTheme) {
  assets.Write("Hunting/ColorableSettings.json", R"({"colorStates": [
      {"name": "Day", "textColors": ["#000000", "#FF0000"]},
      {"name": "Night", "buttonColors": ["#0000FF"]}]})");
  using Type = ColorableGraphic::GraphicType;
  const auto colorOf = [](Type type, int style) {
    auto& image = SceneObject::Create("Fire").Add<Image>();
    // Yellow occurs in neither theme, so finding it afterwards proves that the component left the
    // colour alone.
    image.color = kYellow;
    image.Object().Add<ColorableGraphic>(type, style);
    return image.color;
  };

  // Nothing has been chosen yet, so the first theme, Day, applies, and number 1 is its second text
  // colour.
  EXPECT_EQ(colorOf(Type::Text, 1), kRed);
  EXPECT_EQ(colorOf(Type::Button, 3), kYellow);
  EXPECT_TRUE(TakeLog("Fire : Cannot resolve Button color number 3"));

  ColorableGraphicSettings::SetCurrent(ColorableGraphicSettings::Instance().colorStates[1]);
  EXPECT_EQ(Preferences::GetString("user_color"), "Night");
  // Changing the stored name does not disturb the theme in use, so the next widget is still
  // Night's blue. After the restart the unknown name is read and the first theme takes over.
  Preferences::SetString("user_color", "Retired");
  EXPECT_EQ(colorOf(Type::Button, 0), kBlue);
  Restart();
  EXPECT_EQ(ColorableGraphicSettings::Current().name, "Day");
}

TEST_F(PresentationTest, AColourRunsThroughItsGradientOnceASecond) {
  auto& image = AddToScreen<Image>();
  image.Object().Add<ColorRandomizer>().randomColorGradient = {{0, kBlack}, {1, kWhite}};
  Simulate(0.9f);
  EXPECT_NEAR(image.color.r, 0.9f, 0.04f);
  // In all 1.3 seconds have passed. The gradient wraps after one second, which leaves 0.3.
  Simulate(0.4f);
  EXPECT_NEAR(image.color.r, 0.3f, 0.04f);
}

TEST_F(PresentationTest, ARandomImageNeverRepeatsUnlessItHasNoOther) {
  auto& image = AddToScreen<Image>();
  auto& random = image.Object().Add<RandomImage>();
  random.images = {Icon::Sun, Icon::Moon};
  Step();
  // With two images, a ban on repeats forces strict alternation, so the order can be predicted
  // although the draw is random. A list of one must still show its image.
  for (Icon expected : {Icon::Moon, Icon::Sun, Icon::Moon}) {
    EXPECT_EQ(image.sprite.icon, expected);
    random.RefreshImage();
  }
  random.images = {Icon::Star};
  random.RefreshImage();
  EXPECT_EQ(image.sprite.icon, Icon::Star);
}

TEST_F(PresentationTest, EveryEnablingDrawsAgainAndEmptyListsAreHarmless) {
  auto& text = AddToScreen<Text>();
  SceneObject& object = text.Object();
  auto& renderer = object.Add<MeshRenderer>();
  object.Add<RandomText>().texts = {"a", "b"};
  object.Add<RandomMaterial>().materials = {Material::Lit(), Material::Lit()};
  object.Add<RandomSceneObject>().objects = {object.AddChild("Rock"), object.AddChild("Stump")};

  std::set<std::tuple<std::string, const Material*, bool>> looks;
  // Two texts, two materials and two objects give 8 combinations. If the draws are even and
  // independent, the chance that 100 rounds miss one is about 1 in 80,000.
  for (int i = 0; i < 100; ++i) {
    object.SetActive(false).SetActive(true);
    // Exactly one of the two children may be active after a draw.
    ASSERT_NE(object.Child(0).IsActive(), object.Child(1).IsActive());
    looks.emplace(text.Value(), renderer.SharedMaterial().get(), object.Child(0).IsActive());
  }
  EXPECT_EQ(looks.size(), 8u);

  const std::shared_ptr<Material> own = Material::Lit();
  const Text& bare = AddToScreen<Text>([&](Text& text) {
    text.SetText("Before");
    text.Object().Add<MeshRenderer>(nullptr, own);
    text.Object().Add<RandomText>();
    text.Object().Add<RandomMaterial>();
    text.Object().Add<RandomSceneObject>();
  });
  // An empty list clears the text but keeps the renderer's own material.
  EXPECT_EQ(bare.Value(), "");
  EXPECT_EQ(bare.Object().Get<MeshRenderer>()->SharedMaterial(), own);
}

TEST_F(PresentationTest, TimersStartOverWhenEnabledAgain) {
  std::string heard;
  // The handlers are attached during set-up, since the first start would otherwise pass unheard.
  auto& events = AddToScreen<TimedEvents>([&](TimedEvents& events) {
    events.onStart.Add([&] { heard += "start "; });
    events.onFinish.Add([&] { heard += "finish"; });
  });
  auto& disabler = AddToScreen<TimedObjectDisabler>();
  // Runs 0.7 s, disables, waits another 0.7 s, then enables. Had the count resumed at 0.7, the
  // next 0.9 s would have finished it; a fresh count finishes only between 0.9 and 1.1.
  for (bool enabled : {false, true}) {
    Simulate(0.7f);
    events.SetEnabled(enabled);
    disabler.SetEnabled(enabled);
  }
  Simulate(0.9f);
  EXPECT_EQ(heard, "start start ");
  EXPECT_TRUE(disabler.Object().IsActive());
  Simulate(0.2f);
  EXPECT_EQ(heard, "start start finish");
  EXPECT_FALSE(disabler.Object().IsActive());
}

}  // namespace
}  // namespace tarvik
