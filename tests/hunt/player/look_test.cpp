#include <cmath>

#include "hunt/events/global_events.h"
#include "hunt/player/fps_controller.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "support/hunt_test.h"

namespace tarvik {
namespace {

struct LookTest : HuntTest {
  /// Degrees above the horizon.
  float Pitch() const {
    return Degrees(std::asin(Clamp(player->fpsController->FPSmain->Forward().y, -1, 1)));
  }
  /// Degrees to the right of the body's heading, in 0..360.
  float Yaw() const { return player->fpsController->FPSmain->LocalEulerAngles().y; }
  void Look(Vec2 degrees) {
    player->fpsController->Aim(degrees);
    Step(30);
  }
};

TEST_F(LookTest, PitchInputPastTheLimitIsKeptAndTheYawTurnsOnRoundAndRound) {
  Begin();
  FPSController::AimSenstivity = 1;
  player->fpsController->minimumY = -60;
  player->fpsController->maximumY = 60;
  const struct {
    Vec2 drag;
    float pitch;
  } drags[] = {{{0, 90}, 60}, {{0, -20}, 60}, {{0, -20}, 50}, {{0, -110}, -60}, {{0, 60}, 0}};
  for (const auto& [drag, pitch] : drags) {
    Look(drag);
    EXPECT_NEAR(Pitch(), pitch, 0.2f) << drag.y;
  }
  // Far beyond the yaw's limits of a full turn each way, which the input must not pile up against.
  for (int turn = 1; turn <= 10; ++turn) {
    Look({100, 0});
    EXPECT_NEAR(std::remainder(Yaw() - turn * 100.f, 360.f), 0, 0.2f) << turn;
  }
  for (int turn = 1; turn <= 10; ++turn) Look({-150, 0});
  EXPECT_NEAR(std::remainder(Yaw() - 1000 + 1500, 360.f), 0, 0.2f);
}

TEST_F(LookTest, ABlowKicksTheViewUpAndItSettlesFrameByFrame) {
  Begin();
  GlobalEvents::OnPlayerHit(nullptr, 1);
  GlobalEvents::OnPlayerHit(nullptr, 1);
  float highest = 0;
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    highest = std::max(highest, Pitch());
  }
  // Two kicks of 5 degrees, which lose a twentieth each frame.
  EXPECT_GT(highest, 7);
  EXPECT_LT(highest, 10);
  Step(50);
  EXPECT_LT(Pitch(), 0.6f);
  EXPECT_GT(Pitch(), 0.3f);
}

TEST_F(LookTest, TheMouseTurnsTheViewOnlyByWhatItMovesOnceCaptured) {
  Begin();
  const Vec2 middle = Screen::Size() * 0.5f;
  // The way to the view and the click on it, in one frame, as a quick hand makes them.
  const auto comeAndClick = [&](Vec2 from) {
    InputFeed::MouseMove(from, {});
    Step();
    InputFeed::MouseMove(middle, middle - from);
    InputFeed::KeyDown(Key::MouseLeft);
    Step(30);
    InputFeed::KeyUp(Key::MouseLeft);
    Step();
  };
  comeAndClick(middle - Vec2(0, 250));
  ASSERT_TRUE(Input::IsPointerCaptured());
  EXPECT_NEAR(Pitch(), 0, 0.2f);
  EXPECT_NEAR(std::remainder(Yaw(), 360.f), 0, 0.2f);

  InputFeed::MouseMove(middle, {0, 40});
  Step(30);
  const float looked = Pitch();
  EXPECT_GT(looked, 2);

  // Freed, as by a window, moved about, and captured again.
  Input::CapturePointer(false);
  InputFeed::MouseMove(middle + Vec2(300, 100), {300, 100});
  Step();
  comeAndClick(middle + Vec2(-200, -200));
  ASSERT_TRUE(Input::IsPointerCaptured());
  EXPECT_NEAR(Pitch(), looked, 0.2f);
  EXPECT_NEAR(std::remainder(Yaw(), 360.f), 0, 0.2f);
}

}  // namespace
}  // namespace tarvik
