/*
 * Plays the ads manager, the timed shower and the shop against a house advert, and judges them by
 * return values, log lines and the advert's state. All tests but the last call Begin first: it
 * writes the settings, then creates the advert and the manager that the test goes on to use.
 * Simulate moves time on, and Watch lets an advert run to its end.
 */
#include <gmock/gmock.h>

#include "data/save/player_money.h"
#include "platform/scene/scenes.h"
#include "platform/services/house_advert.h"
#include "progression/ads/ads_manager_v2.h"
#include "progression/ads/ads_shower.h"
#include "progression/shop/shop_behaviour.h"
#include "support/analytics_file.h"
#include "support/changed_assets.h"

namespace tarvik::Drumo {
namespace {

using enum AdShowingType;
using testing::ElementsAre;

struct AdsTest : ChangedAssetsTest {
  Ref<HouseAdvert> advert;
  Ref<AdsManagerV2> ads;

  /// With ten seconds between adverts that last one, and `more` settings.
  void Begin(const std::string& more = "") {
    // `more` is spliced in before the closing brace, so it must be empty or start with a comma, or
    // the file is not valid JSON.
    assets.Write("AdsSettings.json",
                 R"({"delayBetweenAds": 10, "loggingEnabled": true, "ombrelAdsProjectId": "p")" +
                     more + "}");
    advert = SceneObject::Create("Advert").Add<HouseAdvert>();
    advert->interstitialLength = advert->videoLength = 1;
    ads = AdsManagerV2::CreateManager();
    Step(2);
  }
  void Watch() {
    EXPECT_TRUE(StepUntil([&] { return !advert->IsPlaying(); }));
  }
};

TEST_F(AdsTest, InterstitialsWaitForTheGateAndTakeTheNetworksInTurn) {
  Begin();
  // `turn` is what CurrentAdType names before the show, `shown` the network in the log line. They
  // differ in the third round, where AdColony has the turn but OmbrelAds is shown; the fourth
  // starts the order again.
  for (const auto& [turn, shown] : {std::pair{OmbrelAds, "OmbrelAds"},
                                    {Chartboost, "Chartboost"},
                                    {AdColony, "OmbrelAds"},
                                    {OmbrelAds, "OmbrelAds"},
                                    {Chartboost, "Chartboost"}}) {
    // The wait counts from the end of an advert, not its start: the one second of the last advert
    // plus 9.5 would already make 10.5. One more second after the refusal passes the ten.
    Simulate(9.5f);
    EXPECT_FALSE(ads->ShowAd(USE_ORDER));
    EXPECT_TRUE(TakeLog("Cannot show ad USE_ORDER. Reason: Time to show ad is 0."));
    Simulate(1);
    EXPECT_EQ(ads->CurrentAdType(), turn);
    EXPECT_TRUE(ads->ShowAd(USE_ORDER));
    EXPECT_TRUE(advert->IsPlaying());
    EXPECT_TRUE(TakeLog(Format("Showing ad {0} (default)", shown)));
    Watch();
  }
}

TEST_F(AdsTest, TheSwitchStopsInterstitialsButNotVideos) {
  Begin();
  AdsSettingsV2::SetAdsEnabled(false);
  Simulate(11);
  // True does not mean that an advert plays: with the switch off the call succeeds, shows nothing
  // and leaves the turn where it was.
  EXPECT_TRUE(ads->ShowAd(USE_ORDER));
  EXPECT_TRUE(TakeLog("Ads disabled. Check ads settings."));
  EXPECT_FALSE(advert->IsPlaying());
  EXPECT_EQ(ads->CurrentAdType(), OmbrelAds);
  EXPECT_TRUE(ads->ShowRewardedVideo(USE_ORDER));
  EXPECT_TRUE(advert->IsPlaying());
  EXPECT_EQ(ads->CurrentAdType(), AdColony);
}

TEST_F(AdsTest, OnEitherNetworkOnlyAWholeVideoPaysAndOnlyItsOwnReward) {
  Begin();
  Simulate(11);
  for (const AdShowingType network : {OmbrelAds, Chartboost}) {
    std::vector<std::string> paid;
    ASSERT_TRUE(ads->ShowRewardedVideoWithCallback(network, [&] { paid.push_back("skipped"); }));
    // Ends the video early, so its reward must be dropped; the interstitial that follows runs to
    // its end and must not pay it out.
    advert->Close();
    ASSERT_TRUE(ads->ShowAd(network));
    Watch();
    ASSERT_TRUE(ads->ShowRewardedVideoWithCallback(network, [&] { paid.push_back("watched"); }));
    Watch();
    // A refused video must not leave its reward behind: the next video has no callback, so a
    // leftover would be paid when it ends.
    EXPECT_FALSE(
        ads->ShowRewardedVideoWithCallback(AdColony, [&] { paid.push_back("never shown"); }));
    ASSERT_TRUE(ads->ShowRewardedVideo(network));
    Watch();
    EXPECT_THAT(paid, ElementsAre("watched"));
    Simulate(11);
  }
}

TEST_F(AdsTest, OnlyTheRewardedPlacementPaysAndOnlyForAWholeVideo) {
  Begin();
  int paid = 0;
  ASSERT_TRUE(ads->ShowRewardedVideoWithCallback(OmbrelAds, [&] { ++paid; }));
  PlacementListener& service = *ads;
  // Payments are running totals for a single callback. The skipped ending pays nothing but keeps
  // the callback, as the next row pays; the last row stays at 1 because the callback is spent.
  for (const auto& [placement, ending, payments] : {std::tuple{"elsewhere", AdEnding::Completed, 0},
                                                    {"video", AdEnding::Completed, 0},
                                                    {"rewardedVideo", AdEnding::Skipped, 0},
                                                    {"rewardedVideo", AdEnding::Completed, 1},
                                                    {"rewardedVideo", AdEnding::Completed, 1}}) {
    service.OnOmbrelAdsShowComplete(placement, ending);
    EXPECT_EQ(paid, payments) << placement;
  }
}

TEST_F(AdsTest, AStoreWithoutTheFirstNetworkFallsBackOnTheSecond) {
  Begin(R"(, "market": "Amazon", "appLinkGP": "a", "appLinkAmazon": "b")");
  EXPECT_EQ(AdsSettingsV2::Instance().AppMarketURL(), "b");
  EXPECT_TRUE(ads->ShowRewardedVideo(USE_ORDER));
  EXPECT_TRUE(TakeLog("Cannot show ad OmbrelAds. Reason: Video not available (rewarded)"));
  EXPECT_TRUE(TakeLog("Showing ad Chartboost"));
}

TEST_F(AdsTest, AShowerAsksOnItsTimerOnlyWhileItIsEnabled) {
  Begin();
  int shown = 0;
  advert->onStarted.Add([&] { ++shown; });
  BuildWhole([] {
    auto& shower = SceneObject::Create("Shower").Add<AdsShower>();
    shower.type = AdsShower::AdShowType::PERIODICALLY;
    shower.firstShowPeriod = 12;
    shower.defaultPeriod = 6;
  });
  Simulate(11.5f);
  EXPECT_EQ(shown, 0);
  // At 12 seconds and at 24; at 18 the gate is shut.
  Simulate(15);
  // The advert begun at 12 ends at 13, so the gate opens at 23. The clock now stands at 26.5,
  // short of the next request at 30.
  EXPECT_EQ(shown, 2);
  AdsShower::Instance()->SetEnabled(false);
  Simulate(20);
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(AdsShower::Instance());
}

TEST_F(AdsTest, TheShopPaysThoughItsSceneIsGoneByTheEndOfTheVideo) {
  Begin();
  Scenes::Add({"Empty", [] {}});
  SceneObject::Create("Money").Add<PlayerMoney>().SetMoney(5);
  SceneObject::Create("Shop").Add<ShopBehaviour>().ShowRewardedAd(70);
  Scenes::Load("Empty");
  Watch();
  ShopBehaviour::Show();
  // 5 + 70, read through a new PlayerMoney because the load took the old one and the shop away
  // while the video was still playing.
  EXPECT_EQ(SceneObject::Create("Money").Add<PlayerMoney>().Money(), 75);
  EXPECT_THAT(SentEvents(), ElementsAre("watch_reward_ad"));

  AdsManagerV2::CreateManager();
  Step();
  EXPECT_THAT(FindAll<AdsManagerV2>(), ElementsAre(ads));
}

TEST_F(AdsTest, TheShippedSettingsLeaveFiveMinutesBetweenInterstitials) {
  EXPECT_GE(AdsSettingsV2::Instance().delayBetweenAds, 300);
  EXPECT_THROW(AdsSettingsV2::FromJson(Json::Parse(R"({"AdsShowOrder": []})", "test")), JsonError);
}

}  // namespace
}  // namespace tarvik::Drumo
