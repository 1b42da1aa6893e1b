/*
 * Follows the music through scene loads and through its switch, reading what is heard from the
 * list of playing clips. AddScene registers a builder, Heard loads a scene and lets it settle, and
 * Switch works the toggle of the scene loaded last.
 */
#include "content/sound/background_music.h"

#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/toggle.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BackgroundMusicTest : EngineTest {
  /// A scene with a music switch, and with these tracks when there are any.
  void AddScene(const char* name, std::vector<Sounds::Path> tracks) {
    // The builder runs on a later load, so it holds its own copy of the tracks. It also replaces
    // the toggle each time, which keeps the fixture pointing at the current scene's switch.
    Scenes::Add({name, [this, tracks] {
                   if (!tracks.empty()) AddMusic(tracks);
                   toggle = SceneObject::Create("Switch").Add<Toggle>();
                   ControlMusic(*toggle);
                 }});
  }

  std::vector<std::string> Heard(const char* scene) {
    Scenes::Load(scene);
    Step(3);
    return Audio::Playing();
  }

  void Switch(bool on) {
    toggle->SetOn(on);
    Step(2);
  }

  Ref<Toggle> toggle;
};

TEST_F(BackgroundMusicTest, TheMusicGoesOnAcrossLoadsTakesUpEachScenesTracksAndKeepsToItsSwitch) {
  AddScene("Lodge", {Sounds::kMusicGarage});
  AddScene("Loading", {});
  AddScene("Field", {Sounds::kMusicHunt});
  // Stored before the first load, so the scenes must start silent with their switch off.
  Preferences::SetInt("music_enabled", 0);
  EXPECT_THAT(Heard("Lodge"), IsEmpty());
  EXPECT_THAT(Heard("Field"), IsEmpty());
  EXPECT_FALSE(toggle->IsOn());
  // Field was loaded in silence, yet its track is the one that starts: tracks are taken up even
  // while the music is off.
  Switch(true);
  EXPECT_THAT(Audio::Playing(), ElementsAre("Sounds/MusicHunt"));

  // Loading brings no tracks, so those of the scene before play on.
  EXPECT_THAT(Heard("Loading"), ElementsAre("Sounds/MusicHunt"));
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_THAT(Heard("Lodge"), ElementsAre("Sounds/MusicGarage"));
  Switch(false);
  EXPECT_THAT(Audio::Playing(), IsEmpty());
  EXPECT_THAT(Heard("Field"), IsEmpty());
  Switch(true);
  EXPECT_THAT(Audio::Playing(), ElementsAre("Sounds/MusicHunt"));
  EXPECT_EQ(Preferences::GetInt("music_enabled", 0), 1);
}

}  // namespace
}  // namespace tarvik
