/*
 * Pins down the saved-game container: a JSON text in the preferences with a separate list for each
 * value type. Setters change the container in memory, Save writes it out, and a restart followed
 * by a read shows what was really stored. Damaged text is read as an empty container but is not
 * overwritten until something saves.
 */
#include "data/save/game_data.h"

#include <gmock/gmock.h>

#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;
using GameDataTest = EngineTest;

// The four lists are written even when they hold nothing.
constexpr char kEmpty[] = R"({"integers":[],"floats":[],"strings":[],"longs":[]})";

TEST_F(GameDataTest, TheStoredTextIsExact) {
  GameData::Init();
  EXPECT_EQ(GameData::LocalPlayerModel(), -1);
  GameData::SetLocalPlayerModel(2);
  // Setting the model writes the container without a separate call to Save.
  EXPECT_EQ(
      Preferences::GetString("Save"),
      R"({"integers":[{"key":"PlayerModel","value":2}],"floats":[],"strings":[],"longs":[]})");

  // The upgrade container has a key of its own and is empty here, although the main one holds a
  // value.
  GameData::SaveUpgrade();
  EXPECT_EQ(Preferences::GetString("Save_u"), kEmpty);
  GameData::DeleteAll();
  EXPECT_FALSE(GameData::HasKey("PlayerModel"));
  GameData::Save();
  EXPECT_EQ(Preferences::GetString("Save"), kEmpty);
}

TEST_F(GameDataTest, OnlySavedValuesComeBackEachUnderItsOwnType) {
  GameData::SetInt("key", 1);
  // A second write under the same type replaces the first, while the float and string below share
  // the name without touching the integer.
  GameData::SetInt("key", 2);
  GameData::SetFloat("key", 0.1f);
  // JSON has no number for infinity. The values saved beside it must still load after the restart.
  GameData::SetFloat("endless", INFINITY);
  GameData::SetString("key", "a \"word\"");
  GameData::SetLong("ticks", INT64_MAX);
  GameData::SetArray<int>("list", {4, 5});
  GameData::Init();  // A second garage visit must not drop them.
  GameData::Save();
  GameData::SetInt("unsaved", 1);
  Restart();

  EXPECT_EQ(GameData::GetInt("key", 0), 2);
  EXPECT_EQ(GameData::GetFloat("key", 0), 0.1f);
  EXPECT_EQ(GameData::GetString("key", {}), "a \"word\"");
  // No long was stored under this name, so the fallback is returned despite the integer, float and
  // string there.
  EXPECT_EQ(GameData::GetLong("key", 7), 7);
  EXPECT_EQ(GameData::GetLong("ticks", 0), INT64_MAX);
  EXPECT_TRUE(GameData::HasKey("ticks"));
  EXPECT_FALSE(GameData::HasKey("unsaved"));
  EXPECT_THAT(GameData::GetArray<int>("list", {}), ElementsAre(4, 5));
  // An array remembers its element type, and a plain string is not taken for an array either. Both
  // reads return the fallback.
  EXPECT_THAT(GameData::GetArray<std::string>("list", {"other type"}), ElementsAre("other type"));
  EXPECT_THAT(GameData::GetArray<int>("key", {9}), ElementsAre(9));
  EXPECT_THAT(GameData::GetArray<int>("absent", {9}), ElementsAre(9));
}

TEST_F(GameDataTest, ADamagedContainerReadsAsEmptyAndStaysUntilTheNextSave) {
  // In turn: text cut short, a list at the top, an object without its lists, and an entry whose
  // key is a number.
  for (const char* text : {"{\"integers\":[", "[]", "{}", R"({"integers":[{"key":1}]})"}) {
    Preferences::SetString("Save", text);
    Restart();
    GameData::Init();
    EXPECT_TRUE(TakeLog("damaged")) << text;
    EXPECT_EQ(Preferences::GetString("Save"), text);
    GameData::Save();
    EXPECT_EQ(Preferences::GetString("Save"), kEmpty);
  }
}

TEST_F(GameDataTest, OfARepeatedKeyTheFirstHolds) {
  Preferences::SetString("Save", R"({"integers":[{"key":"a","value":1},{"key":"a","value":2}],
                                     "floats":[],"strings":[],"longs":[]})");
  EXPECT_EQ(GameData::GetInt("a", 0), 1);
}

}  // namespace
}  // namespace tarvik
