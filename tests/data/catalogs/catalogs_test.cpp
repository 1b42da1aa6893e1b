/*
 * Covers how catalogs are read from JSON, how the state of guns, cars and clothes is kept in the
 * preferences, and how broken files are reported. The tests write their own assets or fill in
 * state objects by hand, then compare results with the exact keys and values stored. Those keys
 * are the format of a player's save, so a changed key would lose progress.
 */
#include <gmock/gmock.h>

#include "data/catalogs/cars_settings.h"
#include "data/catalogs/character_settings.h"
#include "data/catalogs/hunting_guns_settings.h"
#include "data/catalogs/load_catalogs.h"
#include "data/save/player_info.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"
#include "support/changed_assets.h"

namespace tarvik {
namespace {

using PlayerInfo::GenerateTag;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using CatalogsTest = ChangedAssetsTest;

TEST_F(CatalogsTest, EntriesAreFoundByIdAndKeepTheirDefaults) {
  // The id "a" is there twice and the first one wins: it names no tonnage and so keeps the default
  // 1000, not the 1 of its double. A lock type may be a number or a name; 5 is read as NONE and 3
  // as DEFAULT.
  assets.Write("Hunting/Cars.json", R"({
    "cars": [{"id": "a", "lockType": 5}, {"id": "a", "tonnage": 1}, {"id": "b", "lockType": 3}],
    "trailers": [{"id": "t", "lockType": "AD", "name": "Plain", "localized": false,
                  "localizedId": "car_pickup"}]})");
  const CarsSettings& catalog = CarsSettings::Instance();

