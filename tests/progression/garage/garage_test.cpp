// The garage's rules, worked through the buttons of the real scene.

#include "support/garage_test.h"

#include "data/customization/customiztion_holder.h"
#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "data/ui/gui_group.h"
#include "hunt/weapons/weapon_spawner.h"
#include "platform/animation/animator.h"
#include "platform/services/house_advert.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/input_field.h"
#include "progression/garage/guns_ui_controller.h"
#include "progression/garage/mouse_orbit_improved.h"
#include "progression/shop/shop_behaviour.h"

namespace tarvik {
namespace {

TEST_F(GarageTest, ANewPlayerGetsTheFirstOfEverythingAndHoldsHisGunInBothHands) {
  Enter();
  EXPECT_EQ(PlayerInfo::CurrentGun(), "bolt_rifle");
  EXPECT_EQ(PlayerInfo::CurrentCar(), "offroader");
  EXPECT_EQ(PlayerInfo::CurrentCharacter(), "ranger");
  EXPECT_EQ(TrailersOnShow(), 0);
  // Entering the garage may log nothing above the level of information.
  EXPECT_THAT(log, testing::Each(testing::Field(&Log::Line::level, Log::Level::Info)));

  Simulate(1);
  // With a single gun in the scene, the search below cannot pick another one than the hunter's.
  ASSERT_EQ(FindAll<ThirdPersonWeapon>().size(), 1u);
  EXPECT_TRUE(Near(garage->characterSpawn->GetInChildren<Animator>()->leftArm.hand->Position(),
                   Find<ThirdPersonWeapon>()->leftHandPosition->Position(), 0.02f));
}

TEST_F(GarageTest, ChoicesThatLeftTheCatalogGiveWayAndOnlinePlayEnds) {
  PlayerInfo::SetCurrentCar("tank");
  PlayerInfo::SetCurrentGun("bow");
  PlayerInfo::SetCurrentCharacter("ghost");
  GameData::SetIsOnline(true);
  // The stored choices are made before the scene loads, since entering is what replaces unknown
  // ids by the first entry of each catalog.
  Enter();
  EXPECT_EQ(PlayerInfo::CurrentCar(), "offroader");
  EXPECT_EQ(PlayerInfo::CurrentGun(), "bolt_rifle");
  EXPECT_EQ(PlayerInfo::CurrentCharacter(), "ranger");
  EXPECT_FALSE(GameData::IsOnline());
}

TEST_F(GarageTest, AnAdvertFollowsASecondAfterOnlinePlayAndNoOtherReturn) {
  ReplaceInAsset("AdsSettings.json", "300", "0.1");
  const auto advertShows = [] { return static_cast<bool>(FindByName("SkipAdvert")); };
  Enter();
  // This first entry does not follow online play, so two seconds must pass without an advert.
  EXPECT_FALSE(StepUntil(advertShows, 2));
  GameData::SetIsOnline(true);
  Enter();
  // Together the two waits place the advert between 0.9 and 1.4 seconds after entering.
  EXPECT_FALSE(StepUntil(advertShows, 0.9f));
  EXPECT_TRUE(StepUntil(advertShows, 0.5f));
}

TEST_F(GarageTest, TheShopsVideoPaysOnlyOnceItHasPlayedHalfAMinuteBeforeTheHuntersEyes) {
  Enter();
  Press({"OpenShop"});
  const auto tap = [&](const char* screen, const char* widget) {
    Tap(*this, FindByName(screen)->FindDescendant(widget));
    Simulate(0.2f);
  };
  const auto secondsLeft = [] {
    return FindByName("Advert")->FindDescendant("Seconds")->FindDescendant("Value")->Get<Text>();
  };
  tap("MoneyShop", "Watch");
  Simulate(20);
  // The display rounds up: with the short wait inside `tap`, a little over 20 of the 30 seconds
  // have gone, and 9.8 left reads as 10.
  EXPECT_EQ(secondsLeft()->Value(), "10");
  tap("Advert", "SkipAdvert");
  EXPECT_FALSE(HouseAdvert::Instance()->IsPlaying());

  tap("MoneyShop", "Watch");
  Simulate(29);
  EXPECT_TRUE(secondsLeft()->Object().IsActive());
  EXPECT_EQ(secondsLeft()->Value(), "1");
  // Still nothing, neither for the video that was skipped after 20 seconds nor for the one about
  // to end.
  EXPECT_EQ(Money(), 0);
  Simulate(1);
  EXPECT_FALSE(HouseAdvert::Instance()->IsPlaying());
  EXPECT_EQ(Money(), 50);
}

// One thing on sale. `cost` has to equal the price in the game's catalog, because the tests work
// out from it both the money to start with and what is left.
struct Offer {
  const char* name;
  std::vector<std::string> way;  ///< the buttons that lead to it
  std::string buy;
  int cost;
};

// GoogleTest finds this overload when it prints a parameter; otherwise it would dump the raw
// bytes.
void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }

class OfferTest : public GarageTest, public testing::WithParamInterface<Offer> {
 public:
  // Clicks the button directly, because no frame may pass between the two clicks. The reference is
  // fetched beforehand, so that the second click reaches the same button even if the first one
  // hides it.
  void ClickBuyTwice() {
    Press(GetParam().way);
    const Ref<Button> buy = At(GetParam().buy).Get<Button>();
    buy->Click();
    buy->Click();
    Simulate(0.2f);
  }
};

TEST_P(OfferTest, TwoTapsInOneFrameAreChargedOnce) {
  // Enough for three, so that a second charge could go through and would show: the car at 1500
  // must leave 3000 of 4500, not 1500.
  Enter(3 * GetParam().cost);
  ClickBuyTwice();
  EXPECT_EQ(Money(), 2 * GetParam().cost);
  EXPECT_FALSE(Shows(GetParam().buy));
  // Buying is not choosing: what the player uses stays as it was.
  EXPECT_EQ(PlayerInfo::CurrentCar(), "offroader");
  EXPECT_EQ(PlayerInfo::CurrentTrailer(), std::nullopt);
  EXPECT_EQ(PlayerInfo::CurrentGun(), "bolt_rifle");
  EXPECT_EQ(PlayerInfo::CurrentCharacter(), "ranger");
}

TEST_P(OfferTest, OneCoinShortOpensTheShopAndChangesNothing) {
  Enter(GetParam().cost - 1);
  Press(GetParam().way);
  // Taken after the browsing, because opening a page stores values of its own, such as the count
  // behind its badge.
  const auto before = Preferences::All();
  Press({GetParam().buy});
  EXPECT_TRUE(ShopBehaviour::Instance()->gui->IsShown());
  EXPECT_EQ(Preferences::All(), before);
}

// The function at the end names the cases. GoogleTest wants such names to be unique and made of
// letters and digits, which rules out spaces in an offer's name.
INSTANTIATE_TEST_SUITE_P(
    Garage, OfferTest,
    testing::Values(Offer{"Car", {"Dock/Cars", "Car/Next"}, "Car/Buy", 1500},
                    Offer{"Trailer", {"Dock/Cars", "Car/Trailers", "cart"}, "cart/Buy", 900},
                    Offer{"Character", {"Dock/Hunters", "Character/Next"}, "Character/Buy", 2000},
                    Offer{"Hat", {"Dock/Hunters", "Customize", "Item3"}, "Wardrobe/Buy", 250},
                    Offer{"Gun", {"Dock/Guns", "shotgun"}, "Gun/Offer/Buy", 1200},
                    Offer{"Skin", {"Dock/Guns", "Skin2"}, "BuySkin", 300}),
    [](const auto& info) { return info.param.name; });

TEST_F(GarageTest, WhatMoneyCannotBuyIsNeitherOfferedNorUnlocked) {
  // Changes how things are unlocked in the three catalogs before the garage is entered. There is
  // money in plenty, so a missing button cannot be put down to the price.
  for (const char* catalog : {"Cars", "Characters", "GunSettings"}) {
    ReplaceInAsset(std::string("Hunting/") + catalog + ".json", "DEFAULT", "ACHIEVEMENT");
  }
  Enter(99999);
  Press({"Dock/Cars", "Car/Next"});
  EXPECT_TRUE(Shows("Car/Lock"));
  for (const char* hidden : {"Car/Buy", "Car/Select", "Car/Trailers"}) EXPECT_FALSE(Shows(hidden));
  Press({"CarsPage/Close", "Dock/Guns", "Skin2"});
  EXPECT_FALSE(Shows("BuySkin"));

  const auto before = Preferences::All();
  // The buttons are hidden, so the handlers behind them are called directly, once with an index of
  // 99, far beyond the trailers. Each must refuse by itself and leave the stored values as they
  // were.
  garage->OnCarBought(1);
  garage->OnTrailerBought(0);
  garage->OnTrailerBought(99);
  garage->OnCharacterSelected(1);
  garage->UnlockCharacter();
  GunsUIController& shop = Find<GunsUIController>();
  shop.OnGunBought(1);
  shop.OnSkinBought(1);
  shop.OnTrapBought();
  Step(2);
  EXPECT_EQ(Preferences::All(), before);
}

TEST_F(GarageTest, BrowsingStopsAtTheEndsAndLeavingBringsTheChosenCarBack) {
  Enter();
  Press({"Dock/Cars"});
  EXPECT_FALSE(Shows("Car/Previous"));
  // Three steps lead from the first car to the last, where the button for the next one disappears.
  Press({"Car/Next", "Car/Next", "Car/Next"});
  EXPECT_FALSE(Shows("Car/Next"));
  EXPECT_EQ(TextAt("Car/Name"), "Heavy Truck");
  EXPECT_EQ(Find<TrailerSpawner>()->Object().name, "truck");

  Strike(*this, Key::Escape);
  Simulate(0.2f);
  EXPECT_TRUE(Shows("Home"));
  // The truck was only looked at, so leaving the page puts the stored choice back on show.
  EXPECT_EQ(Find<TrailerSpawner>()->Object().name, "offroader");
}

TEST_F(GarageTest, ATrailerIsPreviewedHitchedAndUnhitchedAndTheCameraMakesRoom) {
  // Exactly the price of the cart, so the hauler pressed last can only be previewed.
  Enter(900);
  Press({"Dock/Cars", "Car/Trailers", "cart", "cart/Buy", "cart/Hitch", "hauler"});
  EXPECT_EQ(PlayerInfo::CurrentTrailer(), "cart");
  EXPECT_EQ(garage->TrailerState()->id, "hauler");
  // The previewed trailer takes the place of the hitched one instead of joining it.
  EXPECT_EQ(TrailersOnShow(), 1);
  Simulate(2);
  // The camera stands back to 10 while a trailer is shown and returns to 6 without one. It moves
  // gradually, hence the two seconds before either check.
  EXPECT_NEAR(Find<MouseOrbitImproved>()->distance, 10, 0.05f);

  Press({"cart/Unhitch"});
  EXPECT_EQ(PlayerInfo::CurrentTrailer(), std::nullopt);
  // After unhitching, the cart is no longer stored as the choice but stays on view until the
  // trailer list is left.
  EXPECT_EQ(garage->TrailerState()->id, "cart");
  EXPECT_EQ(TextAt("Car/Extra"), "+ 200");

  Press({"CarsPage/Back"});
  Simulate(2);
  EXPECT_EQ(TrailersOnShow(), 0);
  EXPECT_EQ(TextAt("Car/Extra"), "");
  EXPECT_NEAR(Find<MouseOrbitImproved>()->distance, 6, 0.05f);
}

TEST_F(GarageTest, ALockedHatIsOnlyTriedOn) {
  Enter();
  Press({"Dock/Hunters", "Customize", "Item3"});
  const std::vector<Ref<SceneObject>> hats = Find<ItemCustomizationGroup>()->customItems;
  // The items are numbered from 1 on the buttons and from 0 in the list, so Item3 is `hats[2]`.
  EXPECT_TRUE(hats[2]->IsActive());
  Press({"Group1"});
  EXPECT_TRUE(hats[0]->IsActive());
  Press({"Item3", "HuntersPage/Back"});
  // The hat was never bought, so it comes off when the page is left.
  EXPECT_FALSE(hats[2]->IsActive());

  Press({"Character/Next"});
  EXPECT_FALSE(Shows("Customize"));
}

TEST_F(GarageTest, AmmunitionAndTrapsAreBoughtAgainAndAgain) {
  Enter(110);
  Press({"Dock/Guns", "Ammo/Buy", "Ammo/Buy", "Traps/Buy"});
  // Two lots of ammunition and one trap cost 100 together, and the buttons must still work after
  // the first purchase.
  EXPECT_EQ(Money(), 10);
  EXPECT_EQ(Gun(0).Ammo(), 30);
  EXPECT_EQ(TextAt("Ammo/Count"), "30");
  EXPECT_EQ(PlayerInfo::TrapsCount(), 1);
  EXPECT_EQ(TextAt("Rate/Value"), "45 spm");
  EXPECT_EQ(TextAt("Spread/Value"), "3 cm / 100 m");

  Press({"shotgun", "Skin2"});
  // The shotgun has not been bought, so neither ammunition nor a skin is offered for it.
  EXPECT_FALSE(Shows("Ammo"));
  EXPECT_FALSE(Shows("BuySkin"));
}

TEST_F(GarageTest, TheNameIsStoredOnlyOnceTypedAndNeverEmpty) {
  Enter();
  InputField& field = At("Home/Name").Get<InputField>();
  // The field starts with a number of up to four digits, which is shown but not stored.
  EXPECT_THAT(field.Value(), testing::MatchesRegex("[0-9]{1,4}"));
  EXPECT_EQ(PlayerInfo::PlayerName(), std::nullopt);
  // The second round enters an empty name, which must be turned down with a line in the log while
  // "Ann" stays stored.
  for (const char* name : {"Ann", ""}) {
    field.BeginEditing();
    field.SetText(name);
    field.EndEditing();
    EXPECT_EQ(PlayerInfo::PlayerName(), "Ann");
  }
  EXPECT_TRUE(TakeLog("Player Name can not be empty!"));
}

TEST_F(GarageTest, TheBackKeyLeavesTheNameFieldBeforeItOffersToQuit) {
  Enter();
  Press({"Home/Name"});
  // The first press only ends the editing. The second one opens the dialog, and even then the game
  // quits only when the button to leave is pressed.
  Strike(*this, Key::Escape);
  EXPECT_FALSE(Shows("QuitDialog"));
  Strike(*this, Key::Escape);
  Simulate(0.2f);
  EXPECT_FALSE(Application::IsQuitting());
  Press({"QuitDialog/Leave"});
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(GarageTest, ABadgeShowsUntilItsScreenIsOpenedAndReturnsWhenTheCatalogChanges) {
  Enter();
  EXPECT_TRUE(Shows("Dock/Guns/Badge"));
  Press({"Dock/Guns", "GunsPage/Close"});
  EXPECT_FALSE(Shows("Dock/Guns/Badge"));
  EXPECT_TRUE(Shows("Dock/Cars/Badge"));
  // Opening the screen stores the number of guns seen, and the badge depends on this value.
  EXPECT_EQ(Preferences::GetInt("guns_count", 0), 5);

  // A stored 6 against a catalog of 5 stands for a changed catalog. The badge must return on any
  // difference, not just when there are more guns than before.
  Preferences::SetInt("guns_count", 6);
  Enter();
  EXPECT_TRUE(Shows("Dock/Guns/Badge"));
}

TEST_F(GarageTest, ADragTurnsTheCameraAndHoldsItForFiveSeconds) {
  Enter();
  // Gives the signed change of yaw during the action, the short way round, so a measured turn has
  // to stay below 180 degrees.
  const auto turnIn = [&](const std::function<void()>& meanwhile) {
    const SceneObject& eye = Find<MouseOrbitImproved>()->Object();
    const float yaw = eye.EulerAngles().y;
    meanwhile();
    return DeltaAngle(yaw, eye.EulerAngles().y);
  };
  EXPECT_GT(turnIn([&] { Simulate(1); }), 2);
  // Dragging 200 pixels to the left turns the camera by about -50 degrees, a quarter of a degree
  // for each pixel.
  EXPECT_NEAR(turnIn([&] { Swipe(*this, {700, 400}, {500, 400}); }), -50, 3);
  Simulate(1);
  // This ends about 4.3 seconds after the drag, inside the hold. The two seconds that follow run
  // past the fifth, so the camera must be circling again by their end.
  EXPECT_NEAR(turnIn([&] { Simulate(3.3f); }), 0, 0.01f);
  EXPECT_GT(turnIn([&] { Simulate(2); }), 2);
}

TEST_F(GarageTest, AfterLongCirclingTheCameraSwingsToAPageTheShortWay) {
  // Enters afresh, lets the camera circle, opens the page and adds up how far it turns in 180
  // frames. The sum is needed because the final angle alone would hide whole turns made on the
  // way.
  const auto yawOnPage = [&](float circling, float* turned) {
    Enter();
    Simulate(circling);
    const SceneObject& eye = Find<MouseOrbitImproved>()->Object();
    Tap(*this, At("Dock/Hunters"));
    for (int frame = 0; frame < 180; ++frame) {
      const float yaw = eye.EulerAngles().y;
      Step();
      *turned += std::abs(DeltaAngle(yaw, eye.EulerAngles().y));
    }
    return eye.EulerAngles().y;
  };
  float soon = 0, late = 0;
  const float framed = yawOnPage(0, &soon);
  // By then it has circled more than a whole turn.
  EXPECT_NEAR(DeltaAngle(framed, yawOnPage(120, &late)), 0, 0.5f);
  // The short way is at most 180 degrees, and the rest is allowance. Unwinding a whole turn would
  // take 360 or more.
  EXPECT_LT(late, 200);
}

}  // namespace
}  // namespace tarvik
