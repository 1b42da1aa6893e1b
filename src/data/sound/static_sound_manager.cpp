/*
 * Holds one manager in a static reference and lets OnCreate decide whether a newcomer replaces it,
 * feeds it or just leaves. From then on the frame step moves the kept manager to the next track
 * when its source has fallen silent.
 */
#include "data/sound/static_sound_manager.h"

namespace tarvik {

void StaticSoundManager::PlayCurrent() {
  if (currentSoundIndex == kNoTrack || currentSoundIndex >= std::ssize(musicLoop)) return;
  audio->Play(musicLoop[currentSoundIndex]);
}

void StaticSoundManager::PlayNext() {
  const int count = static_cast<int>(musicLoop.size());
  // From kNoTrack, which is -1, the next step gives 0, so a list filled later begins at its first
  // track.
  currentSoundIndex = count == 0 ? kNoTrack : (currentSoundIndex + 1) % count;
  PlayCurrent();
}

void StaticSoundManager::Reset() {
  currentSoundIndex = 0;
  if (playOnAwake) PlayCurrent();
}

void StaticSoundManager::OnCreate() {
  audio = Object().Get<AudioSource>();
  if (instance && destroyInstance) {
    instance->Leave();
    // With the reference cleared, the newcomer skips the next branch and is kept itself.
    instance = nullptr;
  }
  if (instance) {
    if (overrideLoop) {
      instance->musicLoop = musicLoop;
      instance->playOnAwake = playOnAwake;
      instance->Reset();
    }
    return Leave();
  }

  instance = this;
  Object().KeepAcrossScenes();
  if (stopSound) {
    Stop();
  } else {
    Play();
  }
}

void StaticSoundManager::OnStart() {
  audio->loop = true;
  if (playOnAwake && !stopSound) PlayCurrent();
}

void StaticSoundManager::OnFrame() {
  // Without a clip nothing has been started yet, so silence does not count as the end of a track.
  if (audio->clip && !audio->IsPlaying()) PlayNext();
}

void StaticSoundManager::Leave() {
  // The object lasts to the end of the frame, which would be time enough to start a track.
  SetEnabled(false);
  audio->SetEnabled(false);
  Object().Destroy();
}

}  // namespace tarvik
