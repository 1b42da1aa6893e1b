#include "content/sound/background_music.h"

#include "data/sound/music_player.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/toggle.h"

namespace tarvik {
namespace {

constexpr std::string_view kMusicKey = "music_enabled";

}  // namespace

MusicPlayer& AddMusic(Sounds::Path track) {
  SceneObject& object = SceneObject::Create("Music");
  object.Add<AudioSource>();
  auto& music = object.Add<MusicPlayer>();
  music.playlist = {Sounds::Load(track)};
  music.SetEnabled(Preferences::GetInt(kMusicKey, 1) != 0);
  return music;
}

void ControlMusic(Toggle& toggle, MusicPlayer& music) {
  toggle.SetOn(music.IsEnabled());
  toggle.onValueChanged.Add(music, [](MusicPlayer& music, bool on) {
    music.SetEnabled(on);
    Preferences::SetInt(kMusicKey, on);
  });
}

}  // namespace tarvik
