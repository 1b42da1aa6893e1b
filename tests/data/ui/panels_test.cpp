/*
 * Plays panels and popups through simulated time and checks their stage, opacity, place and text
 * at chosen moments. A GUIGroup is shown and hidden by calls, with or without a fade; the timed
 * popups go through the same stages by themselves and leave after their stay. The message and
 * reward popups are reached through a shared instance and drive a timed popup on a child panel.
 * Check times lie a little before or after a change, so that a frame more or less does not matter.
 */
#include "data/locale/lang_manager.h"
#include "data/ui/popups.h"
#include "support/screen_test.h"

namespace tarvik {
namespace {

using Stage = GUIGroup::Stage;
using PanelsTest = ScreenTest;

TEST_F(PanelsTest, AGroupFadesAndScalesInAndCannotBeShownWhileItFadesOut) {
  auto& panel = AddToScreen<GUIGroup>();
  panel.Object().SetActive(false);
  panel.fadeDuration = 1;
  panel.useScale = true;

  panel.Show();
  // Halfway through a one-second fade alpha is 0.5 while scale is already 0.75, so the scale does
  // not start from nothing.
  Simulate(0.5f);
  EXPECT_NEAR(panel.Group().alpha, 0.5f, 0.01f);
  EXPECT_TRUE(Near(panel.Object().LocalScale(), kOne * 0.75f, 0.01f));
  Simulate(0.6f);
  EXPECT_EQ(panel.CurrentStage(), Stage::SHOWN);
  EXPECT_EQ(panel.Group().alpha, 1);

  panel.SetVisible(false);
  Simulate(0.75f);
  EXPECT_NEAR(panel.Group().alpha, 0.25f, 0.01f);
  // A show during the fade-out is dropped: 0.75 + 0.35 seconds exceed the one-second fade, and the
  // panel ends up hidden.
  panel.Show();
  Simulate(0.35f);
  EXPECT_FALSE(panel.IsShown());
}

TEST_F(PanelsTest, WithoutAFadeItSwitchesAtOnceOrAfterADelay) {
  for (float fadeDuration : {0.1f, 0.f}) {
    auto& panel = AddToScreen<GUIGroup>();
    panel.fade = false;
    panel.fadeDuration = fadeDuration;
    panel.Hide();
    EXPECT_FALSE(panel.IsShown());
    // Both delays run side by side from this moment: hidden at 0.9, shown at 1.1 and hidden again
    // at 2.1 seconds.
    panel.ShowAfter(1);
    panel.HideAfter(2);
    Simulate(0.9f);
    EXPECT_FALSE(panel.IsShown());
    Simulate(0.2f);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(panel.Group().alpha, 1);
    Simulate(1);
    EXPECT_FALSE(panel.IsShown());
  }
}

TEST_F(PanelsTest, ATimedPopupFliesInStaysAndFliesOut) {
  SceneObject& from = AddWidget(screen, "From").SetOffset({-200, 0}).Object();
  SceneObject& to = AddWidget(screen, "To").SetOffset({0, 200}).Object();
  Step();
  auto& popup = AddToScreen<TimedPopup>([&](TimedPopup& popup) {
    popup.autoShow = true;
    popup.fadeDuration = 1;
    popup.durationSeconds = 3;
    popup.showFrom = from;
    popup.hideTo = to;
  });
  const auto place = [&] { return popup.Object().LocalPosition(); };

  // Half of the one-second flight from x = -200 to the popup's own place leaves it at -100. The
  // flight out mirrors this towards y = 200.
  Simulate(0.5f);
  EXPECT_TRUE(Near(place(), {-100, 0, 0}, 1));
  ASSERT_TRUE(StepUntil([&] { return popup.CurrentStage() == Stage::SHOWN; }));
  const float shownAt = Time::Now();
  EXPECT_TRUE(Near(place(), kZero, 0.1f));
  ASSERT_TRUE(StepUntil([&] { return popup.CurrentStage() == Stage::HIDING; }));
  // The stay is counted from the end of the flight in, not from its start.
  EXPECT_NEAR(Time::Now() - shownAt, 3, 0.05f);
  Simulate(0.5f);
  EXPECT_TRUE(Near(place(), {0, 100, 0}, 1));
  Simulate(0.6f);
  EXPECT_FALSE(popup.IsShown());
}

TEST_F(PanelsTest, AnInfinitePopupComesBack) {
  int restarts = 0;
  auto& popup = AddToScreen<InfiniteTimedPopup>([](auto& popup) { popup.autoShow = true; });
  popup.durationSeconds = 1;
  popup.onPopupRestart.Add([&] { ++restarts; });
  Simulate(3.2f);
  EXPECT_EQ(restarts, 2);
  EXPECT_EQ(popup.CurrentStage(), Stage::SHOWN);
}

TEST_F(PanelsTest, TheMessagePopupShowsTextsOrTheirTranslationsForATime) {
  // With no popup in the scene, the call must pass without effect.
  UIPopup::ShowPopup("Nobody", "hears this", false, 1, 0.2f);
  screen->Add<Drumo::Locale::LangManager>().ChangeLanguage(Language::Spanish);
  auto& popup = AddToScreen<UIPopup>([](UIPopup& popup) {
    popup.popupTransform = popup.Object().AddChild("Panel");
    popup.popupTransform->Add<TimedPopup>().autoShow = true;
    popup.title = popup.popupTransform->AddChild("Title").Add<Text>();
    popup.message = popup.popupTransform->AddChild("Message").Add<Text>();
  });
  // The panel stays inactive until a message comes, although its timed popup has autoShow set.
  EXPECT_FALSE(popup.popupTransform->IsActive());

  for (const auto& [localized, title] : {std::pair{true, "Cepo"}, {false, "trap_name"}}) {
    UIPopup::ShowPopup("trap_name", "car_pickup", localized, 1, 0.2f);
    // At 1.1 seconds the one-second stay plus the 0.2 fade is not over; at 1.6 the fade-out is
    // finished too.
    Simulate(1.1f);
    EXPECT_EQ(popup.title->Value(), title);
    EXPECT_EQ(popup.popupTransform->Get<CanvasGroup>()->alpha, 1);
    Simulate(0.5f);
    EXPECT_FALSE(popup.popupTransform->IsActive());
  }
  popup.SetEnabled(false);
  EXPECT_FALSE(UIPopup::Instance());
}

TEST_F(PanelsTest, TheRewardPopupSignsItsAmount) {
  auto& popup = AddToScreen<RewardPopup>([](RewardPopup& popup) {
    popup.ui = popup.Object().AddChild("Panel").Add<TimedPopup>();
    popup.text = popup.ui->Object().Add<Text>();
  });
  EXPECT_FALSE(popup.ui->IsShown());
  RewardPopup::Instance()->Show(150);
  EXPECT_TRUE(popup.ui->IsShown());
  EXPECT_EQ(popup.text->Value(), "+ 150");
  // Zero takes the minus sign, and a second call replaces the text while the popup is still up.
  popup.Show(0);
  EXPECT_EQ(popup.text->Value(), "- 0");
}

}  // namespace
}  // namespace tarvik
