/*
 * Follows a single player through the shop with its rewarded video, the records and the rating
 * window. Saves are prepared before the start with the game's own classes, and results are read
 * from the texts on screen or from the log.
 */
#include <gtest/gtest.h>

#include "data/save/player_info.h"
#include "data/save/player_money.h"
#include "journeys/support/tester.h"
#include "platform/core/application.h"
#include "platform/core/format.h"
#include "progression/games_services/play_games_instance.h"

namespace tarvik {
namespace {

/// A little over a rewarded video.
constexpr float kVideo = 30.2f;

TEST(ServicesJourney, AHunterShortOfMoneyIsPaidOnlyForTheVideoHeWatches) {
  Tester ann;
  // The car costs 1500 and a video pays 50, so 1450 is short by exactly one video and the purchase
  // leaves 0.
  ann.PrepareSave([] { SceneObject::Create("Money").Add<PlayerMoney>().SetMoney(1450); });
  ann.Start();
  ann.Tap("Dock/Cars");
  ann.Tap("Next");
  ann.Tap("Buy");
  ann.Screenshot("money_shop");
  ann.Tap("Watch");
  ann.WaitFor("Advertisement");
  ann.Wait(3);
  // Three of the thirty seconds have passed.
  EXPECT_EQ(ann.TextOf("Seconds/Value"), "27");
  ann.Screenshot("advert_video");
  ann.Tap("SkipAdvert");
  // Waits as long as the whole video would have taken, so a payment that merely came late would be
  // caught too.
  ann.Wait(kVideo);
  EXPECT_EQ(ann.TextOf("Balance/Value"), "1450");

  ann.Tap("Watch");
  ann.Wait(kVideo);
  EXPECT_FALSE(ann.Sees("Advertisement"));
  EXPECT_EQ(ann.TextOf("Balance/Value"), "1500");
  ann.Tap("Close");
  ann.Tap("Buy");
  EXPECT_EQ(ann.TextOf("Money/Value"), "0");
}

TEST(ServicesJourney, TheBackKeyClosesTheAdvertAloneAndTheGameCanEndDuringOne) {
  Tester ann;
  ann.Start();
  ann.Tap("OpenShop");
  ann.Tap("Watch");
  ann.Press("Escape");
  EXPECT_FALSE(ann.Sees("Advertisement"));
  ann.Tap("Watch");
  // The restart comes while the second video is still open, and the balance afterwards shows that
  // it paid nothing.
  ann.Restart();
  ann.Tap("OpenShop");
  EXPECT_EQ(ann.TextOf("Balance/Value"), "0");
}

TEST(ServicesJourney, TheRecordsOfEarlierHuntsAreShownToTheirHunter) {
  Tester ann;
  ann.PrepareSave([] {
    PlayerInfo::SetPlayerName("Ann");
    auto& games = SceneObject::Create("Games").Add<PlayGamesInstance>();
    games.ReportScore("best_hunt", 470);
    games.IncrementAchievement("hare_100", 7);
    games.UnlockAchievement("yeti");
  });
  ann.Start();
  ann.Tap("OpenAchievements");
  EXPECT_EQ(ann.TextOf("Greeting"), "Hello, Ann!");
  EXPECT_EQ(ann.TextOf("hare/Details/Heading/Title"), "Hare, Rabbit");
  EXPECT_EQ(ann.TextOf("hare/Details/Heading/Count"), "7 / 10");
  EXPECT_TRUE(ann.Sees("yeti/Earned") && ann.Sees("tutorial/Open"));
  ann.Tap("Close");
  ann.Tap("OpenLeaderboard");
  EXPECT_EQ(ann.TextOf("Place1/Player"), "Ann");
  EXPECT_EQ(ann.TextOf("Place1/Points"), "470");
}

TEST(ServicesJourney, TheStarsLeadToTheStoreOrToALetter) {
  Tester ann;
  ann.Start();
  ann.Tap("OpenRating");
  ann.Tap("Star3");
  // A second tap on the same star must keep the choice and not clear it.
  ann.Tap("Star3");
  EXPECT_FALSE(ann.Sees("Write"));
  ann.Tap("Rate");
  EXPECT_TRUE(ann.HasLogged("Opening https://example.com/store/tarvik"));

  ann.Tap("OpenRating");
  ann.WaitFor("Star1");
  // The window starts afresh when opened again: no star is chosen yet, so neither way on is
  // offered.
  EXPECT_FALSE(ann.Sees("Write") || ann.Sees("Rate"));
  ann.Tap("Star5");
  // The last star tapped decides: five and then two leads to the letter, while three led to the
  // store.
  ann.Tap("Star2");
  EXPECT_FALSE(ann.Sees("Rate"));
  ann.Tap("Write");
  EXPECT_TRUE(ann.HasLogged(
      Format("Opening mailto:support@example.com?subject=Tarvik%20v{0}", Application::Version())));
}

}  // namespace
}  // namespace tarvik
