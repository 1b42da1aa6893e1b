#include "content/sound/background_music.h"

#include "data/sound/static_sound_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/toggle.h"

namespace tarvik {
namespace {

constexpr std::string_view kMusicKey = "music_enabled";

bool IsMusicOn() { return Preferences::GetInt(kMusicKey, 1) != 0; }

/// Stopped, the music would go on with its next track; switched off, it waits until it is switched
/// on again.
void SwitchMusic(StaticSoundManager& music, bool on) {
  music.SetEnabled(on);
  music.Object().Get<AudioSource>()->SetEnabled(on);
}

}  // namespace

void AddMusic(const std::vector<Sounds::Path>& tracks) {
  SceneObject& object = SceneObject::Create("Music");
  object.Add<AudioSource>();
  auto& music = object.Add<StaticSoundManager>();
  for (const Sounds::Path track : tracks) music.musicLoop.push_back(Sounds::Load(track));
  // Where music plays on from an earlier scene, it changes to these, and this manager leaves.
  music.overrideLoop = true;
  if (!IsMusicOn()) SwitchMusic(music, false);
}

void ControlMusic(Toggle& toggle) {
  toggle.SetOn(IsMusicOn());
  toggle.onValueChanged.Add([](bool on) {
    Preferences::SetInt(kMusicKey, on);
    if (const auto music = StaticSoundManager::Instance()) SwitchMusic(*music, on);
  });
}

}  // namespace tarvik
