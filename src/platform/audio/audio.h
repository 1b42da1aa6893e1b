#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"

/// Sound as a whole. It is silent until a device is opened; clips take their time either way.
namespace tarvik::Audio {

/// The listener's volume: 0 silences everything, 1 is full.
float Volume();
void SetVolume(float volume);

/// Plays a clip once at a point of the world, with no object to carry it; none is ignored.
void PlayAt(std::shared_ptr<AudioClip> clip, Vec3 position, float volume = 1);

/// The names of the clips that are running, the oldest first.
std::vector<std::string> Playing();

/// Sends the sound to the system's speakers. Without any it logs a line and stays silent.
void OpenDevice();
/// Sends the sound to `Record` instead.
void OpenRecorder();
/// Mixes that many seconds of what is playing now: x is the left ear and y the right.
std::vector<Vec2> Record(float seconds);

}  // namespace tarvik::Audio
