/*
 * Checks the mouse look, the head bob and the camera tilt on a bare object, without a player or a
 * room. Mouse motion or a scripted velocity is fed in frame by frame, and the resulting pose is
 * read back.
 */
#include "online/walker/camera_effects.h"

#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "support/physics_test.h"

namespace tarvik {
namespace {

class CameraEffectsTest : public EngineTest {
 public:
  /// In units of the mouse's axes.
  void MoveMouse(Vec2 motion) {
    // The feed counts ten to one unit of the axis.
    InputFeed::MouseMove({100, 100}, motion * 10.f);
    Step();
  }

  Ref<SceneObject> eye = SceneObject::Create("Eye");
};

TEST_F(CameraEffectsTest, TheLookTurnsByTheSettingAndTheZoomWithinItsLimits) {
  Preferences::SetFloat("sensitive", 2.5f);
  Camera& camera = eye->Add<Camera>();
  zq_MouseLook& look = eye->Add<zq_MouseLook>();
  Step();
  const auto faces = [&](float right, float up) {
    return Near(eye->Forward(), Euler(-up, right, 0) * kForward);
  };

  // With the sensitivity of 2.5, 4 gives 10 degrees to the right; 28 would give 70 upwards but
  // stops at 60.
  MoveMouse({4, 28});
  EXPECT_TRUE(faces(10, 60));
  camera.fieldOfView = 30;
  look.offsetY = -10;
  // Zoomed in, the same motion turns only 5 degrees, and the offset lowers the view from 60 to 50.
  MoveMouse({4, 0});
  Step();
  EXPECT_TRUE(faces(15, 50));
  // 280 × 2.5 × 0.5 is 350 degrees; from 15 that makes 365, which is 5 again.
  MoveMouse({280, 0});
  EXPECT_TRUE(faces(5, 50));

  Input::CapturePointer(true);
  MoveMouse({4, 0});
  Input::CapturePointer(false);
  look.OnLocalDeath();
  MoveMouse({4, 0});
  EXPECT_TRUE(faces(5, 50));
}

TEST_F(CameraEffectsTest, TheHeadBobsWhileWalkingAndDipsOnLanding) {
  SceneObject& head = eye->AddChild("Head");
  eye->Add<zq_HeadBob>().head = head;
  Vec3 velocity = kZero;
  eye->Add<Repeater>().eachStep = [&] { eye->Move(velocity * Time::Delta()); };
  const auto heightsAt = [&](Vec3 pace, float seconds) {
    velocity = pace;
    // Starts inside out, so the first height sets both ends; x becomes the lowest and y the
    // highest.
    Vec2 range{kInfinity, -kInfinity};
    for (float time = 0; time < seconds; time += kFrame) {
      Step();
      range = {std::min(range.x, head.LocalPosition().y),
               std::max(range.y, head.LocalPosition().y)};
    }
    return range;
  };

  EXPECT_NEAR(heightsAt(kForward * 6.f, 6).y, 0.25f * 0.3f * 2.8f, 0.01f);
  heightsAt(-kUp * 30.f, 8);
  EXPECT_NEAR(head.LocalPosition().y, 0, 0.01f);
  // The sudden stop after the fall counts as the landing.
  EXPECT_NEAR(heightsAt(kZero, 0.3f).x, -0.9f, 0.01f);
  heightsAt(kZero, 3);
  EXPECT_NEAR(head.LocalPosition().y, 0, 0.01f);
}

TEST_F(CameraEffectsTest, TheCameraRollsIntoTurnsAndRecoversFromABlow) {
  zq_TilHead& tilt = eye->Add<zq_TilHead>();
  for (int frame = 0; frame < 120; ++frame) MoveMouse({5, 0});
  // The angle may be given as 354, so it is measured as a difference from 0.
  EXPECT_NEAR(DeltaAngle(0, eye->EulerAngles().z), -6, 0.05f);

  tilt.OnSmallImpact();
  Simulate(0.18f);
  EXPECT_NEAR(eye->EulerAngles().x, 8, 1);
  EXPECT_NE(eye->LocalPosition(), kZero);
  Simulate(3);
  EXPECT_EQ(eye->LocalPosition(), kZero);
  EXPECT_TRUE(Near(eye->Forward(), kForward));
}

}  // namespace
}  // namespace tarvik
