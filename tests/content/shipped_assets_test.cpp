/*
 * Loads the catalogs, quests, bonuses and texts that ship with the game and checks them against
 * each other. The fixture registers the game first, and its helpers gather the catalog entries and
 * the text document for the tests. The tests cover unique save keys, complete translations,
 * references that load, and locks that agree with prices. Most messages carry the id or path at
 * fault, so a failure points at the data to mend.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/game.h"
#include "data/catalogs/cars_settings.h"
#include "data/catalogs/character_settings.h"
#include "data/catalogs/hunting_guns_settings.h"
#include "data/locale/lang_manager.h"
#include "data/presentation/colorable_graphic_settings.h"
#include "data/save/player_info.h"
#include "progression/bonus/daily_bonus_settings.h"
#include "progression/quests/quests.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using namespace Drumo::Locale;
using testing::IsEmpty;

class ShippedAssetsTest : public EngineTest {
 protected:
  ShippedAssetsTest() { RegisterGame(); }

  // Copies only the CatalogEntry part of each car, trailer, gun and character. Checks on fields of
  // one kind, such as skins, must go through that kind's own catalog.
  static std::vector<CatalogEntry> AllEntries() {
    std::vector<CatalogEntry> all;
    const auto add = [&](const auto& list) { all.insert(all.end(), list.begin(), list.end()); };
    add(CarsSettings::Instance().cars);
    add(CarsSettings::Instance().trailers);
    add(HuntingGunsSettings::Instance().guns);
    add(CharacterSettings::Instance().characters);
    return all;
  }

  static XmlDocument Texts() {
    return *LangDocumentUtil::LoadFile(LangManager::DEFAULT_LANG_FILE_NAME);
  }
};

/// The numbers of the places that a format fills.
std::set<char> PlacesOf(std::string_view text) {
  // A set ignores order and repeats, so a translation may move its places: "{1} of {0}" and "{0}:
  // {1}, {0}" both give 0 and 1.
  std::set<char> places;
  // Adding to the index, rather than taking one from the size, keeps an empty text from wrapping
  // round to a huge bound.
  for (size_t at = 0; at + 1 < text.size(); ++at) {
    // Only the character after the brace is kept, so "{0}" and "{0:N2}" count as the same place.
    if (text[at] == '{') places.insert(text[at + 1]);
  }
  return places;
}

TEST_F(ShippedAssetsTest, NoTwoEntriesShareAStoredKey) {
  // One set serves entries and quests together, because a key is made from the id alone: a quest
  // and a car with the same id would share one stored value.
  std::set<std::string> keys;
  for (const CatalogEntry& entry : AllEntries()) {
    EXPECT_TRUE(keys.insert(PlayerInfo::GenerateTag(entry.id)).second) << entry.id;
  }
  for (const Quests::Quest& quest : Quests::Instance().quests) {
    EXPECT_TRUE(keys.insert(PlayerInfo::GenerateTag(quest.id)).second) << quest.id;
  }
}

TEST_F(ShippedAssetsTest, EveryTextIsThereOnceInEachLanguageWithTheSamePlaces) {
  const XmlDocument texts = Texts();
  const std::vector<Language>& languages = LangManager::Settings().languages;
  // The order matters as well as the content, since a language chooser may use its index in this
  // list. The test stops here on a mismatch, as the loops below depend on the list.
  ASSERT_THAT(languages,
              testing::ElementsAre(Language::English, Language::Russian, Language::Spanish));
  EXPECT_THAT(LangDocumentUtil::GetConflictValues(texts), IsEmpty());

  std::set<std::string> ids;
  for (const std::string& id : LangDocumentUtil::GetAllValues(texts)) {
    EXPECT_TRUE(ids.insert(id).second) << id << " is there twice";
    // A missing value becomes an empty text, so the check below catches a lacking translation and
    // a blank one alike.
    const auto textIn = [&](Language language) {
      return LangDocumentUtil::GetValueFrom(texts, id, language).value_or("");
    };
    for (Language language : languages) {
      EXPECT_NE(textIn(language), "") << id << " lacks " << NameOf(language);
      // English is the measure: if it has {0} and {1}, a translation with only {0} fails.
      EXPECT_EQ(PlacesOf(textIn(language)), PlacesOf(textIn(Language::English))) << id;
    }
  }
}

TEST_F(ShippedAssetsTest, EveryReferenceResolves) {
  const XmlDocument texts = Texts();
  // An empty id means that there is no text and passes; any other id must be in the document.
  const auto expectText = [&](const std::string& id) {
    EXPECT_TRUE(id.empty() || LangDocumentUtil::ContainsValue(texts, id)) << id;
  };
  const auto required = [](const auto& resource) {
    EXPECT_TRUE(resource.Load()) << '"' << resource.path << '"';
  };
  // Only an empty path is excused. A path that is filled in but doesn't load still fails.
  const auto optional = [&](const auto& resource) {
    if (!resource.path.empty()) required(resource);
  };
  const auto expectVehicle = [&](const CarsSettings::VehicleEntry& vehicle) {
    required(vehicle.garageTemplate);
    optional(vehicle.objectTemplate);
    // The name is wrapped as a path so that it goes through the same check as the other templates.
    optional(TemplatePath{vehicle.templateName});
  };

  for (const CatalogEntry& entry : AllEntries()) expectText(entry.localizedId);
  for (const auto& car : CarsSettings::Instance().cars) expectVehicle(car);
  for (const auto& trailer : CarsSettings::Instance().trailers) {
    expectVehicle(trailer);
    required(trailer.icon);
  }
  for (const auto& gun : HuntingGunsSettings::Instance().guns) {
    required(gun.TPTemplate);
    optional(gun.objectTemplate);
    optional(gun.icon);
    for (const auto& skin : gun.skins) {
      required(skin.icon);
      required(skin.texture);
      // The second texture is needed only by skins that are flagged as having one.
      if (skin.secondary) required(skin.secondaryTexture);
    }
  }
  for (const Quests::Quest& quest : Quests::Instance().quests) {
    expectText(quest.nameFormat);
    expectText(quest.description);
    required(quest.icon);
  }
  for (const DailyBonusSettings::Day& day : DailyBonusSettings::Instance().days) {
    // A day must give money or name a known entry: with money 0 its id has to be found among the
    // cars, trailers, guns and characters.
    EXPECT_TRUE(day.money > 0 || FindEntry(AllEntries(), day.id)) << day.id;
  }
  const auto& trap = HuntingGunsSettings::Instance().trap;
  expectText(trap.localizedId);
  required(trap.icon);
  optional(trap.objectTemplate);
  for (const auto& character : CharacterSettings::Instance().characters) {
    for (const auto& group : character.customizationGroups) {
      required(group.icon);
      for (const auto& item : group.customizations) required(item.icon);
    }
  }
  for (const auto& theme : ColorableGraphicSettings::Instance().colorStates)
    optional(theme.preview);
}

TEST_F(ShippedAssetsTest, ANewPlayerIsEquippedAndCanObtainEverything) {
  // The first entry of each catalog has to be owned with nothing saved, so moving another entry to
  // the front can break a new player's start.
  EXPECT_TRUE(CarsSettings::Instance().cars[0].IsOwned());
  EXPECT_TRUE(HuntingGunsSettings::Instance().guns[0].IsOwned());
  EXPECT_TRUE(CharacterSettings::Instance().characters[0].IsOwned());

  // Price and lock must agree: a cost of 500 needs DEFAULT and a cost of 0 needs NONE. Otherwise
  // an entry would be locked without a price or priced without a lock.
  const auto isOffered = [](const auto& item) {
    return item.lockType == (item.cost > 0 ? LockType::DEFAULT : LockType::NONE);
  };
  for (const CatalogEntry& entry : AllEntries()) EXPECT_TRUE(isOffered(entry)) << entry.id;
  for (const auto& gun : HuntingGunsSettings::Instance().guns) {
    // at(0) throws for a gun without skins, so this also demands at least one skin for each gun.
    EXPECT_EQ(gun.skins.at(0).lockType, LockType::NONE) << gun.id;
    for (const auto& skin : gun.skins) {
      // Skins have one more way to be obtained than the catalog entries: an AD lock passes
      // whatever the cost.
      EXPECT_TRUE(isOffered(skin) || skin.lockType == LockType::AD) << skin.texture.path;
    }
  }
  for (const auto& character : CharacterSettings::Instance().characters) {
    for (const auto& group : character.customizationGroups) {
      EXPECT_EQ(group.customizations[0].lockType, LockType::NONE) << group.id;
      for (const auto& item : group.customizations) EXPECT_TRUE(isOffered(item)) << item.id;
    }
  }
}

}  // namespace
}  // namespace tarvik
