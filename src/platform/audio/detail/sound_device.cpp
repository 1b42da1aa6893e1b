/*
 * Plays clips through OpenAL sources, made once as a fixed set of channels. `Start` takes a
 * channel from `released`, `Adjust` changes it while it plays, and `Release` puts it back, perhaps
 * still ringing. A clip is rendered at its first start and its buffer kept until the device
 * closes, as is the clip itself, being the key. The recorder is a loopback device, which renders
 * only when `Record` asks.
 */
#include "platform/audio/detail/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

constexpr int kChannelCount = 48;
/// Half of nature's, so that an animal is heard about as far as it is seen.
constexpr float kRolloff = 0.5f;

bool IsSounding(SoundDevice::Channel channel) {
  ALint state = 0;
  alGetSourcei(channel, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  // The limiter keeps many loud voices together from clipping. The zero ends the list.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return Adopt(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenRecorder() {
  // A loopback device has to be told its format. Stereo floats make one frame one `Vec2`, which
  // `Record` relies on.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               AudioClip::kSampleRate,
                               0};
  return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over the device: it is closed here if no context can be made, and otherwise by the
// destructor.
std::unique_ptr<SoundDevice> SoundDevice::Adopt(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
}

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context)
    : device(device), context(context), channels(kChannelCount) {
  alcMakeContextCurrent(context);
  alGenSources(kChannelCount, channels.data());
  for (Channel channel : channels) alSourcef(channel, AL_ROLLOFF_FACTOR, kRolloff);
  released = channels;
}

SoundDevice::~SoundDevice() {
  // The order matters: OpenAL refuses to delete a buffer that a source still uses, and a device is
  // closed only after its context is gone.
  alDeleteSources(kChannelCount, channels.data());
  for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

SoundDevice::Channel SoundDevice::Start(const std::shared_ptr<AudioClip>& clip, float fromSecond,
                                        const Mix& mix) {
  // Passes over released channels whose last clip is still ringing out.
  const auto idle = std::ranges::find_if_not(released, IsSounding);
  if (idle == released.end()) return kNoChannel;
  const Channel channel = *idle;
  released.erase(idle);
  // The offset counts within the attached buffer, so the buffer comes first. OpenAL allows
  // changing it only on a source that is not playing, hence the search for an idle one.
  alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcef(channel, AL_SEC_OFFSET, fromSecond);
  Adjust(channel, mix);
  alSourcePlay(channel);
  return channel;
}

void SoundDevice::Adjust(Channel channel, const Mix& mix) {
  alSourcef(channel, AL_GAIN, mix.gain);
  alSourcef(channel, AL_PITCH, mix.pitch);
  alSourcei(channel, AL_LOOPING, mix.loop);
  // Under OpenAL's default model, a full distance of 3 m and the rolloff of 0.5 give 3 / (3 + 0.5
  // * 6) = half the gain at 9 m.
  alSourcef(channel, AL_REFERENCE_DISTANCE, mix.fullDistance);
  // OpenAL's listener stays at its origin, and faces down the negative z axis.
  alSource3f(channel, AL_POSITION, mix.offset.x, mix.offset.y, -mix.offset.z);
}

void SoundDevice::Release(Channel channel, bool cut) {
  // A looping source would never stop by itself, and so never become idle again.
  alSourcei(channel, AL_LOOPING, AL_FALSE);
  if (cut) alSourceStop(channel);
  released.push_back(channel);
}

void SoundDevice::SetVolume(float volume) { alListenerf(AL_GAIN, volume); }

std::vector<Vec2> SoundDevice::Record(float seconds) {
  // One frame for both ears together: half a second is 16000 frames.
  std::vector<Vec2> frames(std::lround(seconds * AudioClip::kSampleRate));
  alcRenderSamplesSOFT(device, frames.data(), static_cast<ALCsizei>(frames.size()));
  return frames;
}

ALuint SoundDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
  // A new entry starts as 0, which OpenAL never gives to a buffer it makes, so 0 means not yet
  // rendered.
  ALuint& buffer = buffers[clip];
  if (!buffer) {
    const AudioClip::Samples samples = clip->Render();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::kSampleRate);
  }
  return buffer;
}

}  // namespace tarvik
