/*
 * Runs the daily bonus from a routine that wakes once a second and compares the clock with the
 * saved date of the last claim. When the wait is over it unlocks a stage and listens for that
 * stage's claim, which saves the new date, moves on to the next stage and starts the wait again.
 * The date and the stage number are saved, while `available` lives in memory and is worked out
 * anew after enabling.
 */
#include "progression/bonus/timed_bonus_controller.h"

#include <algorithm>

#include "data/save/player_info.h"
#include "data/ui/gui_group.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "progression/bonus/timed_bonus_stages.h"

namespace tarvik {
namespace {

/// Far beyond any calendar, and small enough that sums with a damaged date cannot overflow.
constexpr int64_t kFarthestDate = INT64_MAX / 2;

std::string StageName() { return Format("{0}_stage", TimedBonusController::PREFS_TAG); }

// The store has no 64-bit numbers, so the date is kept in two halves.
std::string HalfKey(std::string_view half) {
  return Format("{0}_{1}Bits", PlayerInfo::GenerateTag(TimedBonusController::PREFS_TAG), half);
}

}  // namespace

int TimedBonusController::BonusStage() { return PlayerInfo::GetInt(StageName()); }
void TimedBonusController::SetBonusStage(int stage) { PlayerInfo::SetInt(StageName(), stage); }

int64_t TimedBonusController::LastBonusTime() {
  const int64_t high = Preferences::GetInt(HalfKey("high"));
  // The low half goes through `uint32_t` because a stored half can be negative: -1 must fill just
  // the lower 32 bits, where a sign-extended -1 would overwrite the high half with ones.
  return high << 32 | static_cast<uint32_t>(Preferences::GetInt(HalfKey("low")));
}

void TimedBonusController::SetLastBonusTime(int64_t ticks) {
  Preferences::SetInt(HalfKey("low"), static_cast<int>(ticks));
  Preferences::SetInt(HalfKey("high"), static_cast<int>(ticks >> 32));
}

int64_t TimedBonusController::BonusUnlockTime() {
  return Time::UtcTicks() - std::clamp(LastBonusTime(), -kFarthestDate, kFarthestDate);
}

void TimedBonusController::OnEnable() {
  stages = Object().GetAllInChildren<TimedBonusStage>(Inactive::Include);
  // The stages must be collected first, since this call redraws them. Clearing the flag also lets
  // the timer offer a waiting stage again after the component was disabled.
  SetAvailable(false);
  StartRoutine(RunTimer());
}

Routine TimedBonusController::RunTimer() {
  co_await NextFrame();
  while (true) {
    const int64_t elapsed = BonusUnlockTime();
    // The flag keeps a stage that waits unclaimed from being unlocked, and the menu from being
    // opened, again each second.
    if (elapsed > BONUS_PERIOD && !available) {
      // After 30 hours the saved stage is offered; after 48 hours or more the row is broken and
      // stage 0 comes up.
      UnlockStage(elapsed < 2 * BONUS_PERIOD ? BonusStage() : 0);
    }
    UpdateTimer(std::max<int64_t>(BONUS_PERIOD - elapsed, 0));
    co_await Seconds(1);
  }
}

void TimedBonusController::UnlockStage(int stage) {
  // The saved number may lie past the end if there are now fewer stages, so it is brought back to
  // the last one and saved that way.
  stage = std::clamp(stage, 0, static_cast<int>(stages.size()) - 1);
  SetBonusStage(stage);
  Log::Info("Unlock stage {0}", stage);
  mainUI->Show();
  SetAvailable(true);
  // The same stage can be unlocked more than once, and a second subscription would make one claim
  // advance two stages.
  stages[stage]->onEarned.RemoveAll(this);
  stages[stage]->onEarned.Add(this, &TimedBonusController::OnClaimed);
}

void TimedBonusController::OnClaimed() {
  SetLastBonusTime(Time::UtcTicks());
  // With 7 stages, a claim of stage 6 leads back to 0. This has to come before `SetAvailable`,
  // whose redraw reads the saved stage.
  SetBonusStage((BonusStage() + 1) % static_cast<int>(stages.size()));
  SetAvailable(false);
  UpdateTimer(BONUS_PERIOD);
}

void TimedBonusController::SetAvailable(bool value) {
  available = value;
  onBonusAvailable.Raise(value);
  UpdateUI();
}

void TimedBonusController::UpdateUI() {
  const int next = BonusStage();
  for (int stage = 0; stage < std::ssize(stages); ++stage) {
    // Stages before the next one count as claimed, so after the last stage wraps to 0 none is
    // marked.
    stages[stage]->SetAvailable(stage == next && available, stage < next);
  }
}

void TimedBonusController::UpdateTimer(int64_t ticks) {
  timeText->SetText(ticks < 0 ? "" : Countdown(ticks / Time::kTicksPerSecond));
}

}  // namespace tarvik
