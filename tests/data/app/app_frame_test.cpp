/*
 * Checks the parts that frame the whole app: the back key, pausing, single instances and the
 * version label. The screens are plain objects whose button records their name and turns them off,
 * so the order in the closed list shows which screen each back press reached.
 */
#include <gmock/gmock.h>

#include "data/app/app_info.h"
#include "data/app/back_button.h"
#include "data/app/pause_controller.h"
#include "data/app/singletone_behaviour.h"
#include "data/save/game_data.h"
#include "data/sound/build_audio_listener.h"
#include "platform/input/input_feed.h"
#include "platform/ui/controls/button.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;

class AppFrameTest : public EngineTest {
 protected:
  /// A screen whose button closes it.
  SceneObject& OpenScreen(const std::string& name) {
    SceneObject& screen = SceneObject::Create(name);
    screen.Add<Button>().onClick.Add(screen, [this](SceneObject& self) {
      closed.push_back(self.name);
      // Turning the screen off is what takes it out of the back key's reach, so the next press
      // goes to the one behind.
      self.SetActive(false);
    });
    screen.Add<BackButton>();
    return screen;
  }

  void PressBack() {
    InputFeed::KeyDown(Key::Back);
    InputFeed::KeyUp(Key::Back);
    Step(3);
  }

  std::vector<std::string> closed;
};

TEST_F(AppFrameTest, TheBackKeyClosesOneScreenAtATimeFromTheFront) {
  SceneObject& shop = OpenScreen("Shop");
  OpenScreen("Menu");
  OpenScreen("Settings");
  // Off and on again brings the shop to the front: the order becomes Menu, Settings, Shop, and
  // they close from the end.
  shop.SetActive(false).SetActive(true);

  BackButton::SetIsActive(false);
  PressBack();
  EXPECT_THAT(closed, ElementsAre());
  // The press made while the key was off must not count now: one new press closes only the shop.
  BackButton::SetIsActive(true);
  PressBack();
  EXPECT_THAT(closed, ElementsAre("Shop"));
  // Two screens are left for three presses, so the last one finds nothing to close and must do no
  // harm.
  for (int i = 0; i < 3; ++i) PressBack();
  EXPECT_THAT(closed, ElementsAre("Shop", "Settings", "Menu"));
}

TEST_F(AppFrameTest, PausingStopsTimeAndSoundOnlyOffline) {
  auto& pause = SceneObject::Create("Pause").Add<PauseController>();
  // Time scale comes first and volume second, so (0, 1) means that time stands still while sound
  // goes on.
  const auto levels = [] { return Vec2(Time::Scale(), Audio::Volume()); };
  pause.SetPause(true);
  EXPECT_EQ(levels(), Vec2(0, 1));
  // Without this listener a pause stops only time; once it exists the volume drops to 0 too.
  SceneObject::Create("Ears").Add<BuildAudioListener>();
  pause.SetPause(true);
  EXPECT_EQ(levels(), Vec2(0, 0));
  pause.SetPause(false);
  EXPECT_EQ(levels(), Vec2(1, 1));
  GameData::SetIsOnline(true);
  pause.SetPause(true);
  EXPECT_EQ(levels(), Vec2(1, 1));
}

TEST_F(AppFrameTest, TheLatestSingleIsTheInstanceUntilAnyIsDestroyed) {
  struct Single : SingletoneBehaviour<Single> {};
  auto& first = SceneObject::Create("First").Add<Single>();
  auto& second = SceneObject::Create("Second").Add<Single>();
  EXPECT_EQ(Single::Instance().Get(), &second);
  // The destroyed object isn't the current instance, yet the instance is empty afterwards,
  // although the second object still lives.
  first.Object().Destroy();
  Step();
  EXPECT_FALSE(Single::Instance());
}

TEST(VersionLabel, DropsThePatchNumber) {
  // The last part is dropped only when something stands before its dot: "7" has no dot and ".5"
  // begins with one, so both stay whole.
  EXPECT_EQ(VersionUtil::VersionWithotPatch("1.2.3"), "Tarvik_1.2");
  EXPECT_EQ(VersionUtil::VersionWithotPatch("7"), "Tarvik_7");
  EXPECT_EQ(VersionUtil::VersionWithotPatch(".5"), "Tarvik_.5");
}

}  // namespace
}  // namespace tarvik
