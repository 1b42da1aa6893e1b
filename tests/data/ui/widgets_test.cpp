/*
 * Checks small interface widgets by setting them up on a test screen, letting frames pass and
 * reading back the text, colour, opacity or stored choice. The slider label and timer turn numbers
 * into text and a fill; the messages and the fader change with time alone. The toggle selection
 * also goes through Preferences, which outlast the scene. Setup that a widget needs at its start
 * is done in the callback given to AddToScreen.
 */
#include "data/ui/choosers.h"
#include "data/ui/fading_effects.h"
#include "data/ui/slider_widgets.h"
#include "platform/storage/preferences.h"
#include "support/screen_test.h"

namespace tarvik {
namespace {

using KitWidgetsTest = ScreenTest;

TEST_F(KitWidgetsTest, ASlidersTextAndFillFollowItsValue) {
  auto& slider = AddToScreen<Slider>();
  slider.SetMaxValue(182);
  slider.SetValue(45.5f);
  auto& text = slider.Object().AddChild("Label").Add<Text>();
  auto& fill = slider.Object().AddChild("Fill").Add<Image>();
  auto& label = text.Object().Add<SliderText>();
  label.gradient = fill.Object().Add<SliderFillGradient>().gradient = {{0, kRed}, {1, kGreen}};

  using enum SliderText::SliderTextType;
  // 45.5 of 182 is a quarter, hence 25%. With integerOnly the fraction is dropped, not rounded up,
  // giving 45. The order of rows matters: NONE leaves the text of the row before it.
  const std::tuple<SliderText::SliderTextType, bool, const char*, const char*> cases[] = {
      {PERCENT, false, "{0}%", "25%"},
      {SHOW_VALUE_ONLY, false, "{0}", "45.5"},
      {SHOW_WITH_MAX, true, "{0} / {1}", "45 / 182"},
      {NONE, false, "{0}", "45 / 182"}};
  for (const auto& [type, integerOnly, format, expected] : cases) {
    label.type = type;
    label.integerOnly = integerOnly;
    label.format = format;
    Step();
    EXPECT_EQ(text.Value(), expected);
  }
  EXPECT_EQ(text.color, Lerp(kRed, kGreen, 0.25f));
  EXPECT_EQ(fill.color, text.color);

  // The format is still "{0}" from the last row, so the expected text has no percent sign.
  label.type = PERCENT;
  slider.SetMaxValue(0);
  Step();
  EXPECT_EQ(text.Value(), "0") << "an empty range is not a division by zero";
}

TEST_F(KitWidgetsTest, ATimerCountsBothWaysAndFinishesOnce) {
  auto& timer = AddToScreen<SliderTimer>([](SliderTimer& timer) {
    timer.Object().AddChild("Bar").Add<Slider>();
    timer.timerText = timer.Object().AddChild("Clock").Add<Text>();
  });
  const Slider& bar = timer.Object().GetInChildren<Slider>();
  int finishes = 0;
  timer.onFinished.Add([&] { ++finishes; });

  timer.StartTimer(100);
  Simulate(59.9f);
  EXPECT_EQ(timer.timerText->Value(), "00:59");
  Simulate(5.3f);
  EXPECT_EQ(timer.timerText->Value(), "01:05");
  EXPECT_NEAR(bar.Value(), 0.652f, 0.001f);

  timer.inverse = timer.inverseTimer = true;
  // Starting again keeps the 65.2 seconds already counted: 70 - 65.2 leaves 4.8, shown as 00:04,
  // and the bar stands at 4.8 / 70, about 0.068.
  timer.StartTimer(70);
  Step();
  EXPECT_EQ(timer.timerText->Value(), "00:04");
  EXPECT_NEAR(bar.Value(), 0.068f, 0.001f);
  // Six seconds outlast the 4.8 that remain; the timer reports once and switches its object off.
  Simulate(6);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(timer.Object().IsActive());
}

TEST_F(KitWidgetsTest, MessagesFadeAndRemoveThemselves) {
  // Held as Ref because both messages remove themselves; a plain reference would dangle by the
  // last check.
  const Ref<FloatingMessage> floating = AddToScreen<FloatingMessage>();
  const Ref<ExpandingMessages> expanding = AddToScreen<ExpandingMessages>([](auto& message) {
    message.Object().template Add<Text>();
    message.speed = 2;
  });
  Simulate(1);
  EXPECT_TRUE(Near(floating->Object().LocalPosition(), {0, -25, 0}, 0.1f));
  EXPECT_NEAR(floating->Object().Get<CanvasGroup>()->alpha, 0.75f, 0.01f);
  // One second at speed 2 adds 2 to the starting scale of 1.
  EXPECT_TRUE(Near(expanding->Object().LocalScale(), kOne * 3.f, 0.01f));
  EXPECT_NEAR(expanding->Object().Get<Text>()->color.a, 0.5f, 0.01f);
  Simulate(1.1f);
  EXPECT_FALSE(floating || expanding);
}

TEST_F(KitWidgetsTest, AFaderStopsWhenDisabledAndStartsOverWhenEnabled) {
  auto& fader = AddToScreen<CanvasGroupFader>();
  const CanvasGroup& group = fader.Object().Get<CanvasGroup>();
  Simulate(0.5f);
  fader.SetEnabled(false);
  Simulate(1);
  EXPECT_NEAR(group.alpha, 0.5f, 0.04f);
  fader.SetEnabled(true);
  // Enabling resets alpha at once, before a frame has passed.
  EXPECT_EQ(group.alpha, 0);
  Simulate(1.1f);
  EXPECT_EQ(group.alpha, 1);
}

TEST_F(KitWidgetsTest, AToggleChoiceIsClampedAndOutlivesTheScene) {
  Preferences::SetInt("layout", 7);
  std::vector<Ref<Toggle>> toggles;
  std::string heard;
  AddToScreen<ToggleGroupSelection>([&](ToggleGroupSelection& selection) {
    selection.prefsTag = "layout";
    selection.Object().Add<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      toggles.emplace_back(selection.Object().AddChild("Toggle").Add<Toggle>())
          ->onValueChanged.Add([&, i](bool on) { heard += Format(on ? "+{0}" : "-{0}", i); });
    }
  });
  Step();
  // The stored 7 is clamped to the last of three toggles. Each one is first switched off, then the
  // chosen one on.
  EXPECT_EQ(heard, "-0-1-2+2");

  toggles[1]->SetOn(true);
  // A change of toggle is not written at once; the store gets it when the scene ends.
  EXPECT_EQ(Preferences::GetInt("layout"), 7);
  Restart();
  EXPECT_EQ(Preferences::GetInt("layout"), 1);
}

TEST_F(KitWidgetsTest, ASpriteButtonGoesRoundFromTheSpriteOnShow) {
  auto& button = AddToScreen<MultySpriteButton>([](MultySpriteButton& button) {
    button.sprites = {Icon::Sun, Icon::Moon, Icon::Star};
    button.image = button.Object().Add<Image>();
    button.image->sprite = Icon::Moon;
  });
  // Counting starts at the Moon already on the image, so Star comes next and then the list wraps
  // to Sun.
  for (Icon next : {Icon::Star, Icon::Sun}) {
    button.NextSprite();
    EXPECT_EQ(button.image->sprite.icon, next);
  }
}

}  // namespace
}  // namespace tarvik
