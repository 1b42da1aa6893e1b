#pragma once

#include "platform/scene/component.h"
#include "progression/countdown.h"

namespace tarvik {

class GUIGroup;
class Text;
class TimedBonusStage;

/// The daily bonus. A day after each claim it offers the next of the stages below it; a player who
/// stays away for two days begins again at the first.
class TimedBonusController : public Component {
 public:
  static constexpr int64_t BONUS_PERIOD = kTicksPerDay;
  static constexpr std::string_view PREFS_TAG = "daily_bonus";

  Ref<GUIGroup> mainUI;  ///< opens by itself when a stage can be claimed
  Ref<Text> timeText;
  Event<bool> onBonusAvailable;

  /// The stage to be claimed next.
  static int BonusStage();
  static void SetBonusStage(int stage);
  /// Of the last claim, in UTC ticks.
  static int64_t LastBonusTime();
  static void SetLastBonusTime(int64_t ticks);
  /// Ticks since then; negative when the clock has been set back.
  static int64_t BonusUnlockTime();

  bool IsDailyBonusAvailable() const { return available; }

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  Routine RunTimer();
  void UnlockStage(int stage);
  void OnClaimed();
  void SetAvailable(bool value);
  void UpdateUI();
  void UpdateTimer(int64_t ticks);

  bool available = false;
  std::vector<Ref<TimedBonusStage>> stages;
};

}  // namespace tarvik
