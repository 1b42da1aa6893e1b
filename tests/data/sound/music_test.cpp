/*
 * Checks background music by the names of the clips being heard. The manager is a single instance
 * that loops one track across scenes and settles what happens when a second one appears; the
 * playlist player moves through its tracks and can be switched on and off. Tracks last one second,
 * so simulated time tells which should play. The helpers finish an object before it starts,
 * because it needs its source and tracks by then.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/sound/music_player.h"
#include "data/sound/static_sound_manager.h"
#include "platform/audio/audio.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One-second tracks, named by a letter each.
std::vector<std::shared_ptr<AudioClip>> Tracks(std::string_view names) {
  std::vector<std::shared_ptr<AudioClip>> tracks;
  for (char name : names) tracks.push_back(std::make_shared<AudioClip>(std::string(1, name), 1));
  return tracks;
}

template <class T>
Ref<T> WithSource(const std::function<void(T&, AudioSource&)>& setUp) {
  Ref<T> made;
  BuildWhole([&] {
    SceneObject& object = SceneObject::Create("Music");
    made = object.Add<T>();
    setUp(made, object.Add<AudioSource>());
  });
  return made;
}

// The mark points to one of the manager's flags, so the table of cases below can name the flag to
// set.
Ref<StaticSoundManager> Manager(std::string_view tracks, bool StaticSoundManager::*mark = nullptr) {
  return WithSource<StaticSoundManager>([&](StaticSoundManager& manager, AudioSource&) {
    manager.musicLoop = Tracks(tracks);
    if (mark) manager.*mark = true;
  });
}

Ref<MusicPlayer> Playlist(std::string_view tracks) {
  return WithSource<MusicPlayer>(
      [&](MusicPlayer& player, AudioSource&) { player.playlist = Tracks(tracks); });
}

using MusicTest = EngineTest;

TEST_F(MusicTest, TheManagersTrackLoopsAcrossScenesUntilItIsStopped) {
  const auto manager = Manager("ab");
  Scenes::Add({"Next", [] {}});
  Scenes::Load("Next");
  // Long enough for the track to end twice, so hearing "a" still proves that it loops.
  Simulate(2.5f);
  EXPECT_THAT(Audio::Playing(), ElementsAre("a"));
  // Silence does not last: the manager goes on with the next track, and after "b" it wraps round
  // to "a".
  manager->Stop();
  Step();
  EXPECT_THAT(Audio::Playing(), ElementsAre("b"));
  manager->Pause();
  Step();
  EXPECT_THAT(Audio::Playing(), ElementsAre("a"));
}

TEST_F(MusicTest, ANewcomerLeavesOrHandsOverItsTracksOrTakesOver) {
  // An unmarked newcomer leaves. With overrideLoop it leaves too, but hands over its tracks if it
  // has any. With destroyInstance it replaces the first manager.
  const struct {
    bool StaticSoundManager::*mark;
    const char* tracks;
    const char* heard;
    bool takesOver;
  } cases[] = {{nullptr, "x", "a", false},
               {&StaticSoundManager::overrideLoop, "xy", "x", false},
               {&StaticSoundManager::overrideLoop, "", "a", false},
               {&StaticSoundManager::destroyInstance, "x", "x", true}};
  for (const auto& [mark, tracks, heard, takesOver] : cases) {
    Restart();
    const auto first = Manager("ab");
    Step();
    const auto second = Manager(tracks, mark);
    Step();
    EXPECT_THAT(Audio::Playing(), ElementsAre(heard));
    EXPECT_EQ(StaticSoundManager::Instance(), takesOver ? second : first);
    // The losing manager must be destroyed, which empties its reference.
    EXPECT_FALSE(takesOver ? first : second);
  }
}

TEST_F(MusicTest, WithoutTracksTheManagerLoopsItsSourcesClip) {
  const auto manager = WithSource<StaticSoundManager>(
      [](StaticSoundManager&, AudioSource& source) { source.clip = Tracks("s")[0]; });
  Simulate(2.5f);
  EXPECT_THAT(Audio::Playing(), ElementsAre("s"));
  manager->Stop();
  manager->Reset();
  // Unlike a manager with tracks, this one stays silent after being stopped.
  Step(2);
  EXPECT_THAT(Audio::Playing(), IsEmpty());
}

TEST_F(MusicTest, AManagerMarkedSilentStartsNothing) {
  Manager("a", &StaticSoundManager::stopSound);
  Step(3);
  EXPECT_THAT(Audio::Playing(), IsEmpty());
}

TEST_F(MusicTest, APlaylistGoesRoundAndResumesWithTheNextTrack) {
  const auto player = Playlist("abc");
  // Switched before its first track, it must not end up playing the list twice over.
  player->SetEnabled(false);
  player->SetEnabled(true);
  // Half a second in, so that each check falls in the middle of a track and not on a change.
  Simulate(0.5f);
  for (const char* track : {"a", "b", "c", "a"}) {
    EXPECT_THAT(Audio::Playing(), ElementsAre(track));
    Simulate(1);
  }
  // The loop above ended half a second into "b". Resuming therefore starts "c" and does not finish
  // "b".
  player->SetEnabled(false);
  Simulate(3);
  EXPECT_THAT(Audio::Playing(), IsEmpty());
  player->SetEnabled(true);
  Step(2);
  EXPECT_THAT(Audio::Playing(), ElementsAre("c"));
}

TEST_F(MusicTest, SwitchesKeepTheirDistanceInRealTime) {
  const auto player = Playlist("");
  std::vector<bool> told;
  player->enableEvent.Add([&](bool on) { told.push_back(on); });
  // Game time stands still, so any spacing measured with it would never pass.
  Time::SetScale(0);
  Step(60);
  // The calls come 18 frames apart. The first switches off, the second is too soon and is dropped,
  // and the third, 36 frames after the first, switches on.
  for (int i = 0; i < 3; ++i) {
    player->SwitchEnableState();
    Step(18);
  }
  EXPECT_THAT(told, ElementsAre(false, true));
  // The handler refers to a local list, so it must go before the list does; a later switch would
  // write to a dead object.
  player->enableEvent.Clear();
}

TEST_F(MusicTest, ShufflingLetsAnyTrackComeFirstAndLosesNone) {
  const auto player = Playlist("abc");
  const auto tracks = player->playlist;
  player->randomize = true;
  std::set<std::string> firsts;
  // If shuffles are even, the chance that 30 of them never put some track first is about 1 in
  // 64,000.
  for (int i = 0; i < 30; ++i) {
    player->SetEnabled(false);
    player->SetEnabled(true);
    firsts.insert(player->playlist[0]->Name());
  }
  EXPECT_THAT(firsts, ElementsAre("a", "b", "c"));
  EXPECT_THAT(player->playlist, testing::UnorderedElementsAreArray(tracks));
}

}  // namespace
}  // namespace tarvik
