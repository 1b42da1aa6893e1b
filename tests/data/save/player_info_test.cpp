/*
 * Fixes the preference keys under which the profile is stored, since a changed hash would cut
 * players off from their saved values. Names are hashed as UTF-16 units, and the hash is written
 * as signed decimal text. The setters are then compared with the complete contents of the
 * preferences, so a stray write would fail the test as well.
 */
#include "data/save/player_info.h"

#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using namespace std::string_view_literals;
using PlayerInfoTest = EngineTest;

TEST_F(PlayerInfoTest, KeysAreTheHashOfTheUtf16Units) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "371857150"},
      {"a", "372029373"},
      {"ab", "1093630535"},
      {"abc", "1099313834"},
      {"a\0b"sv, "372029373"},
      {"player_money", "929481820"},
      {"ads_enabled", "39167278"},
      {"daily_bonus", "-676987505"},
      {"daily_bonus_stage", "1947983038"},
      {"é€", "-401906471"},
      {"🦌", "43763912"},  // two units
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(PlayerInfo::GenerateTag(name), key) << name;
}

TEST_F(PlayerInfoTest, TheProfileIsStoredUnderItsKeysAndReadsNeverWrite) {
  // Reading absent values returns empty or 0 and must not create entries.
  EXPECT_EQ(PlayerInfo::CurrentTrailer(), std::nullopt);
  EXPECT_EQ(PlayerInfo::TrapsCount(), 0);
  EXPECT_TRUE(Preferences::All().empty());

  PlayerInfo::SetCurrentCar("car");
  PlayerInfo::SetCurrentTrailer("trailer");
  PlayerInfo::SetCurrentGun("gun");
  PlayerInfo::SetCurrentCharacter("character");
  PlayerInfo::SetActiveQuest("quest");
  PlayerInfo::SetTrapsCount(3);
  PlayerInfo::SetPlayerName("Ann");
  // The player's name is the exception: it is stored under a readable key instead of a hash.
  const Preferences::Values stored = {{"818976438", "car"},    {"-527820749", "trailer"},
                                      {"1291080362", "gun"},   {"-1776085489", "character"},
                                      {"1734024345", "quest"}, {"-147810448", 3},
                                      {"PlayerName", "Ann"}};
  EXPECT_EQ(Preferences::All(), stored);

  EXPECT_EQ(PlayerInfo::ActiveQuest(), "quest");
  PlayerInfo::SetActiveQuest(std::nullopt);
  EXPECT_EQ(PlayerInfo::ActiveQuest(), std::nullopt);
}

}  // namespace
}  // namespace tarvik
