#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/math.h"

namespace tarvik {

/// OpenAL: a fixed number of channels, each of which plays one clip.
class SoundDevice {
 public:
  using Channel = ALuint;
  static constexpr Channel kNoChannel = 0;

  struct Mix {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 offset;             ///< from the ears, in their own space
    float fullDistance = 1;  ///< metres within which distance takes nothing away
  };

  /// Null when there is no such device.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  static std::unique_ptr<SoundDevice> OpenRecorder();
  ~SoundDevice();

  /// `kNoChannel` when all are busy.
  Channel Start(const std::shared_ptr<AudioClip>& clip, float fromSecond, const Mix& mix);
  void Adjust(Channel channel, const Mix& mix);
  /// Gives the channel back; without `cut` its clip may still ring out.
  void Release(Channel channel, bool cut);
  void SetVolume(float volume);
  std::vector<Vec2> Record(float seconds);

 private:
  SoundDevice(ALCdevice* device, ALCcontext* context);
  static std::unique_ptr<SoundDevice> Adopt(ALCdevice* device, const ALCint* attributes);
  ALuint BufferOf(const std::shared_ptr<AudioClip>& clip);

  ALCdevice* device;
  ALCcontext* context;
  std::vector<Channel> channels;
  std::vector<Channel> released;
  std::map<std::shared_ptr<AudioClip>, ALuint> buffers;
};

}  // namespace tarvik
