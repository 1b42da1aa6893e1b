/*
 * Plays the garage as a user does, tapping widgets by name or text in a running game and reading
 * back texts and scene objects. A Tester stands for one player with one save: PrepareSave writes
 * to it before Start, and Restart shows what has outlasted the session. Prices are not checked one
 * by one but show in the balance left at the end of a round of buying.
 */
#include <gmock/gmock.h>

#include "data/catalogs/hunting_guns_settings.h"
#include "data/save/player_money.h"
#include "hunt/statistics/user_statistics.h"
#include "journeys/support/tester.h"

namespace tarvik {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Can follow another PrepareSave, as the savanna test does with its kills; what both wrote is
// there when the game starts.
void StartWithMoney(Tester& player, int money) {
  player.PrepareSave([money] { PlayerMoney().SetMoney(money); });
  player.Start();
}

void TapThrough(Tester& player, std::initializer_list<const char*> widgets) {
  for (const char* widget : widgets) player.Tap(widget);
}

void WatchAdvert(Tester& player) {
  // The button has to be seen first, or its absence before the advert opens would pass for the
  // advert's end.
  player.WaitFor("SkipAdvert");
  player.WaitUntil(
      "the advert's end", [&] { return !player.Sees("SkipAdvert"); }, 40);
}

// Returns the texture of the first skinnable part whose path begins with the gun's own, which
// leaves out the parts of other guns. It gives an empty string when the gun has no such part.
std::string SkinInHand(Tester& player, const std::string& gunType) {
  const std::string gun = player.Find(gunType).path;
  for (const Tester::Thing& part : player.FindAll("SkinnableRenderer")) {
    if (part.path.starts_with(gun)) return part["texture"];
  }
  return "";
}

TEST(GarageJourney, WhatIsBoughtAndChosenComesAlongOnTheHunt) {
  Tester ann;
  StartWithMoney(ann, 3900);
  // More than a day passes, so a daily gift waits after the restart; claiming it takes 3900 to
  // 4100.
  ann.utcSeconds += 25 * 3600;
  ann.Restart();
  TapThrough(ann, {"Claim", "Close"});
  EXPECT_EQ(ann.TextOf("Money/Value"), "4100");

  TapThrough(ann, {"Guns", "shotgun", "Offer/Buy", "Offer/Select", "Close"});
  // Read only once the shotgun is in hand, so that both skins compared are of the same gun.
  const std::string factorySkin = SkinInHand(ann, "ThirdPersonWeapon");
  TapThrough(ann, {"Guns", "Skin2", "BuySkin", "Close"});
  EXPECT_THAT(ann.Find("ThirdPersonWeapon").path, EndsWith("shotgun"));
  const std::string boughtSkin = SkinInHand(ann, "ThirdPersonWeapon");
  EXPECT_NE(boughtSkin, factorySkin);

  TapThrough(ann, {"Cars", "Next", "Actions/Buy", "Actions/Select"});
  TapThrough(ann, {"Actions/Trailers", "cart", "Line/Buy", "Hitch", "Back", "Close"});
  // The shotgun, its skin, the pickup and the cart together cost 4000 of the 4100.
  EXPECT_EQ(ann.TextOf("Money/Value"), "100");

  TapThrough(ann, {"Hunt", "Forest/Alone"});
  ann.WaitForScene("Forest");
  EXPECT_EQ(ann.Find("GunV2")["gun"], "shotgun");
  EXPECT_EQ(SkinInHand(ann, "GunV2"), boughtSkin);
  EXPECT_THAT(ann.Find("CarController").path, HasSubstr("pickup"));
  EXPECT_THAT(ann.Find("Trailer").path, HasSubstr("cart"));
}

TEST(GarageJourney, ADressedHunterIsStillDressedAfterARestart) {
  Tester ann;
  StartWithMoney(ann, 2500);
  TapThrough(ann, {"Hunters", "Next", "Actions/Buy", "Actions/Select"});
  TapThrough(ann, {"Outfit", "Item4", "Wardrobe/Buy", "Item3"});
  // Item3 is only tried on, while Item4 was bought. The count starts at zero, so 2 is worn now and
  // 3, the bought one, comes back after the restart.
  EXPECT_EQ(ann.Find("ItemCustomizationGroup")["worn"], 2);

  ann.Restart();
  EXPECT_EQ(ann.Find("zq_PlayerModel")["id"], "tracker");
  EXPECT_EQ(ann.Find("ItemCustomizationGroup")["worn"], 3);
  EXPECT_EQ(ann.TextOf("Money/Value"), "0");
}

TEST(GarageJourney, ASkinOfferedForAVideoNeedsTheWholeVideo) {
  Tester ann;
  ann.Start();
  const std::string factorySkin = SkinInHand(ann, "ThirdPersonWeapon");
  // Skipping the advert ends it early, and the skin must not be given.
  TapThrough(ann, {"Guns", "Skin3", "BuySkin", "SkipAdvert", "Close"});
  EXPECT_EQ(SkinInHand(ann, "ThirdPersonWeapon"), factorySkin);

  TapThrough(ann, {"Guns", "Skin3", "BuySkin"});
  WatchAdvert(ann);
  ann.Tap("Close");
  EXPECT_NE(SkinInHand(ann, "ThirdPersonWeapon"), factorySkin);
}

TEST(GarageJourney, AHunterWithNoMoneyAndNoRoundsGetsGoingAgain) {
  Tester ann;
  ann.PrepareSave([] { HuntingGunsSettings::Instance().guns[0].SetAmmo(0); });
  ann.Start();
  TapThrough(ann, {"Guns", "Ammo/Buy", "Watch"});
  WatchAdvert(ann);
  // The tap that led to the offer of a video now goes through and brings 5 rounds.
  TapThrough(ann, {"Close", "Ammo/Buy"});
  EXPECT_EQ(ann.TextOf("Ammo/Header/Count"), "5");
}

TEST(GarageJourney, TheSavannaOpensForMoneyAndTheMountainsForKills) {
  Tester ann;
  ann.PrepareSave([] {
    // Nine kills are one short of the ten that the mountains ask for.
    for (int deer = 0; deer < 9; ++deer) UserStatistics::AddKilledAnimals(AnimalType::Deer);
  });
  StartWithMoney(ann, 2600);
  ann.Tap("Hunt");
  for (const char* way :
       {"Savanna/Alone", "Savanna/Online", "Mountains/Alone", "Mountains/Online"}) {
    EXPECT_FALSE(ann.WaitFor(way).interactable) << way;
  }
  EXPECT_THAT(ann.TextOf("Demand"), EndsWith("Deer: 9 / 10"));
  ann.Tap("Unlock");
  EXPECT_EQ(ann.TextOf("Money/Value"), "100");
  EXPECT_TRUE(ann.WaitFor("Savanna/Online").interactable);

  // The game is closed before the tenth kill is written, so the next start reads it from the save.
  ann.Quit();
  ann.PrepareSave([] { UserStatistics::AddKilledAnimals(AnimalType::Deer); });
  ann.Start();
  ann.Tap("Hunt");
  EXPECT_TRUE(ann.WaitFor("Savanna/Alone").interactable);
  EXPECT_FALSE(ann.Sees("Demand"));
  ann.Tap("Mountains/Alone");
  ann.WaitForScene("Mountains");
}

TEST(GarageJourney, LanguageAndSilenceOutlastARestart) {
  Tester ann;
  ann.Start();
  const auto musicPlays = [&] {
    // A short wait lets the sound follow the last change before the sources are read.
    ann.Wait(0.1f);
    return std::ranges::any_of(ann.FindAll("AudioSource"), [](const Tester::Thing& source) {
      return source.path == "Music" && source["playing"] == true;
    });
  };
  EXPECT_TRUE(musicPlays());
  // The last tap finds its widget by Russian text, so the language must have changed at once,
  // without a restart.
  TapThrough(ann, {"Guns", "Close", "Settings", "Music", "Language", "Русский", "Close", "Оружие"});
  EXPECT_TRUE(ann.Sees("Дробовик"));
  EXPECT_FALSE(musicPlays());

  ann.Restart();
  EXPECT_TRUE(ann.Sees("На охоту"));
  EXPECT_FALSE(musicPlays());
}

}  // namespace
}  // namespace tarvik
