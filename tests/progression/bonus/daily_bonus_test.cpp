/*
 * Checks which of the seven daily gifts can be claimed, what they bring and how the stage moves
 * on. The clock is set once, and `ComeBackAfter` shifts the stored time of the last claim to stand
 * for the hours spent away.
 */
#include "progression/bonus/timed_bonus_stages.h"
#include "support/garage_test.h"

namespace tarvik {
namespace {

using Bonus = TimedBonusController;

class DailyBonusTest : public GarageTest {
 public:
  DailyBonusTest() {
    Time::SetUtc(1'750'000'000);
    Enter();
  }

  void ComeBackAfter(int hours) {
    // Multiplied before it is divided, so no ticks are lost. Negative hours put the last claim in
    // the future.
    Bonus::SetLastBonusTime(Time::UtcTicks() - hours * kTicksPerDay / 24);
    Simulate(1.2f);
  }
  static bool Offers(int day) { return Shows(Format("Days/Day{0}/Claim", day)); }
};

TEST_F(DailyBonusTest, TheTimeOfAClaimIsStoredInTwoHalves) {
  // The low half is all ones and reads back as -1. Joined with its sign extended, it would wipe
  // out the 5 in the high half.
  Bonus::SetLastBonusTime(0x5'FFFF'FFFF);
  EXPECT_EQ(Preferences::GetInt("-676987505_lowBits"), -1);
  EXPECT_EQ(Preferences::GetInt("-676987505_highBits"), 5);
  EXPECT_EQ(Bonus::LastBonusTime(), 0x5'FFFF'FFFF);
}

TEST_F(DailyBonusTest, AWeekOfVisitsBringsEveryGiftOnceAndBeginsAgain) {
  for (int day = 1; day <= 7; ++day) {
    ComeBackAfter(25);
    Press({Format("Days/Day{0}/Claim", day)});
    // The button has already claimed the gift, so earning it again must change neither the stage
    // nor the money.
    At(Format("Days/Day{0}", day)).Get<TimedBonusStage>()->Earn();
    EXPECT_EQ(Bonus::BonusStage(), day % 7);
  }
  EXPECT_EQ(Money(), 2900);
  EXPECT_TRUE(CarsSettings::Instance().FindTrailerById("flatbed")->Unlocked());
  EXPECT_TRUE(CarsSettings::Instance().FindById("suv")->Unlocked());
  const auto& gun = *HuntingGunsSettings::Instance().FindById("semi_auto");
  EXPECT_TRUE(gun.Unlocked() && gun.UnlockedByTime());
}

TEST_F(DailyBonusTest, WhatIsOfferedDependsOnTheTimeAway) {
  constexpr int kNone = 0;
  // After two claims the third day is open at 25 and 47 hours, while 48 hours away starts the row
  // afresh. Stages out of range are brought back to the last or the first day.
  const struct {
    int stage, hours, offered;
  } cases[] = {{2, 23, kNone}, {2, -30, kNone}, {2, 47, 3}, {2, 48, 1}, {99, 25, 7}, {-4, 25, 1}};
  for (const auto [stage, hours, offered] : cases) {
    Enter();
    Bonus::SetBonusStage(stage);
    ComeBackAfter(hours);
    for (int day = 1; day <= 7; ++day)
      EXPECT_EQ(Offers(day), day == offered) << stage << ' ' << hours << ' ' << day;
  }
}

TEST_F(DailyBonusTest, AStageOfferedTwiceAdvancesOnce) {
  ComeBackAfter(25);
  At("DailyBonus").SetActive(false).SetActive(true);
  Simulate(0.3f);
  Press({"Days/Day1/Claim"});
  EXPECT_EQ(Bonus::BonusStage(), 1);
}

}  // namespace
}  // namespace tarvik