  EXPECT_EQ(catalog.FindById("a")->tonnage, 1000);
  EXPECT_EQ(catalog.FindById("a")->lockType, LockType::NONE);
  EXPECT_EQ(catalog.FindById("b")->lockType, LockType::DEFAULT);
  EXPECT_EQ(catalog.FindTrailerById("t")->lockType, LockType::AD);
  // With "localized" false the plain name is shown, even though a text id is given too.
  EXPECT_EQ(catalog.FindTrailerById("t")->ShownName(), "Plain");
  // Ids are matched by case, and a lookup without an id finds nothing.
  EXPECT_FALSE(catalog.FindById("A"));
  EXPECT_FALSE(catalog.FindTrailerById(std::nullopt));
  EXPECT_TRUE(catalog.FindById("a")->IsOwned());
  EXPECT_FALSE(catalog.FindById("b")->IsOwned());
}

TEST_F(CatalogsTest, AnUnlockFlagIsExactlyOneUnderTheBareId) {
  CarsSettings::CarState car;
  HuntingGunsSettings::GunState gun;
  car.id = gun.id = "shared";
  gun.visible = false;
  // Only a stored 1 means unlocked, so 2 leaves both locked.
  Preferences::SetInt(GenerateTag("shared"), 2);
  EXPECT_FALSE(car.Unlocked());
  EXPECT_FALSE(gun.Visible());

  car.SetUnlocked(true);
  // Car and gun have the same id and so the same key: unlocking one unlocks the other. Being
  // unlocked also makes the gun visible despite its own flag.
  EXPECT_TRUE(gun.Unlocked());
  EXPECT_TRUE(gun.Visible());
  car.SetUnlocked(false);
  // The fallback of -1 tells a stored 0 from a missing key: locking writes 0 and doesn't erase.
  EXPECT_EQ(Preferences::GetInt(GenerateTag("shared"), -1), 0);
}

TEST_F(CatalogsTest, AGunKeepsItsStateUnderItsOwnKeys) {
  HuntingGunsSettings::GunState gun;
  gun.id = "g";
  EXPECT_EQ(gun.Ammo(), 120);
  EXPECT_EQ(gun.FireTime(), 2);

  // Zero has to be stored like any other count, or an empty gun would read as the default 120
  // again.
  gun.SetAmmo(0);
  gun.SetUnlockedByTime(true);
  gun.SetCurrentSkinIndex(2);
  gun.SetSkinUnlocked(2, true);
  const Preferences::Values stored = {{GenerateTag("g_ammo"), 0},
                                      {GenerateTag("g_by_time"), 1},
                                      {GenerateTag("g_skin"), 2},
                                      {GenerateTag("g_skin_unlocked_2"), 1}};
  // Compares the whole store, so a setter that writes one key too many fails as well.
  EXPECT_EQ(Preferences::All(), stored);
  EXPECT_EQ(gun.Ammo(), 0);
  EXPECT_TRUE(gun.UnlockedByTime() && gun.SkinUnlocked(2) && !gun.SkinUnlocked(1));
}

TEST_F(CatalogsTest, AStoredSkinOutsideTheListCountsAsTheFirst) {
  HuntingGunsSettings::GunState gun;
  gun.icon = {"bare"};
  gun.skins = {{.icon = {"own"}}, {.icon = {"camo"}}};
  // With two skins the valid indices are 0 and 1: 1 gives "camo", while 2 and -1 fall back to the
  // first skin's "own".
  for (const auto& [stored, icon] : {std::pair{1, "camo"}, {2, "own"}, {-1, "own"}}) {
    gun.SetCurrentSkinIndex(stored);
    EXPECT_EQ(gun.Icon().path, icon) << stored;
  }
  // With no skins left the gun's own icon is used, and the current skin is an empty one rather
  // than an error.
  gun.skins.clear();
  EXPECT_EQ(gun.Icon().path, "bare");
  EXPECT_EQ(gun.CurrentSkin().texture.path, "");
}

TEST_F(CatalogsTest, ClothesAreChosenAndBoughtForEachCharacterApart) {
  const auto& ranger = *CharacterSettings::Instance().FindById("ranger");
  const auto& tracker = *CharacterSettings::Instance().FindById("tracker");
  const auto& jackets = ranger.customizationGroups[1];
  const auto& snow = jackets.customizations[3];
  jackets.SetCurrentID(ranger.id, 3);
  snow.SetUlocked(ranger.id, jackets.id);

  // The choice is kept by character and group, and the purchase by character, group and item, so
  // the tracker has neither.
  const Preferences::Values stored = {{GenerateTag("ranger_custom_jacket"), 3},
                                      {GenerateTag("ranger_jacket_value_snow_unlock"), 1}};
  EXPECT_EQ(Preferences::All(), stored);
  EXPECT_THAT(ranger.GetCurrentCustomization(), ElementsAre(0, 3, 0));
  EXPECT_THAT(tracker.GetCurrentCustomization(), ElementsAre(0, 0, 0));
  EXPECT_TRUE(snow.IsUlocked(ranger.id, jackets.id));
  EXPECT_FALSE(snow.IsUlocked(tracker.id, jackets.id));
  EXPECT_EQ(tracker.index, 1);

  // An index of 40 is past the end of the group, so the first item counts as worn.
  jackets.SetCurrentID(ranger.id, 40);
  EXPECT_THAT(ranger.GetCurrentCustomization(), ElementsAre(0, 0, 0));
}

TEST_F(CatalogsTest, ABadAssetIsNamedWithItsField) {
  // The problem is the piece of the message that leads to the fault: a state, a field path such as
  // cars[0].lockType, or a line.
  struct Case {
    std::string file, text, problem;
  };
  const Case cases[] = {
      {"Hunting/Cars.json", "", "is missing"},
      {"Hunting/Cars.json", R"({"cars": [], "trailers": []})", "cars: needs at least one"},
      {"Hunting/Cars.json", R"({"cars": [{"id": "a", "lockType": "FREE"}]})", "cars[0].lockType"},
      {"Hunting/GunSettings.json", R"({"guns": [{"id": "a", "fireRate": 0}]})", "guns[0].fireRate"},
      {"Hunting/Characters.json", R"({"characters": [{"name": "a"}]})", "characters[0].id"},
      {"Hunting/ColorableSettings.json", R"({"colorStates": [{"name": "a", "textColors": [1]}]})",
       "colorStates[0].textColors[0]"},
      {"Lang/Settings.json", R"({"defaultLanguage": "Elvish"})", "defaultLanguage"},
      {"Lang/LangData/catalogs.xml", "<data>\n<string>\n</data>", "line 3"},
      {"Lang/LangData/catalogs.xml", "<texts/>", "<data>"},
  };
  for (const auto& [file, text, problem] : cases) {
    const std::string path = Application::AssetPath(file);
    // The good file is set aside, and an empty text leaves its place vacant, which makes the case
    // of a missing file.
    std::filesystem::rename(path, path + ".good");
    if (!text.empty()) assets.Write(file, text);
    // Comes after the file is changed and before loading, so that catalogs read earlier don't hide
    // the bad one.
    Restart();
    EXPECT_THAT(LoadCatalogs,
                ThrowsMessage<FatalError>(testing::AllOf(HasSubstr(file), HasSubstr(problem))));
    // The good file returns before the next case, as several cases use the same file and each must
    // find just one fault.
    std::filesystem::rename(path + ".good", path);
  }
}

}  // namespace
}  // namespace tarvik
