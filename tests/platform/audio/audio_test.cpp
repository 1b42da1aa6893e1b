/*
 * Plays generated tones from one speaker and checks both the bookkeeping of what plays and the
 * sound that comes out. Without a recorder, tests follow time and the names of playing clips.
 * After OpenRecorder they measure the mixed samples in each ear. The counter in the fixture tells
 * how often a tone's samples were really computed.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/engine_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;

class AudioTest : public EngineTest {
 protected:
  std::shared_ptr<AudioClip> Tone(std::string name, float seconds) {
    // The samples come from a callback that counts its runs, so a test can tell whether a clip was
    // rendered at all. It captures the fixture, which must outlive the clip.
    return std::make_shared<AudioClip>(name, seconds, [this, seconds] {
      ++renderings;
      AudioClip::Samples samples(std::lround(seconds * AudioClip::kSampleRate));
      for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * std::sin(2 * kPi * 400 * i / AudioClip::kSampleRate);
      }
      return samples;
    });
  }

  /// The peak in each ear, once changes have settled.
  Vec2 Loudness() {
    Step();
    // The first tenth of a second is thrown away because volume and panning may still be changing
    // in it. The second holds 40 periods of the tone, enough to meet its peak.
    Audio::Record(0.1f);
    Vec2 peak;
    for (Vec2 frame : Audio::Record(0.1f)) peak = glm::max(peak, glm::abs(frame));
    return peak;
  }

  float SecondsUntilSilent() {
    // Real time is needed here, as one test sets the time scale to 0.
    const float start = Time::RealNow();
    EXPECT_TRUE(StepUntil([this] { return !source.IsPlaying(); }));
    return Time::RealNow() - start;
  }

  int renderings = 0;
  AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceClipsTakeTheirTimeAndAreNeverMade) {
  source.Play(Tone("a", 1));
  EXPECT_NEAR(SecondsUntilSilent(), 1, 0.04);

  // Double pitch halves the second, and a stopped game clock does not stop the sound. Play without
  // a clip repeats the last one.
  source.pitch = 2;
  Time::SetScale(0);
  source.Play();
  EXPECT_NEAR(SecondsUntilSilent(), 0.5, 0.04);
  EXPECT_EQ(renderings, 0);
}

TEST_F(AudioTest, APauseKeepsThePlace) {
  source.Play(Tone("a", 1));
  Step(30);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  // Two seconds of pause must not use up the half second that is left.
  Step(120);
  source.Play();
  EXPECT_NEAR(SecondsUntilSilent(), 0.5, 0.04);
}

TEST_F(AudioTest, OneShotsRunOverALoopAndAllEndWithTheSource) {
  source.loop = true;
  source.Play(Tone("old", 0.2f));
  source.PlayOnce(Tone("shot", 0.5f));
  // A new Play replaces "old" but leaves the one-shot running.
  source.Play(Tone("loop", 0.2f));
  EXPECT_THAT(Audio::Playing(), ElementsAre("shot", "loop"));
  Step(60);
  EXPECT_THAT(Audio::Playing(), ElementsAre("loop"));

  source.PlayOnce(Tone("shot", 0.5f));
  Audio::PlayAt(Tone("crash", 0.5f), kZero);
  // Deactivating the object ends its loop and its shot, and a Play while inactive starts nothing.
  // "crash" belongs to no source and goes on.
  source.Object().SetActive(false);
  source.Play();
  EXPECT_THAT(Audio::Playing(), ElementsAre("crash"));
}

TEST_F(AudioTest, SoundComesFromItsSideAndFadesWithDistanceAndVolume) {
  Audio::OpenRecorder();
  SceneObject& ears = SceneObject::Create("Ears").SetPosition({100, 0, 0});
  ears.Add<AudioListener>();
  source.positional = source.loop = true;
  // The speaker is 3 metres to the right, and y is the right ear. Turning the listener round moves
  // the sound to the left one.
  source.Object().SetPosition({103, 0, 0});
  source.Play(Tone("a", 1));
  const Vec2 near = Loudness();
  EXPECT_GT(near.y, 0.2f);
  EXPECT_GT(near.y, 2 * near.x);

  ears.SetRotation(Euler(0, 180, 0));
  EXPECT_NEAR(Loudness().x, near.y, 0.02f);
  // From 33 metres a sixth of the loudness is left, and from 203 metres nothing.
  ears.SetPosition({70, 0, 0});
  EXPECT_NEAR(Loudness().x, near.y / 6, 0.02f);
  ears.SetPosition({-100, 0, 0});
  EXPECT_LT(Length(Loudness()), 1e-3f);

  source.positional = false;
  const Vec2 flat = Loudness();
  EXPECT_GT(flat.x, 0.2f);
  EXPECT_NEAR(flat.x, flat.y, 1e-3f);
  Audio::SetVolume(0);
  EXPECT_LT(Length(Loudness()), 1e-3f);
  EXPECT_EQ(renderings, 1);
}

TEST_F(AudioTest, MoreSoundsThanChannelsLeaveTheDeviceWorking) {
  Audio::OpenRecorder();
  const auto clip = Tone("a", 5);
  // One shot peaks at about 0.5 * 0.01 = 0.005, so passing 0.05 takes more than ten sounding at
  // once.
  for (int i = 0; i < 200; ++i) source.PlayOnce(clip, 0.01f);
  EXPECT_GT(Loudness().x, 0.05f);
  source.Stop();
  EXPECT_LT(Loudness().x, 1e-3f);
  source.Play(clip);
  EXPECT_GT(Loudness().x, 0.2f);
}

}  // namespace
}  // namespace tarvik
