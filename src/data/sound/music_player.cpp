/*
 * Enabling starts a routine that plays the playlist round and round, waiting out the length of the
 * clip after each start; disabling stops it. The position is a member, not a local of the routine,
 * so it outlives a stop.
 */
#include "data/sound/music_player.h"

#include "platform/math/random.h"

namespace tarvik {

void MusicPlayer::SwitchEnableState() {
  // A switch that comes too soon is dropped, not put off.
  if (Time::RealNow() - lastChangeTime <= duration) return;
  lastChangeTime = Time::RealNow();
  SetEnabled(!IsEnabled());
}

void MusicPlayer::RandomizePlaylist() {
  for (size_t i = 0; i < playlist.size(); ++i) {
    for (size_t j = 0; j < playlist.size(); ++j) {
      if (i != j && Random().Float() >= 0.5f) std::swap(playlist[i], playlist[j]);
    }
  }
}

void MusicPlayer::OnEnable() {
  source->SetEnabled(true);
  if (randomize) RandomizePlaylist();
  StartRoutine(PlayTracks());
  enableEvent.Raise(true);
}

void MusicPlayer::OnDisable() {
  if (source) source->SetEnabled(false);
  StopAllRoutines();
  enableEvent.Raise(false);
}

Routine MusicPlayer::PlayTracks() {
  co_await Seconds(0);
  while (!playlist.empty()) {
    // The index starts at -1, so the first step gives 0. With three tracks, 2 wraps to 0.
    index = (index + 1) % static_cast<int>(playlist.size());
    source->Play(playlist[index]);
    co_await Seconds(source->clip ? source->clip->Length() : 0);
  }
}

}  // namespace tarvik
